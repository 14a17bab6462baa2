// One running command of a queue: a hidden child with redirected pipes.
//
// Both pipes are drained while the child runs. A child that writes more than a pipe holds
// (64 KiB on Linux) would otherwise block forever and never end.
#pragma once

#include <functional>
#include <string>

#include <wx/process.h>
#include <wx/timer.h>

namespace skyvane {

class CommandProcess : public wxProcess {
public:
    // Called on the GUI thread once the child has ended and both pipes are read to their end.
    using EndHandler = std::function<void(CommandProcess*, int exitCode, const std::string& stdoutBytes,
                                          const std::string& stderrBytes)>;

    CommandProcess(wxEvtHandler* parent, std::wstring commandLine, EndHandler onEnd);
    ~CommandProcess() override;

    // Starts the command line; false when nothing could be started.
    bool Start();

    // The owner goes away: the end of the child reports to nobody. wxProcess chains its parent
    // as the next event handler, so that link must go too, or the child's end would reach a
    // destroyed window.
    void Disown() {
        onEnd_ = nullptr;
        SetNextHandler(nullptr);
    }

    const std::wstring& CommandLine() const { return commandLine_; }

    void OnTerminate(int pid, int status) override;

private:
    void Drain();

    std::wstring commandLine_;
    EndHandler onEnd_;
    wxTimer drainTimer_;
    std::string stdoutBytes_;
    std::string stderrBytes_;
};

}  // namespace skyvane
