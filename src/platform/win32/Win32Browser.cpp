#include <windows.h>

#include <shellapi.h>

#include "platform/Browser.h"

namespace skyvane::platform {

bool OpenInBrowser(const std::wstring& address) {
    // ShellExecute reports success with a value above 32.
    const HINSTANCE result =
        ShellExecuteW(nullptr, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace skyvane::platform
