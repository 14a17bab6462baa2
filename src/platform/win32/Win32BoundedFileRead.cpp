#include <windows.h>

#include "platform/BoundedFileRead.h"
#include "platform/CodePage.h"
#include "platform/win32/Win32Handles.h"

namespace skyvane::platform {

FileRead ReadFileBounded(const std::string& narrowPath, std::size_t limit, std::string& bytes) {
    bytes.clear();
    // FILE_FLAG_OPEN_REPARSE_POINT opens a symbolic link or junction itself rather than what it
    // points to; what was opened is then looked at, and only a plain file is read.
    const std::wstring path = FromSystemCodePage(narrowPath);
    const win32::UniqueHandle file(
        CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                    FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!file) {
        return FileRead::Missing;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.Get(), &info) || GetFileType(file.Get()) != FILE_TYPE_DISK ||
        (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        return FileRead::NotAFile;
    }
    const unsigned long long size =
        (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > limit) {
        return FileRead::TooLarge;
    }
    char buffer[65536];
    DWORD got = 0;
    while (ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
        if (bytes.size() > limit) {
            bytes.clear();
            return FileRead::TooLarge;
        }
    }
    return FileRead::Read;
}

}  // namespace skyvane::platform
