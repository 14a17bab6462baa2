// Replacing a file whole, so that a crash, a kill or a full disk at any moment leaves either the
// previous content or the new one, never a mixture.
#pragma once

#include <string>

namespace skyvane::platform {

// The name part a temporary file adds to the file it stands in for ("settings.dat.partial-Ab12Cd").
inline constexpr const char* kPartialFileMark = ".partial-";

// Writes `bytes` to a new temporary file beside `path`, flushes it to disk, renames it over
// `path` and flushes the folder, so the rename itself survives a power cut. Temporary files that
// earlier saves of `path` left behind when they were killed are removed first; one that a running
// save still holds is left alone. False (and the previous file untouched) when any step up to the
// rename fails.
bool ReplaceFileContents(const std::string& path, const std::string& bytes);

}  // namespace skyvane::platform
