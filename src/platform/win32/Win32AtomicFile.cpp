#include <windows.h>

#include <string>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/CodePage.h"
#include "platform/win32/Win32Handles.h"

namespace skyvane::platform {
namespace {

std::wstring Folder(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// Temporary files of earlier saves that were killed: a file a running save still has open
// cannot be deleted, so only abandoned ones go.
void RemoveAbandonedPartials(const std::wstring& path) {
    WIN32_FIND_DATAW found{};
    const std::wstring pattern = path + FromSystemCodePage(kPartialFileMark) + L"*";
    HANDLE search = FindFirstFileW(pattern.c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        return;
    }
    do {
        DeleteFileW((Folder(path) + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

}  // namespace

bool ReplaceFileContents(const std::string& narrowPath, const std::string& bytes) {
    const std::wstring path = FromSystemCodePage(narrowPath);
    RemoveAbandonedPartials(path);
    const std::wstring temp = path + FromSystemCodePage(kPartialFileMark) +
                              std::to_wstring(GetCurrentProcessId()) + L"-" +
                              std::to_wstring(GetTickCount64());
    {
        // No sharing while it is written: a second save cannot delete it as abandoned.
        win32::UniqueHandle file(
            CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (!file) {
            return false;
        }
        DWORD written = 0;
        const bool ok =
            WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
            written == bytes.size() && FlushFileBuffers(file.Get());
        if (!ok) {
            file.Reset();
            DeleteFileW(temp.c_str());
            return false;
        }
    }
    // Write-through: the rename is on the disk when the call returns.
    if (!MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        DeleteFileW(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace skyvane::platform
