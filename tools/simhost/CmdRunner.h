// Carries out Windows command lines: a process command line (what CreateProcess receives), and
// inside it cmd.exe's own lines with their pipes, redirections and sequencing, and batch files.
#pragma once

#include <functional>
#include <string>

#include "store/HostStore.h"

namespace skyvane::simhost {

// Where a command's standard streams lead. Text is UTF-8; the sinks convert where it leaves
// the simulation (console: Windows-1252; files: Windows-1252 too, as cmd's redirection writes
// the tool's bytes unchanged).
struct Io {
    std::function<std::string()> readInput;
    // The next line of this process's own standard input, for a program that answers line by
    // line while it runs; empty when the input is a pipe's or a file's text (readInput).
    std::function<bool(std::string&)> readLine;
    // Called by a long-lived program as it starts, so its start is logged before it ends.
    std::function<void()> started;
    std::function<void(const std::string&)> writeOut;
    std::function<void(const std::string&)> writeErr;
};

// Runs a process command line: the first word names the program, the rest is its argument text.
int RunProgram(HostStore& store, const std::string& commandLine, const Io& io, int depth = 0);

// Runs a line as cmd.exe reads it after "/c".
int RunCmdLine(HostStore& store, const std::string& line, const Io& io, int depth);

}  // namespace skyvane::simhost
