// Stands in for a Windows console tool (netsh, net, arp, ping, findstr, cscript, wscript)
// inside the Wine prefix of the Windows test stage, so that the Windows build runs its
// command lines against the simulated host: the line goes to the stage's listener
// (ListenerClient.h), which runs it with `simhost exec`.
//
// Only the script hosts see a change to their line: the script's path in its Linux form.
#include <windows.h>

#include <string>
#include <vector>

#include "ListenerClient.h"

namespace {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

// The tool's name is the name this copy was installed under ("netsh" for netsh.exe).
std::wstring ToolName() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    name.erase(0, name.find_last_of(L"\\/") + 1);
    const std::size_t dot = name.find_last_of(L'.');
    return dot == std::wstring::npos ? name : name.substr(0, dot);
}

// The command line as the caller wrote it, minus its program token (which may be a full path).
std::wstring Arguments() {
    const wchar_t* line = GetCommandLineW();
    bool quoted = false;
    while (*line != L'\0' && (quoted || (*line != L' ' && *line != L'\t'))) {
        if (*line == L'"') {
            quoted = !quoted;
        }
        ++line;
    }
    return line;  // keeps its leading blank, as the tool's own parser would see it
}

// Wine's own name for a Windows path on the Linux side; empty outside Wine.
std::string UnixPath(const std::wstring& path) {
    using ToUnix = char*(CDECL*)(const wchar_t*);
    const auto toUnix = reinterpret_cast<ToUnix>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"kernel32"), "wine_get_unix_file_name")));
    char* unix = toUnix != nullptr ? toUnix(path.c_str()) : nullptr;
    if (unix == nullptr) {
        return {};
    }
    std::string out = unix;
    HeapFree(GetProcessHeap(), 0, unix);
    return out;
}

std::string UnixWorkingDirectory() {
    wchar_t folder[MAX_PATH] = {};
    GetCurrentDirectoryW(MAX_PATH, folder);
    return UnixPath(folder);
}

// One argument word: where it starts and ends in the argument text (quotes included), and its
// text without the quotes.
struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::wstring text;
};

std::vector<Word> Words(const std::wstring& arguments) {
    std::vector<Word> words;
    std::size_t at = 0;
    for (;;) {
        while (at < arguments.size() && (arguments[at] == L' ' || arguments[at] == L'\t')) {
            ++at;
        }
        if (at >= arguments.size()) {
            return words;
        }
        const bool quoted = arguments[at] == L'"';
        std::size_t end = quoted ? arguments.find(L'"', at + 1) : arguments.find_first_of(L" \t", at);
        if (end == std::wstring::npos) {
            end = arguments.size();
        }
        Word word;
        word.begin = at;
        word.text = quoted ? arguments.substr(at + 1, end - at - 1) : arguments.substr(at, end - at);
        word.end = quoted && end < arguments.size() ? end + 1 : end;
        words.push_back(word);
        at = word.end;
    }
}

// The line with one word replaced by the Linux form of the path it names (quoted); unchanged when
// Wine cannot name it.
std::string WithUnixPath(const std::wstring& tool, const std::wstring& arguments, const Word& word) {
    const std::string unix = UnixPath(word.text);
    if (unix.empty()) {
        return Utf8(tool + arguments);
    }
    return Utf8(tool + arguments.substr(0, word.begin)) + "\"" + unix + "\"" +
           Utf8(arguments.substr(word.end));
}

// The script host opens its script file: the simulated one does that on Linux, so the script's
// path (the first argument that is not a "//" option) is handed over in its Linux form.
std::string ScriptHostLine(const std::wstring& tool, const std::wstring& arguments) {
    for (const Word& word : Words(arguments)) {
        if (word.text.empty()) {
            break;
        }
        if (word.text.compare(0, 2, L"//") != 0) {
            return WithUnixPath(tool, arguments, word);
        }
    }
    return Utf8(tool + arguments);
}

// findstr filters what is piped into it; no other tool here reads its input.
std::string StandardInput(const std::wstring& tool) {
    std::string bytes;
    if (_wcsicmp(tool.c_str(), L"findstr") != 0) {
        return bytes;
    }
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    char buffer[4096];
    DWORD got = 0;
    while (ReadFile(input, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        bytes.append(buffer, got);
    }
    return bytes;
}

void WriteAll(DWORD which, const std::string& bytes) {
    const HANDLE handle = GetStdHandle(which);
    DWORD written = 0;
    if (!bytes.empty()) {
        WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    }
}

}  // namespace

int main() {
    const std::wstring tool = ToolName();
    const bool scriptHost =
        _wcsicmp(tool.c_str(), L"cscript") == 0 || _wcsicmp(tool.c_str(), L"wscript") == 0;
    const std::string line = scriptHost ? ScriptHostLine(tool, Arguments()) : Utf8(tool + Arguments());
    using skyvane::wine_stage::ListenerFailure;
    const skyvane::wine_stage::ListenerAnswer answer =
        skyvane::wine_stage::RunOnSimulatedHost(line, UnixWorkingDirectory(), StandardInput(tool));
    switch (answer.failure) {
        case ListenerFailure::None:
            break;
        case ListenerFailure::NoPort:
            WriteAll(STD_ERROR_HANDLE, "stand-in: SKYVANE_SIMHOST_PORT is not set\r\n");
            return 9009;
        case ListenerFailure::NoListener:
            WriteAll(STD_ERROR_HANDLE, "stand-in: no simulated host listening\r\n");
            return 9009;
        case ListenerFailure::NoAnswer:
            WriteAll(STD_ERROR_HANDLE, "stand-in: the simulated host did not answer\r\n");
            return 9009;
    }
    WriteAll(STD_OUTPUT_HANDLE, answer.out);
    WriteAll(STD_ERROR_HANDLE, answer.err);
    return answer.exitCode;
}
