// Windows-1252, the ANSI code page of Western-European Windows. The simulated host speaks it,
// so the POSIX build converts with this table; Windows builds ask the system instead.
#pragma once

#include <string>

namespace skyvane {

// Characters without an exact equivalent become '?'; `lossless` tells whether that happened.
std::string WideToWindows1252(const std::wstring& text, bool* lossless = nullptr);
// The five bytes Windows-1252 leaves undefined become U+FFFD.
std::wstring Windows1252ToWide(const std::string& text);

}  // namespace skyvane
