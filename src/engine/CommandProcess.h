// One running console command: a hidden child with redirected pipes.
//
// Both pipes are drained while the child runs. A child that writes more than a pipe holds
// (64 KiB on Linux) would otherwise block forever and never end. Each stream keeps at most
// kCommandOutputLimit bytes; a child that writes more ends as a failed command, kOutputTooLarge on
// its standard error and nothing on its output.
//
// The object lives until its child has ended and then deletes itself; it never does so inside
// the call that starts the child (a fast child, or a loaded machine, can end before that call
// returns), so the starter never holds a freed object.
#pragma once

#include <functional>
#include <string>

#include <wx/process.h>
#include <wx/timer.h>

#include "core/engine/OutputBound.h"

namespace skyvane {

class CommandProcess : public wxProcess {
public:
    // Called once the child has ended and both pipes are read to their end.
    using EndHandler =
        std::function<void(CommandProcess*, int exitCode, std::string stdoutBytes, std::string stderrBytes)>;

    // Starts `commandLine`. Returns the running process, or null when nothing could be started.
    // `onEnd` may run inside this call when the child has already ended; the object is gone then
    // too, and the pointer returned is null. A child still running after `timeLimitMs` (0: no
    // limit) is ended with everything it started, and reports exit code -1 with
    // kCommandTimedOut on its standard error.
    static CommandProcess* Start(const std::wstring& commandLine, EndHandler onEnd, bool* started,
                                 int timeLimitMs = 0);

    // The child is ended now with everything it started; its end reports as usual.
    void EndTree();
    long Pid() const { return pid_; }

    // The owner goes away: the end of the child reports to nobody.
    void Disown() { onEnd_ = nullptr; }

    void OnTerminate(int pid, int status) override;

private:
    CommandProcess(std::wstring commandLine, EndHandler onEnd);
    ~CommandProcess() override;

    void Drain();
    void Finish();
    void TimeUp();

    std::wstring commandLine_;
    EndHandler onEnd_;
    wxTimer drainTimer_;
    wxTimer limitTimer_;
    long pid_ = 0;
    BoundedOutput stdoutBytes_;
    BoundedOutput stderrBytes_;
    bool launching_ = false;
    bool ended_ = false;
    bool timedOut_ = false;
    int status_ = -1;
};

}  // namespace skyvane
