// The real launcher: one CommandProcess per child.
#pragma once

#include <memory>
#include <set>

#include "engine/ProcessLauncher.h"

namespace skyvane {

class CommandProcess;
class Scheduler;

class ChildProcessLauncher : public ProcessLauncher {
public:
    explicit ChildProcessLauncher(Scheduler& scheduler);
    // Children still running end later and report to nobody.
    ~ChildProcessLauncher() override;
    ChildProcessLauncher(const ChildProcessLauncher&) = delete;
    ChildProcessLauncher& operator=(const ChildProcessLauncher&) = delete;

    bool Launch(const std::string& commandLine, EndHandler onEnd) override;

    std::size_t Running() const { return running_.size(); }

private:
    void Ended(CommandProcess* process, EndHandler onEnd, int exitCode, std::string out, std::string err);

    Scheduler& scheduler_;
    std::set<CommandProcess*> running_;
};

}  // namespace skyvane
