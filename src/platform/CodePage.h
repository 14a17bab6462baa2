// Conversion between wide text and the system's ANSI code page (CP_ACP). Command lines and
// command output travel in that code page, as on Windows.
#pragma once

#include <string>

namespace skyvane::platform {

// Converts to the system code page. Characters without an exact equivalent (no best-fit
// substitutes) become '?', and `lossless` (when given) tells whether that happened.
std::string ToSystemCodePage(const std::wstring& text, bool* lossless = nullptr);

// Converts from the system code page; bytes that the code page leaves undefined become U+FFFD.
std::wstring FromSystemCodePage(const std::string& text);

}  // namespace skyvane::platform
