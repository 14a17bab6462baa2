// Planted by the Windows stage beside a copy of Skyvane.exe under the names of the system DLLs
// the program imports or the toolkit loads by name (version.dll, uxtheme.dll, dbghelp.dll, ...),
// as anything could be in a Downloads folder. It must never load: when it does, it adds its own
// path to "planted-ran.txt" in its folder.
#include <windows.h>

#include <string>

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID /*reserved*/) {
    if (reason != DLL_PROCESS_ATTACH) {
        return TRUE;
    }
    wchar_t path[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(instance, path, MAX_PATH);
    std::wstring mark(path, length);
    mark.erase(mark.find_last_of(L'\\') + 1);
    mark += L"planted-ran.txt";
    const HANDLE file = CreateFileW(mark.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        char line[MAX_PATH + 16] = {};
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, path, static_cast<int>(length), line, MAX_PATH, nullptr, nullptr);
        line[size] = '\r';
        line[size + 1] = '\n';
        DWORD written = 0;
        WriteFile(file, line, static_cast<DWORD>(size + 2), &written, nullptr);
        CloseHandle(file);
    }
    return TRUE;
}
