// The executable's own path and the per-user data folder, as Windows names them.
#include "platform/Paths.h"

#include <windows.h>
// After <windows.h>:
#include <shlobj.h>

#include <cstdlib>
#include <vector>

#include "ProductSettings.h"
#include "platform/CodePage.h"
#include "platform/win32/Win32Paths.h"

namespace skyvane::platform {

const char kPathSeparator = '\\';

std::string NarrowPath(const std::wstring& path, bool* whole) {
    bool lossless = false;
    std::string narrow = ToSystemCodePage(path, &lossless);
    // The short form is tried only after a lossy conversion. Measuring counts the NUL and the
    // filling call does not: a 10-character short path gives needed 11, then length 10. If either
    // call fails, the '?' form and lossless = false from the first conversion stand.
    if (!lossless) {
        const DWORD needed = GetShortPathNameW(path.c_str(), nullptr, 0);
        if (needed > 0) {
            std::vector<wchar_t> buffer(needed, L'\0');
            const DWORD length = GetShortPathNameW(path.c_str(), buffer.data(), needed);
            if (length > 0 && length < needed) {
                narrow = ToSystemCodePage(std::wstring(buffer.data(), length), &lossless);
            }
        }
    }
    if (whole != nullptr) {
        *whole = lossless;
    }
    return narrow;
}

std::string ExecutablePath() {
    std::vector<wchar_t> buffer(2048, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    // A path that does not fit is cut and reported with the full buffer size, so that length means
    // failure too.
    if (length == 0 || length >= buffer.size()) {
        return {};
    }
    return NarrowPath(std::wstring(buffer.data(), length));
}

std::string AppDataFolder() {
    const wchar_t* appData = _wgetenv(L"AppData");
    std::string base = appData != nullptr ? NarrowPath(appData) : std::string();
    if (!base.empty() && base.back() == '\\') {
        base.pop_back();
    }
    return base + "\\" + product::kName + "\\";
}

std::string SettingsFolder() {
    std::string folder = ExecutablePath();
    // Keeps the trailing backslash: "C:\Apps\x.exe" has its last one at 7, so erasing from 8
    // leaves "C:\Apps\". Without a backslash npos + 1 wraps to 0, and an empty path stays empty.
    folder.erase(folder.find_last_of('\\') + 1);
    return folder;
}

bool IsProtectedProgramFolder(const std::string& executablePath) {
    const std::wstring path = FromSystemCodePage(executablePath);
    for (const int folder : {CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILESX86}) {
        wchar_t base[MAX_PATH] = {};
        if (FAILED(SHGetFolderPathW(nullptr, folder, nullptr, SHGFP_TYPE_CURRENT, base))) {
            continue;
        }
        std::wstring prefix = base;
        if (prefix.empty()) {
            continue;
        }
        if (prefix.back() != L'\\') {
            prefix += L'\\';
        }
        // Paths compare without regard to case, as the file system does.
        if (path.size() > prefix.size() &&
            CompareStringOrdinal(path.c_str(), static_cast<int>(prefix.size()), prefix.c_str(),
                                 static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL) {
            return true;
        }
    }
    return false;
}

std::string SystemFolder() {
    wchar_t buffer[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryW(buffer, MAX_PATH);
    // When the buffer is too small the call returns the size it needs, so a length of MAX_PATH or
    // more is not a path.
    if (length == 0 || length >= MAX_PATH) {
        return "C:\\Windows\\System32";
    }
    return NarrowPath(std::wstring(buffer, length));
}

}  // namespace skyvane::platform
