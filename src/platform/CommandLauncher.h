// Starting a Windows console command line as a hidden child process with redirected pipes.
// Windows: wxExecute with the line as it is. POSIX: the whole line, unchanged, is one argument of
// `simhost exec`, so no POSIX shell ever parses it.
#pragma once

#include <string>
#include <vector>

class wxProcess;

namespace skyvane::platform {

// Starts `commandLine` asynchronously; the process object receives the pipes and the end.
// Returns the process id, or 0 when nothing could be started. The child and whatever it starts
// form one tree that EndCommandTree can end at once (POSIX: a process group of its own; Windows:
// a job object, which also ends the tree if this program dies).
long StartCommandLine(const std::wstring& commandLine, wxProcess* process);

// Ends the child `pid` started by StartCommandLine and everything it started. Its end is still
// reported to its process object.
void EndCommandTree(long pid);

// The child's tree may run on after this program ends (a change to the adapter, the stop sent at
// exit); EndCommandTree still ends it. Without this, a tree ends with the program on Windows.
void LetCommandTreeOutliveUs(long pid);

// The child has ended: its tree is no longer ours to end.
void ReleaseCommandTree(long pid);

struct CapturedRun {
    int exitCode = -1;
    std::string stdoutBytes;
    std::string stderrBytes;
};

// Runs `commandLine` hidden and blocks until it ends, reading both pipes as it runs (so a large
// output cannot stall the child). No GUI events are processed meanwhile.
CapturedRun RunCommandLineBlocking(const std::wstring& commandLine);

}  // namespace skyvane::platform
