// Paths in the narrow form the rest of the program passes around on Windows.
#pragma once

#include <string>

namespace skyvane::platform {

// A narrow form of an existing path that the narrow file functions, command lines and the Run
// value open as the same file: the path itself where the ANSI code page holds each character
// (as it does for "C:\Program Files\..."), else its short form ("C:\USERS\UKASZN~1"), which
// Windows spells with letters of every code page. Where a volume keeps no short names, the
// ANSI form with '?' for what it cannot hold: `whole` (when given) says false.
std::string NarrowPath(const std::wstring& path, bool* whole = nullptr);

}  // namespace skyvane::platform
