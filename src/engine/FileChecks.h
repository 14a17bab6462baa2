// Small file-system questions that several features ask.
#pragma once

#include <string>

namespace skyvane {

// True when the path exists and is a directory.
bool IsDirectory(const std::string& path);
// True when the path can be opened for reading: the test "does this file exist" used throughout.
bool IsReadableFile(const std::string& path);

}  // namespace skyvane
