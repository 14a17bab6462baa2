#include "helper/Combase.h"

namespace skyvane::winrt {
namespace {

constexpr int kRoInitMultithreaded = 1;

template <typename Fn>
Fn Function(HMODULE module, const char* name) {
    return reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

std::wstring WideFromUtf8(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size, nullptr,
                        nullptr);
    return narrow;
}

std::string HresultMessage(HRESULT hr) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        static_cast<DWORD>(hr), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring message = length > 0 && buffer != nullptr ? std::wstring(buffer, length) : std::wstring();
    if (buffer != nullptr) {
        LocalFree(buffer);
    }
    while (!message.empty() &&
           (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' ')) {
        message.pop_back();
    }
    return Utf8FromWide(message);
}

Combase::Combase() {
    module_ = LoadLibraryExW(L"combase.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module_ == nullptr) {
        error_ = "combase.dll could not be loaded: this Windows has no WinRT";
        return;
    }
    const auto roInitialize = Function<RoInitializeFn>(module_, "RoInitialize");
    roUninitialize_ = Function<RoUninitializeFn>(module_, "RoUninitialize");
    roGetActivationFactory_ = Function<RoGetActivationFactoryFn>(module_, "RoGetActivationFactory");
    createString_ = Function<WindowsCreateStringFn>(module_, "WindowsCreateString");
    deleteString_ = Function<WindowsDeleteStringFn>(module_, "WindowsDeleteString");
    rawBuffer_ = Function<WindowsGetStringRawBufferFn>(module_, "WindowsGetStringRawBuffer");
    if (roInitialize == nullptr || roUninitialize_ == nullptr || roGetActivationFactory_ == nullptr ||
        createString_ == nullptr || deleteString_ == nullptr || rawBuffer_ == nullptr) {
        error_ = "combase.dll lacks the WinRT functions";
        return;
    }
    const HRESULT hr = roInitialize(kRoInitMultithreaded);
    if (FAILED(hr)) {
        error_ = "RoInitialize: " + HresultMessage(hr);
        return;
    }
    initialized_ = true;
}

Combase::~Combase() {
    if (initialized_) {
        roUninitialize_();
    }
    if (module_ != nullptr) {
        FreeLibrary(module_);
    }
}

HRESULT Combase::GetActivationFactory(const wchar_t* classId, const GUID& iid, void** factory) const {
    HString id = Create(classId);
    const HRESULT hr = roGetActivationFactory_(id, iid, factory);
    Delete(id);
    return hr;
}

HString Combase::Create(const std::wstring& text) const {
    HString handle = nullptr;
    if (!text.empty() && FAILED(createString_(text.c_str(), static_cast<UINT32>(text.size()), &handle))) {
        handle = nullptr;
    }
    return handle;
}

void Combase::Delete(HString text) const {
    if (text != nullptr) {
        deleteString_(text);
    }
}

std::wstring Combase::Text(HString text) const {
    if (text == nullptr) {
        return {};
    }
    UINT32 length = 0;
    const wchar_t* raw = rawBuffer_(text, &length);
    return raw != nullptr ? std::wstring(raw, length) : std::wstring();
}

std::wstring Combase::Take(HString text) const {
    std::wstring value = Text(text);
    Delete(text);
    return value;
}

}  // namespace skyvane::winrt
