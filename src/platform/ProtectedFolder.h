// The program's data folder: where the scripts it runs elevated, their output files and the fixed
// address's backup live. Only administrators may write there, so no program the user runs without
// elevation can change what Skyvane runs or imports as administrator.
#pragma once

#include <string>

namespace skyvane::platform {

// "%ProgramData%\Skyvane\" on Windows (the known folder, never the environment, which the user
// sets); the simulated host's ProgramData elsewhere. With a trailing separator.
std::string ProtectedDataFolder();

// What EnsureProtectedFolder found.
enum class FolderCheck {
    Trusted,    // a real folder, owned by the administrators, that only they can write
    Recreated,  // missing, a link, or one others could write: made anew (the untrusted one set aside)
    Refused,    // it could not be made trustworthy; nothing may be written to it or run from it
};

// Checked before each use. A folder that is missing is created with an explicit protected DACL
// (SYSTEM and Administrators full control, Users read; POSIX: owner only, mode 0755). A link or
// junction in its place is removed (never followed); a folder with another owner or a DACL that
// lets anyone else write is renamed aside (`<folder>.untrusted-<n>`) and the folder made anew.
FolderCheck EnsureProtectedFolder(const std::string& folder);

}  // namespace skyvane::platform
