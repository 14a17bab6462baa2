#include "core/text/Windows1252.h"
#include "platform/CodePage.h"

// The simulated machine is a Western-European Windows: its ANSI code page is 1252.
namespace skyvane::platform {

std::string ToSystemCodePage(const std::wstring& text, bool* lossless) {
    return WideToWindows1252(text, lossless);
}

std::wstring FromSystemCodePage(const std::string& text) {
    return Windows1252ToWide(text);
}

}  // namespace skyvane::platform
