#include "engine/CommandProcess.h"

#include <wx/stream.h>

#include "platform/CommandLauncher.h"

namespace skyvane {
namespace {

// How often the pipes are emptied while the child runs.
constexpr int kDrainIntervalMs = 20;

void ReadAvailable(wxInputStream* stream, std::string& sink) {
    if (stream == nullptr) {
        return;
    }
    char buffer[16384];
    while (stream->CanRead() && stream->IsOk()) {
        stream->Read(buffer, sizeof buffer);
        const size_t got = stream->LastRead();
        if (got == 0) {
            break;
        }
        sink.append(buffer, got);
        if (!stream->CanRead()) {
            break;
        }
    }
}

}  // namespace

CommandProcess::CommandProcess(wxEvtHandler* parent, std::wstring commandLine, EndHandler onEnd)
    : wxProcess(parent, wxID_ANY), commandLine_(std::move(commandLine)), onEnd_(std::move(onEnd)) {
    Redirect();
    drainTimer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Drain(); });
}

CommandProcess::~CommandProcess() = default;

bool CommandProcess::Start() {
    if (platform::StartCommandLine(commandLine_, this) == 0) {
        return false;
    }
    drainTimer_.Start(kDrainIntervalMs);
    return true;
}

void CommandProcess::Drain() {
    // IsInputAvailable() never blocks; CanRead() may, so only read what is there.
    while (IsInputAvailable() || IsErrorAvailable()) {
        if (IsInputAvailable()) {
            char buffer[16384];
            GetInputStream()->Read(buffer, sizeof buffer);
            stdoutBytes_.append(buffer, GetInputStream()->LastRead());
        }
        if (IsErrorAvailable()) {
            char buffer[16384];
            GetErrorStream()->Read(buffer, sizeof buffer);
            stderrBytes_.append(buffer, GetErrorStream()->LastRead());
        }
    }
}

void CommandProcess::OnTerminate(int /*pid*/, int status) {
    drainTimer_.Stop();
    // The child has ended: whatever is left in the pipes is all there is.
    ReadAvailable(GetInputStream(), stdoutBytes_);
    ReadAvailable(GetErrorStream(), stderrBytes_);
    if (onEnd_) {
        onEnd_(this, status, stdoutBytes_, stderrBytes_);
    }
    delete this;
}

}  // namespace skyvane
