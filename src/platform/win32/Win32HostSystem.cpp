// Version, elevation, the "runas" relaunch and the thread execution state, asked of Windows.
#include "platform/HostSystem.h"

#include <windows.h>
// After <windows.h>:
#include <shellapi.h>

#include <cstring>

#include "platform/CodePage.h"
#include "platform/win32/Win32Handles.h"

namespace skyvane::platform {

bool RestrictLibrarySearch() {
    constexpr DWORD kSystem32Only = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32
    using SetDefaultDllDirectoriesFunction = BOOL(WINAPI*)(DWORD);
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    FARPROC found = kernel != nullptr ? GetProcAddress(kernel, "SetDefaultDllDirectories") : nullptr;
    if (found != nullptr) {
        SetDefaultDllDirectoriesFunction restrict;
        static_assert(sizeof restrict == sizeof found);
        std::memcpy(&restrict, &found, sizeof restrict);
        if (restrict(kSystem32Only)) {
            return true;
        }
    }
    SetDllDirectoryW(L"");
    return false;
}

OsVersion QueryOsVersion() {
    OSVERSIONINFOW info{};
    info.dwOSVersionInfoSize = sizeof info;
    OsVersion version;
    // Without a supportedOS entry for it in the manifest, Windows 8.1 and later answer 6.2 here;
    // only "later than XP" is ever asked, and for that any answer from 6.0 up is right.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const BOOL answered = GetVersionExW(&info);
#pragma GCC diagnostic pop
    if (answered) {
        version.major = info.dwMajorVersion;
        version.minor = info.dwMinorVersion;
        version.build = info.dwBuildNumber;
    }
    return version;
}

bool IsProcessElevated() {
    HANDLE raw = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &raw)) {
        return false;
    }
    const win32::UniqueHandle token(raw);
    TOKEN_ELEVATION elevation{};
    DWORD size = 0;
    if (!GetTokenInformation(token.Get(), TokenElevation, &elevation, sizeof elevation, &size)) {
        return false;
    }
    return elevation.TokenIsElevated != 0;
}

bool RelaunchElevated(const std::string& executablePath) {
    const std::wstring file = FromSystemCodePage(executablePath);
    SHELLEXECUTEINFOW request{};
    request.cbSize = sizeof request;
    request.lpVerb = L"runas";
    request.lpFile = file.c_str();
    request.nShow = SW_SHOWNORMAL;
    return ShellExecuteExW(&request) != FALSE;
}

std::uint32_t SetExecutionState(std::uint32_t flags) {
    return static_cast<std::uint32_t>(SetThreadExecutionState(static_cast<EXECUTION_STATE>(flags)));
}

}  // namespace skyvane::platform
