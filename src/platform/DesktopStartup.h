// The desktop's own list of programs started at log-in, kept in step with the startup entry in
// the registry. On Windows that registry value is the list itself; on Linux desktops follow the
// XDG autostart folder.
#pragma once

#include <string>

namespace skyvane::platform {

// Adds (or replaces) the program to the desktop's list, started as `executablePath`.
void AddDesktopStartup(const std::string& executablePath);
// Takes it off the list.
void RemoveDesktopStartup();
// Where the entry lives (empty where the registry value is all there is).
std::string DesktopStartupFile();

}  // namespace skyvane::platform
