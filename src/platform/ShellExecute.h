// Hidden child processes started through the shell (ShellExecuteExW with SW_HIDE).
// On POSIX the simulated host carries out the request: the shell's association turns it into a
// Windows command line that `simhost exec` runs.
#pragma once

#include <string>

namespace skyvane::platform {

struct ShellRequest {
    std::wstring verb;        // "open", "runas"
    std::wstring file;        // "cmd", a script path, an executable
    std::wstring parameters;  // passed as they stand
    std::wstring directory;   // working directory; empty means the current one
    // For a wait: after this long the program is ended with everything it started, and the wait
    // returns -1. 0: no limit.
    int timeLimitMs = 0;
};

// Starts the request hidden and waits for it, dispatching the GUI thread's events meanwhile
// (timer ticks, process ends and clicks are handled during the wait). Returns the exit code, or
// -1 when nothing could be started.
int ShellExecuteAndWait(const ShellRequest& request);

// From inside such a wait (an event it dispatched): waits up to `timeoutMs` for the program it is
// waiting for, and for those of the waits around it when waits are nested, without dispatching
// anything. True when they have all ended (or no wait is under way), false when one outlasted the
// time.
bool FinishWaitedProgram(int timeoutMs);

// From inside such a wait: ends the programs of every wait under way, each with everything it
// started; the waits then return -1. For an end that must not leave a half-done change running
// on after it (a sharing switch-on that the end's own switch-off would otherwise overtake).
void EndWaitedPrograms();

// Starts the request hidden and returns at once; the process is not tracked.
bool ShellExecuteNoWait(const ShellRequest& request);

}  // namespace skyvane::platform
