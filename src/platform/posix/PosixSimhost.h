// What the POSIX build shares between its services: where the simulated host is, how the shell
// turns a request into a Windows command line, and the user's configuration folder.
#pragma once

#include <string>

namespace skyvane::platform {

// $SKYVANE_SIMHOST, else the `simhost` beside our own executable.
std::string SimhostPath();

// The Windows command line the shell makes of a hidden request: a program runs with its
// parameters, a script is opened by its host the way the .vbs association does.
std::wstring ShellCommandLine(const std::wstring& file, const std::wstring& parameters);

// $XDG_CONFIG_HOME, else ~/.config; empty when neither is known.
std::string XdgConfigHome();

}  // namespace skyvane::platform
