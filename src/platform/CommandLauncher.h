// Starting a Windows console command line as a hidden child process with redirected pipes.
// Windows: wxExecute with the line as it is. POSIX: the whole line, unchanged, is one argument of
// `simhost exec`, so no POSIX shell ever parses it.
#pragma once

#include <string>
#include <vector>

class wxProcess;

namespace skyvane::platform {

// Starts `commandLine` asynchronously; the process object receives the pipes and the end.
// Returns the process id, or 0 when nothing could be started.
long StartCommandLine(const std::wstring& commandLine, wxProcess* process);

struct CapturedRun {
    int exitCode = -1;
    std::string stdoutBytes;
    std::string stderrBytes;
};

// Runs `commandLine` hidden and blocks until it ends, reading both pipes as it runs (so a large
// output cannot stall the child). No GUI events are processed meanwhile.
CapturedRun RunCommandLineBlocking(const std::wstring& commandLine);

}  // namespace skyvane::platform
