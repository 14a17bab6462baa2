#include "engine/QueueRunner.h"

#include <wx/log.h>

#include "core/engine/CommandOutput.h"
#include "engine/CommandProcess.h"
#include "platform/CodePage.h"

namespace skyvane {
namespace {

constexpr const char* kTraceMask = "queue";

std::string Narrow(const std::wstring& text) {
    return platform::ToSystemCodePage(text);
}

}  // namespace

QueueRunner::QueueRunner(Kind kind, wxEvtHandler* parent, QueueHooks& hooks)
    : kind_(kind), parent_(parent), hooks_(hooks) {}

QueueRunner::~QueueRunner() {
    DisownRunning();
}

bool QueueRunner::Enqueue(const std::vector<QueueEntry>& groups) {
    const int refused = queue_.Enqueue(groups);
    if (refused > 0) {
        wxLogTrace(kTraceMask, "%s queue full: refused %d of %zu entries (first refused: %s)",
                   kind_ == Kind::Hotspot ? "hotspot" : "clients", refused, groups.size(),
                   groups[groups.size() - static_cast<std::size_t>(refused)].operationId.c_str());
    }
    return refused == 0;
}

void QueueRunner::ClearOutput() {
    // Output is gathered per process and handed over whole at its end, so there is nothing
    // half-collected to throw away here.
}

void QueueRunner::StartNext() {
    const QueueEntry* head = queue_.NextToStart();
    if (head == nullptr) {
        return;
    }
    auto* process = new CommandProcess(
        parent_, platform::FromSystemCodePage(head->command),
        [this](CommandProcess* ended, int exitCode, const std::string& out, const std::string& err) {
            OnCommandEnded(ended, exitCode, out, err);
        });
    if (!process->Start()) {
        // The head stays where it is and is tried again at the next StartNext.
        wxLogTrace(kTraceMask, "could not start: %s", head->command.c_str());
        delete process;
        return;
    }
    queue_.MarkStarted();
    running_.push_back(process);
}

void QueueRunner::OnCommandEnded(CommandProcess* process, int exitCode,
                                 const std::string& stdoutBytes, const std::string& stderrBytes) {
    // Standard output is handed on before standard error, each line ended by one line feed.
    const std::string stdoutText = CollectOutputLines(stdoutBytes, Narrow);
    const std::string stderrText = CollectOutputLines(stderrBytes, Narrow);
    const Completion completion = queue_.Complete(exitCode, stdoutText, stderrText);
    wxLogTrace(kTraceMask, "%s ended with %d%s", completion.finishedId.c_str(), exitCode,
               completion.failed ? " (failed)" : "");

    if (kind_ == Kind::Hotspot) {
        hooks_.AfterCommand(AfterStepFor(completion.finishedId, exitCode, stderrText));
    }
    if (completion.reactionDue) {
        hooks_.DispatchResult(completion.reportId, queue_.LastStdout(), queue_.LastStderr(), exitCode);
    }
    if (queue_.LastIndex() > 0) {
        StartNext();
    } else if (kind_ == Kind::Clients) {
        hooks_.QueueDrained();
    }
    running_.remove(process);
}

void QueueRunner::DisownRunning() {
    for (CommandProcess* process : running_) {
        process->Disown();
    }
    running_.clear();
}

}  // namespace skyvane
