// combase.dll's WinRT functions, loaded at run time from the system folder: the helper starts on
// every Windows and answers WinRtUnavailable where there is no WinRT (Windows 7).
#pragma once

#include <string>

#include "helper/WinRtAbi.h"

namespace skyvane::winrt {

class Combase {
public:
    // Loads combase.dll and its functions and makes this thread part of the multithreaded
    // apartment; Error() says what failed.
    Combase();
    ~Combase();
    Combase(const Combase&) = delete;
    Combase& operator=(const Combase&) = delete;

    bool Loaded() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    // The activation factory of `classId` as `iid`.
    HRESULT GetActivationFactory(const wchar_t* classId, const GUID& iid, void** factory) const;

    HString Create(const std::wstring& text) const;  // nullptr for the empty string, as WinRT has it
    void Delete(HString text) const;
    std::wstring Text(HString text) const;
    // Reads and frees a string handed out by a call.
    std::wstring Take(HString text) const;

private:
    using RoInitializeFn = HRESULT(WINAPI*)(int);
    using RoUninitializeFn = void(WINAPI*)();
    using RoGetActivationFactoryFn = HRESULT(WINAPI*)(HString, REFIID, void**);
    using WindowsCreateStringFn = HRESULT(WINAPI*)(const wchar_t*, UINT32, HString*);
    using WindowsDeleteStringFn = HRESULT(WINAPI*)(HString);
    using WindowsGetStringRawBufferFn = const wchar_t*(WINAPI*)(HString, UINT32*);

    HMODULE module_ = nullptr;
    bool initialized_ = false;
    std::string error_;
    RoUninitializeFn roUninitialize_ = nullptr;
    RoGetActivationFactoryFn roGetActivationFactory_ = nullptr;
    WindowsCreateStringFn createString_ = nullptr;
    WindowsDeleteStringFn deleteString_ = nullptr;
    WindowsGetStringRawBufferFn rawBuffer_ = nullptr;
};

// An HRESULT's system message as UTF-8, without its line end; empty when the system has none.
std::string HresultMessage(HRESULT hr);

std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

}  // namespace skyvane::winrt
