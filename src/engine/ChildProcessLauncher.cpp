/*
 * Starts child processes and tells their owners through the event loop when they end. Launch
 * records each process in running_, and Ended removes it and queues the owner's handler with the
 * exit code and both outputs.
 */
#include "engine/ChildProcessLauncher.h"

#include "engine/CommandProcess.h"
#include "engine/Scheduler.h"
#include "platform/CodePage.h"

namespace skyvane {

ChildProcessLauncher::ChildProcessLauncher(Scheduler& scheduler) : scheduler_(scheduler) {}

ChildProcessLauncher::~ChildProcessLauncher() {
    // The callbacks given to these processes hold a pointer to this launcher, so they are disowned
    // before it goes away.
    for (CommandProcess* process : running_) {
        process->Disown();
    }
}

bool ChildProcessLauncher::Launch(const std::string& commandLine, EndHandler onEnd) {
    bool started = false;
    CommandProcess* process = CommandProcess::Start(
        platform::FromSystemCodePage(commandLine),
        [this, onEnd](CommandProcess* ended, int exitCode, std::string out, std::string err) {
            Ended(ended, onEnd, exitCode, std::move(out), std::move(err));
        },
        &started);
    // Tracking depends on the pointer and the result on started; the two are read separately.
    if (process != nullptr) {
        running_.insert(process);
    }
    return started;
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
