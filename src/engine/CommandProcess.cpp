#include "engine/CommandProcess.h"

#include <wx/log.h>
#include <wx/stream.h>

#include "core/engine/CommandTimeLimits.h"
#include "platform/CommandLauncher.h"

namespace skyvane {
namespace {

// How often the pipes are emptied while the child runs.
constexpr int kDrainIntervalMs = 20;

void ReadAvailable(wxInputStream* stream, BoundedOutput& sink) {
    if (stream == nullptr) {
        return;
    }
    // A signal during the toolkit's poll of a pipe (another child's end is one) makes it log an
    // error, which its log window would show the user in a modal box; it only means "nothing yet".
    const wxLogNull quiet;
    char buffer[16384];
    while (stream->CanRead() && stream->IsOk()) {
        stream->Read(buffer, sizeof buffer);
        const size_t got = stream->LastRead();
        if (got == 0) {
            break;
        }
        sink.Append(buffer, got);
        if (!stream->CanRead()) {
            break;
        }
    }
}

}  // namespace

CommandProcess::CommandProcess(std::wstring commandLine, EndHandler onEnd)
    : wxProcess(nullptr, wxID_ANY), commandLine_(std::move(commandLine)), onEnd_(std::move(onEnd)) {
    Redirect();
    drainTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Drain(); });
    limitTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { TimeUp(); });
}

CommandProcess::~CommandProcess() = default;

CommandProcess* CommandProcess::Start(const std::wstring& commandLine, EndHandler onEnd, bool* started,
                                      int timeLimitMs) {
    auto* process = new CommandProcess(commandLine, std::move(onEnd));
    process->launching_ = true;
    const long pid = platform::StartCommandLine(process->commandLine_, process);
    process->launching_ = false;
    process->pid_ = pid;
    *started = pid != 0;
    if (pid == 0) {
        // Nothing runs, so nothing will report on this object again.
        delete process;
        return nullptr;
    }
    if (process->ended_) {
        // The child ended before the start call returned: report now, from here, not from
        // inside the toolkit's start call.
        process->Finish();
        return nullptr;
    }
    process->drainTimer_.Start(kDrainIntervalMs);
    if (timeLimitMs > 0) {
        process->limitTimer_.StartOnce(timeLimitMs);
    }
    return process;
}

void CommandProcess::EndTree() {
    if (!ended_ && pid_ != 0) {
        platform::EndCommandTree(pid_);
    }
}

void CommandProcess::TimeUp() {
    if (ended_) {
        return;
    }
    // The owner hears of it now, as a failed command, whatever the ended child does next. The
    // object stays until the toolkit reports the child's end, which it does to this object.
    timedOut_ = true;
    drainTimer_.Stop();
    EndTree();
    Drain();
    EndHandler onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd) {
        std::string err = stderrBytes_.Bytes();
        if (!err.empty() && err.back() != '\n') {
            err += '\n';
        }
        err += std::string(kCommandTimedOut) + "\n";
        onEnd(this, -1, stdoutBytes_.Bytes(), err);
    }
}

void CommandProcess::Drain() {
    // IsInputAvailable() never blocks; CanRead() may, so only read what is there. An interrupted
    // poll is "nothing yet" (see ReadAvailable), and the next tick reads on.
    const wxLogNull quiet;
    while (IsInputAvailable() || IsErrorAvailable()) {
        if (IsInputAvailable()) {
            char buffer[16384];
            GetInputStream()->Read(buffer, sizeof buffer);
            stdoutBytes_.Append(buffer, GetInputStream()->LastRead());
        }
        if (IsErrorAvailable()) {
            char buffer[16384];
            GetErrorStream()->Read(buffer, sizeof buffer);
            stderrBytes_.Append(buffer, GetErrorStream()->LastRead());
        }
    }
}

void CommandProcess::OnTerminate(int /*pid*/, int status) {
    ended_ = true;
    status_ = status;
    if (launching_) {
        return;  // Start() finishes once the toolkit's call has returned
    }
    Finish();
}

void CommandProcess::Finish() {
    drainTimer_.Stop();
    limitTimer_.Stop();
    platform::ReleaseCommandTree(pid_);
    // The child has ended: whatever is left in the pipes is all there is.
    ReadAvailable(GetInputStream(), stdoutBytes_);
    ReadAvailable(GetErrorStream(), stderrBytes_);
    EndHandler onEnd = std::move(onEnd_);
    onEnd_ = nullptr;
    if (onEnd && (stdoutBytes_.Overflowed() || stderrBytes_.Overflowed())) {
        onEnd(this, -1, std::string(), std::string(kOutputTooLarge) + "\n");
    } else if (onEnd) {
        onEnd(this, status_, std::move(stdoutBytes_.Bytes()), std::move(stderrBytes_.Bytes()));
    }
    delete this;
}

}  // namespace skyvane
