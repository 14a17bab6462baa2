#include "core/sharing/SharingCommand.h"

#include <cstdint>

namespace skyvane {

bool IsSafeScriptArgument(const std::wstring& text) {
    for (const wchar_t ch : text) {
        if (ch == L'"' || ch == L'%' || static_cast<std::uint32_t>(ch) < 0x20) {
            return false;
        }
    }
    // A backslash right before the closing quote escapes it for the script host's argument
    // parser, which would then join this argument with the next.
    return text.empty() || text.back() != L'\\';
}

bool IsSafeQuotedPath(const std::wstring& path) {
    // Windows paths cannot hold a double quote, but they can hold "%", which cmd expands even
    // inside quotes.
    for (const wchar_t ch : path) {
        if (ch == L'"' || ch == L'%' || static_cast<std::uint32_t>(ch) < 0x20) {
            return false;
        }
    }
    // A backslash right before the closing quote escapes it for the argument parsers of the
    // C runtime and CommandLineToArgvW ("C:\dir\" reads as C:\dir" followed by the rest of the line).
    return !path.empty() && path.back() != L'\\';
}

std::optional<std::wstring> SharingCommandParameters(
    const std::wstring& enginePath, const std::wstring& scriptPath, const std::wstring& outputPath,
    const std::wstring& internetName, const std::wstring& hotspotName, const std::wstring& enable) {
    if (!IsSafeScriptArgument(internetName) || !IsSafeScriptArgument(hotspotName) ||
        !IsSafeScriptArgument(enable) || !IsSafeQuotedPath(enginePath) || !IsSafeQuotedPath(scriptPath) ||
        !IsSafeQuotedPath(outputPath)) {
        return std::nullopt;
    }
    // The paths are quoted too: a folder may hold blanks or "&".
    return L"/d /c \"\"" + enginePath + L"\" //NoLogo \"" + scriptPath + L"\" \"" + internetName + L"\" \"" +
           hotspotName + L"\" " + enable + L">\"" + outputPath + L"\"\"";
}

std::optional<std::wstring> SharingOffParameters(const std::wstring& scriptPath,
                                                 const std::wstring& internetName,
                                                 const std::wstring& hotspotName) {
    if (!IsSafeQuotedPath(scriptPath) || !IsSafeScriptArgument(internetName) ||
        !IsSafeScriptArgument(hotspotName)) {
        return std::nullopt;
    }
    return L"//B //NoLogo \"" + scriptPath + L"\" \"" + internetName + L"\" \"" + hotspotName +
           L"\" \"false\"";
}

}  // namespace skyvane
