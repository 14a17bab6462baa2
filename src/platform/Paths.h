// Where the program and its files live.
#pragma once

#include <string>

namespace skyvane::platform {

// '\\' on Windows, '/' elsewhere.
extern const char kPathSeparator;

// The full path of the running executable (GetModuleFileNameW / /proc/self/exe), narrow text.
std::string ExecutablePath();

// The per-user application-data folder ("AppData" on Windows) followed by the product folder and
// a trailing separator. On POSIX the "AppData" variable wins when set; otherwise the simulated
// host's user profile holds it, so each simulated machine has its own.
std::string AppDataFolder();

// Where the settings file and the diagnostic file live, with a trailing separator. Windows: the
// program folder, beside the executable. POSIX: the per-user configuration folder
// ($XDG_CONFIG_HOME/skyvane/, else ~/.config/skyvane/), created when missing.
std::string SettingsFolder();

// True when the folder of `executablePath` is one only administrators can write, so the file
// cannot be replaced by a program the user runs: under Program Files on Windows; on POSIX a
// folder the superuser owns that nobody else may write.
bool IsProtectedProgramFolder(const std::string& executablePath);

// Windows' system folder without a trailing separator (GetSystemDirectoryW), where the system's
// own tools live: "C:\\Windows\\System32" on the simulated host.
std::string SystemFolder();

}  // namespace skyvane::platform
