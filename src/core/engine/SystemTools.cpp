#include "core/engine/SystemTools.h"

namespace skyvane {
namespace {

// The tools every line the program builds starts with, and those its cmd lines name.
constexpr const wchar_t* kSystemTools[] = {L"cmd",  L"netsh",   L"net",     L"reg",     L"arp",
                                           L"ping", L"findstr", L"cscript", L"wscript", L"sc"};

std::wstring AsciiLower(const std::wstring& text) {
    std::wstring lower = text;
    for (wchar_t& ch : lower) {
        if (ch >= L'A' && ch <= L'Z') {
            ch = static_cast<wchar_t>(ch - L'A' + L'a');
        }
    }
    return lower;
}

bool IsBlank(wchar_t ch) {
    return ch == L' ' || ch == L'\t';
}

}  // namespace

std::wstring SystemToolPath(const std::wstring& name, const std::wstring& systemFolder) {
    if (systemFolder.empty()) {
        return {};
    }
    std::wstring tool = AsciiLower(name);
    const std::wstring exe = L".exe";
    // The strict size test keeps a name that is just ".exe" from becoming empty.
    if (tool.size() > exe.size() && tool.compare(tool.size() - exe.size(), exe.size(), exe) == 0) {
        tool.erase(tool.size() - exe.size());
    }
    for (const wchar_t* known : kSystemTools) {
        if (tool == known) {
            const bool separated = systemFolder.back() == L'\\';
            // Built from the lowered name, so "NETSH.EXE" ends as "netsh.exe".
            return systemFolder + (separated ? L"" : L"\\") + tool + exe;
        }
    }
    return {};
}

std::wstring QualifySystemTool(const std::wstring& line, const std::wstring& systemFolder) {
    // CreateProcess takes the program's name up to the first blank when it is not quoted.
    std::size_t end = 0;
    // An opening quote stays part of the word, so a quoted program matches no tool; a leading
    // blank gives an empty word, which matches none either.
    while (end < line.size() && !IsBlank(line[end])) {
        ++end;
    }
    const std::wstring path = SystemToolPath(line.substr(0, end), systemFolder);
    if (path.empty()) {
        return line;
    }
    const bool blank = path.find_first_of(L" \t") != std::wstring::npos;
    // The rest still begins with its blank, so none is added.
    return (blank ? L"\"" + path + L"\"" : path) + line.substr(end);
}

}  // namespace skyvane
