// The real launcher: one CommandProcess per child, each with the time limit of its kind.
#pragma once

#include <map>
#include <memory>

#include "core/engine/CommandTimeLimits.h"
#include "engine/ProcessLauncher.h"

namespace skyvane {

class CommandProcess;
class Scheduler;

class ChildProcessLauncher : public ProcessLauncher {
public:
    explicit ChildProcessLauncher(Scheduler& scheduler, CommandTimeLimits limits = {});
    // Children still running report to nobody. Queries still running are ended (nobody will read
    // them); changes run to their end, as the stop sent at exit must.
    ~ChildProcessLauncher() override;
    ChildProcessLauncher(const ChildProcessLauncher&) = delete;
    ChildProcessLauncher& operator=(const ChildProcessLauncher&) = delete;

    bool Launch(const std::string& commandLine, EndHandler onEnd) override;
    void EndRunning() override;

    std::size_t Running() const { return running_.size(); }

private:
    void Ended(CommandProcess* process, EndHandler onEnd, int exitCode, std::string out, std::string err);

    Scheduler& scheduler_;
    CommandTimeLimits limits_;
    std::map<CommandProcess*, CommandKind> running_;
};

}  // namespace skyvane
