// Reading a file that another program wrote: never through a link, never more than a bound.
#pragma once

#include <cstddef>
#include <string>

namespace skyvane::platform {

enum class FileRead {
    Read,      // `bytes` holds the whole file
    Missing,   // nothing there, or it cannot be opened
    TooLarge,  // a regular file larger than the bound; nothing of it is read
    NotAFile,  // a link (symbolic link, junction, any reparse point), a folder, a device
};

// Opens `path` so that a link in its place is never followed (O_NOFOLLOW; on Windows
// FILE_FLAG_OPEN_REPARSE_POINT and a look at what was opened), checks the size on the open handle
// and reads at most `limit` bytes.
FileRead ReadFileBounded(const std::string& path, std::size_t limit, std::string& bytes);

}  // namespace skyvane::platform
