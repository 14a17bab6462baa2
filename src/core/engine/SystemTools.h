// Windows' own console tools, started by their full path.
//
// The program runs elevated. Windows looks for a program named without a path in the folder of
// the program that starts it before the system folder, and cmd looks in its current folder first:
// a cmd.exe or netsh.exe left beside Skyvane.exe (a copy run from Downloads) would run as
// administrator. The queues build their lines with the tools' plain names, which read well in
// logs and tests; the Windows launchers qualify the first word and start the child in the system
// folder, so that a name inside a cmd line (`arp -a | findstr ...`) finds the system's tool too.
#pragma once

#include <string>

namespace skyvane {

// "<systemFolder>\<tool>.exe" when `name` is one of the console tools the program starts (cmd,
// netsh, net, reg, arp, ping, findstr, cscript, wscript, sc; any case, with or without ".exe"), else
// empty. Also empty when the folder is.
std::wstring SystemToolPath(const std::wstring& name, const std::wstring& systemFolder);

// `line` with its first word replaced by SystemToolPath's answer, in double quotes when the folder
// holds a blank. A line whose first word is another program, a path or quoted is returned as it
// is, and so is everything after the first word.
std::wstring QualifySystemTool(const std::wstring& line, const std::wstring& systemFolder);

}  // namespace skyvane
