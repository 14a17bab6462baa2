// The mark the planted programs and libraries of the Windows stage leave when they run or load:
// a line added to "planted-ran.txt" in the folder they were planted in.
#pragma once

#include <windows.h>

#include <string>

// The full path of `module`.
inline std::wstring ModulePath(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    return std::wstring(path, length);
}

// Adds `line` (UTF-8, with a line break) to planted-ran.txt beside `module` (nullptr: the
// executable).
inline void LeavePlantedMark(HMODULE module, const std::wstring& line) {
    std::wstring mark = ModulePath(module);
    mark.erase(mark.find_last_of(L'\\') + 1);
    mark += L"planted-ran.txt";
    const HANDLE file = CreateFileW(mark.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::wstring text = line + L"\r\n";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}
