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

std::optional<std::wstring> SharingCommandParameters(const std::wstring& scriptPath,
                                                     const std::wstring& outputPath,
                                                     const std::wstring& internetName,
                                                     const std::wstring& hotspotName,
                                                     const std::wstring& enable) {
    if (!IsSafeScriptArgument(internetName) || !IsSafeScriptArgument(hotspotName) ||
        !IsSafeScriptArgument(enable)) {
        return std::nullopt;
    }
    return L"/c cscript " + scriptPath + L" \"" + internetName + L"\" \"" + hotspotName + L"\" " + enable +
           L">" + outputPath;
}

std::optional<std::wstring> SharingOffParameters(const std::wstring& internetName,
                                                 const std::wstring& hotspotName) {
    if (!IsSafeScriptArgument(internetName) || !IsSafeScriptArgument(hotspotName)) {
        return std::nullopt;
    }
    return L"\"" + internetName + L"\" \"" + hotspotName + L"\" \"false\"";
}

}  // namespace skyvane
