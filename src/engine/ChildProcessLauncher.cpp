#include "engine/ChildProcessLauncher.h"

#include "engine/CommandProcess.h"
#include "engine/Scheduler.h"
#include "platform/CodePage.h"
#include "platform/CommandLauncher.h"

namespace skyvane {

ChildProcessLauncher::ChildProcessLauncher(Scheduler& scheduler, CommandTimeLimits limits)
    : scheduler_(scheduler), limits_(limits) {}

ChildProcessLauncher::~ChildProcessLauncher() {
    for (const auto& [process, kind] : running_) {
        process->Disown();
        if (kind == CommandKind::Query) {
            process->EndTree();
        }
    }
}

bool ChildProcessLauncher::Launch(const std::string& commandLine, EndHandler onEnd) {
    bool started = false;
    CommandProcess* process = CommandProcess::Start(
        platform::FromSystemCodePage(commandLine),
        [this, onEnd](CommandProcess* ended, int exitCode, std::string out, std::string err) {
            Ended(ended, onEnd, exitCode, std::move(out), std::move(err));
        },
        &started, TimeLimitFor(limits_, commandLine));
    if (process != nullptr) {
        const CommandKind kind = KindOfCommand(commandLine);
        if (kind != CommandKind::Query) {
            // A change half done is worse than one seen through: it finishes even if we do not.
            platform::LetCommandTreeOutliveUs(process->Pid());
        }
        running_[process] = kind;
    }
    return started;
}

void ChildProcessLauncher::EndRunning() {
    for (const auto& entry : running_) {
        entry.first->EndTree();
    }
}

void ChildProcessLauncher::Ended(CommandProcess* process, EndHandler onEnd, int exitCode, std::string out,
                                 std::string err) {
    running_.erase(process);
    // Always from the event loop, so an owner never sees its command end inside its own Launch.
    scheduler_.After(0, [onEnd = std::move(onEnd), exitCode, out = std::move(out), err = std::move(err)] {
        // Uses only captured copies and not the launcher, which may be gone by the time this runs.
        onEnd(exitCode, out, err);
    });
}

}  // namespace skyvane
