// The system's ANSI code page (CP_ACP), as Windows converts it.
#include "platform/CodePage.h"

#include <windows.h>

namespace skyvane::platform {

std::string ToSystemCodePage(const std::wstring& text, bool* lossless) {
    if (lossless != nullptr) {
        *lossless = true;
    }
    if (text.empty()) {
        return {};
    }
    const int wideLength = static_cast<int>(text.size());
    // No best-fit substitutes ("e" for "ě"): a character without an exact equivalent is '?'.
    // A system whose ANSI code page is UTF-8 holds every character, and refuses both arguments.
    const bool utf8 = GetACP() == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const char* substitute = utf8 ? nullptr : "?";
    BOOL usedDefault = FALSE;
    BOOL* used = utf8 ? nullptr : &usedDefault;
    const int length =
        WideCharToMultiByte(CP_ACP, flags, text.data(), wideLength, nullptr, 0, substitute, used);
    if (length <= 0) {
        if (lossless != nullptr) {
            *lossless = false;
        }
        return {};
    }
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, flags, text.data(), wideLength, out.data(), length, substitute, used);
    if (lossless != nullptr) {
        *lossless = usedDefault == FALSE;
    }
    return out;
}

std::wstring FromSystemCodePage(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int narrowLength = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), narrowLength, nullptr, 0);
    if (length <= 0) {
        return {};
    }
    std::wstring out(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), narrowLength, out.data(), length);
    return out;
}

}  // namespace skyvane::platform
