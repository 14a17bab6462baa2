/*
 * Drives one queue as a chain of callbacks: StartNext launches the head, the child's end arrives
 * in OnCommandEnded, which settles the entry in queue_ and runs the owner's hooks, and Continue
 * starts the next command. reacting_ covers the time from a command's end until its hooks are
 * through. Enqueue only appends, so an idle queue needs a call to StartNext to get going.
 * Callbacks hold a weak reference to alive_, since they may fire after the runner is gone.
 */
#include "engine/QueueRunner.h"

#include <wx/log.h>

#include "core/engine/CommandOutput.h"
#include "engine/ProcessLauncher.h"
#include "engine/Scheduler.h"
#include "platform/CodePage.h"

namespace skyvane {
namespace {

constexpr const char* kTraceMask = "queue";

std::string Narrow(const std::wstring& text) {
    return platform::ToSystemCodePage(text);
}

}  // namespace

QueueRunner::QueueRunner(Kind kind, ProcessLauncher& launcher, Scheduler& scheduler, QueueHooks& hooks)
    : kind_(kind), launcher_(launcher), scheduler_(scheduler), hooks_(hooks) {}

QueueRunner::~QueueRunner() {
    *alive_ = false;
}

bool QueueRunner::Enqueue(const std::vector<QueueEntry>& groups) {
    const int refused = queue_.Enqueue(groups);
    if (refused > 0) {
        // Takes the refused entries to be the last ones: with 7 entries and 3 refused, index 4
        // names the first of them.
        wxLogTrace(kTraceMask, "%s queue full: refused %d of %zu entries (first refused: %s)",
                   kind_ == Kind::Hotspot ? "hotspot" : "clients", refused, groups.size(),
                   groups[groups.size() - static_cast<std::size_t>(refused)].operationId.c_str());
    }
    return refused == 0;
}

void QueueRunner::StartNext() {
    if (reacting_) {
        return;  // the reaction under way starts the next command when it is through
    }
    const QueueEntry* head = queue_.NextToStart();
    if (head == nullptr) {
        return;
    }
    const std::string command = head->command;
    queue_.MarkStarted();
    std::weak_ptr<bool> alive = alive_;
    const bool started = launcher_.Launch(
        command, [this, alive](int exitCode, const std::string& out, const std::string& err) {
            if (!alive.expired()) {
                OnCommandEnded(exitCode, out, err);
            }
        });
    if (!started) {
        // A command that cannot be started has failed: its group goes, its reaction runs, and
        // the queue moves on, as for any other failure.
        wxLogTrace(kTraceMask, "could not start: %s", command.c_str());
        // Deferred to the event loop, so that a run of commands that cannot start does not nest
        // StartNext, OnCommandEnded and Continue one level deeper for each.
        scheduler_.After(0, [this, alive] {
            if (!alive.expired()) {
                OnCommandEnded(-1, std::string(), std::string(kNotStarted) + "\n");
            }
        });
    }
}

void QueueRunner::OnCommandEnded(int exitCode, const std::string& stdoutBytes,
                                 const std::string& stderrBytes) {
    // Standard output is handed on before standard error, each line ended by one line feed.
    const std::string stdoutText = CollectOutputLines(stdoutBytes, Narrow);
    const std::string stderrText = CollectOutputLines(stderrBytes, Narrow);
    const Completion completion = queue_.Complete(exitCode, stdoutText, stderrText);
    wxLogTrace(kTraceMask, "%s ended with %d%s", completion.finishedId.c_str(), exitCode,
               completion.failed ? " (failed)" : "");

    // Set before any hook runs: a StartNext called from inside a hook would otherwise launch the
    // next command in the middle of this reaction.
    reacting_ = true;
    std::weak_ptr<bool> alive = alive_;
    auto react = [this, alive, completion, exitCode] {
        if (alive.expired()) {
            return;
        }
        if (!completion.reactionDue) {
            Continue();
            return;
        }
        // The outputs are read from the queue rather than captured; they still belong to this
        // command because no other one starts while reacting_ is set.
        hooks_.DispatchResult(completion.reportId, queue_.LastStdout(), queue_.LastStderr(), exitCode,
                              [this, alive] {
                                  if (!alive.expired()) {
                                      Continue();
                                  }
                              });
    };
    if (kind_ == Kind::Hotspot) {
        hooks_.AfterCommand(AfterStepFor(completion.finishedId, exitCode, stderrText), react);
    } else {
        react();
    }
}

void QueueRunner::Continue() {
    // Must be cleared first, or StartNext would return at once and the queue would stall.
    reacting_ = false;
    if (queue_.LastIndex() > 0) {
        StartNext();
    } else if (kind_ == Kind::Clients) {
        hooks_.QueueDrained();
    }
}

}  // namespace skyvane
