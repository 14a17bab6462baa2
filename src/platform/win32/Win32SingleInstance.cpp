// One copy per logon session: a named semaphore (count 1 of 1, default security, the plain name
// without a namespace prefix, so it is local to the session). Only its existence matters; it is
// never acquired. The first copy also owns a message-only window whose class name is derived
// from the same name; a second start finds it, lets the first copy take the foreground, and
// asks it to bring its main window forward. The window's title cannot be the key: it changes
// with the language.
#include "platform/SingleInstance.h"

#include <windows.h>

#include "core/text/Utf8.h"
#include "platform/win32/Win32Handles.h"

namespace skyvane::platform {
namespace {

using win32::UniqueHandle;

constexpr UINT kActivateMessage = WM_APP + 1;

std::wstring WideName(const std::string& name) {
    return DecodeUtf8(name).value_or(L"skyvane");
}

std::wstring WindowClassName(const std::string& name) {
    return WideName(name) + L".activation";
}

class Win32InstanceLock : public InstanceLock {
public:
    Win32InstanceLock(std::string name, UniqueHandle semaphore)
        : name_(std::move(name)), semaphore_(std::move(semaphore)) {}
    ~Win32InstanceLock() override { Release(); }

    void ServeActivation(std::function<void()> onActivate) override {
        onActivate_ = std::move(onActivate);
        if (window_ != nullptr || !semaphore_) {
            return;
        }
        const std::wstring className = WindowClassName(name_);
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.lpfnWndProc = &Win32InstanceLock::WindowProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = className.c_str();
        classAtom_ = RegisterClassExW(&windowClass);
        if (classAtom_ == 0) {
            return;
        }
        window_ = CreateWindowExW(0, className.c_str(), L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        if (window_ != nullptr) {
            SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        }
    }

    void Release() override {
        if (window_ != nullptr) {
            DestroyWindow(window_);
            window_ = nullptr;
        }
        if (classAtom_ != 0) {
            UnregisterClassW(reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(classAtom_)),
                             GetModuleHandleW(nullptr));
            classAtom_ = 0;
        }
        semaphore_.Reset();
    }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == kActivateMessage) {
            auto* self = reinterpret_cast<Win32InstanceLock*>(GetWindowLongPtrW(window, GWLP_USERDATA));
            if (self != nullptr && self->onActivate_) {
                self->onActivate_();
            }
            return 1;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    std::string name_;
    UniqueHandle semaphore_;
    ATOM classAtom_ = 0;
    HWND window_ = nullptr;
    std::function<void()> onActivate_;
};

}  // namespace

std::unique_ptr<InstanceLock> AcquireInstanceLock(const std::string& name, bool& alreadyRunning) {
    alreadyRunning = false;
    UniqueHandle semaphore(CreateSemaphoreW(nullptr, 1, 1, WideName(name).c_str()));
    const DWORD error = GetLastError();
    if (!semaphore) {
        return nullptr;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        alreadyRunning = true;
        return nullptr;  // our handle closes here: the first copy's keeps the semaphore alive
    }
    return std::make_unique<Win32InstanceLock>(name, std::move(semaphore));
}

bool ActivateRunningInstance(const std::string& name) {
    const HWND window = FindWindowExW(HWND_MESSAGE, nullptr, WindowClassName(name).c_str(), nullptr);
    if (window == nullptr) {
        return false;  // the first copy is still building its window
    }
    // We were just started by the user, so we may hand the foreground on; without this the
    // first copy's window would only flash in the taskbar.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    AllowSetForegroundWindow(processId);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutW(window, kActivateMessage, 0, 0, SMTO_ABORTIFHUNG, 5000, &answer) != 0 &&
           answer == 1;
}

}  // namespace skyvane::platform
