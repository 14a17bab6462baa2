// Facts about the machine and the process that Windows answers through its version, token,
// power and shell APIs. On POSIX the simulated host answers them, so tests can drive them.
#pragma once

#include <cstdint>
#include <string>

namespace skyvane::platform {

struct OsVersion {
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
};

// GetVersionExW.
// Libraries loaded from now on come from the system folder only, never from the program's own
// folder or the current one, which may be anyone's (a copy run from Downloads): Windows'
// SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32), looked up at run time for Windows 7
// without its update (there SetDllDirectory("") takes the current folder out at least). Nothing
// to do elsewhere. Called before anything else runs.
bool RestrictLibrarySearch();

OsVersion QueryOsVersion();

// The process token's elevation flag (TokenElevation). Any failure answers false.
bool IsProcessElevated();

// ShellExecuteExW with the verb "runas" on our own executable, not waiting. Returns whether the
// shell accepted the request (a refused elevation prompt is a refusal).
bool RelaunchElevated(const std::string& executablePath);

// SetThreadExecutionState flags.
constexpr std::uint32_t kEsSystemRequired = 0x00000001;
constexpr std::uint32_t kEsDisplayRequired = 0x00000002;
constexpr std::uint32_t kEsAwayModeRequired = 0x00000040;
constexpr std::uint32_t kEsContinuous = 0x80000000;
// Sets the thread execution state; returns the previous flags, or 0 on failure.
std::uint32_t SetExecutionState(std::uint32_t flags);

}  // namespace skyvane::platform
