// Runs an OperationQueue: starts its head command as a hidden child, and when the child ends
// collects its output, applies the queue's completion rules and tells the owner.
//
// The owner's after-step and reaction may pause; each hands back a continuation, and the next
// command starts only when the reaction is through. Until then the queue counts as busy, so an
// entry queued meanwhile waits its turn rather than cutting the pause short.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/engine/OperationQueue.h"

namespace skyvane {

class ProcessLauncher;
class Scheduler;

// What the owner of a queue does with finished commands.
class QueueHooks {
public:
    using Done = std::function<void()>;

    virtual ~QueueHooks() = default;
    // The extra step after certain hotspot commands (sharing or a pause); hotspot queue only.
    virtual void AfterCommand(AfterStep /*step*/, Done next) { next(); }
    // A group ended or a command failed.
    virtual void DispatchResult(const std::string& operationId, const std::string& stdoutText,
                                const std::string& stderrText, int exitCode, Done next) = 0;
    // The queue has nothing more to start (the clients queue ends its refresh here).
    virtual void QueueDrained() {}
};

class QueueRunner {
public:
    enum class Kind { Hotspot, Clients };

    // What a command that could not be started reports on its standard error.
    static constexpr const char* kNotStarted = "The command could not be started.";

    QueueRunner(Kind kind, ProcessLauncher& launcher, Scheduler& scheduler, QueueHooks& hooks);
    ~QueueRunner();
    QueueRunner(const QueueRunner&) = delete;
    QueueRunner& operator=(const QueueRunner&) = delete;

    // Appends whole groups; a group that does not fit is refused and traced. Returns whether
    // everything was queued.
    [[nodiscard]] bool Enqueue(const std::vector<QueueEntry>& groups);
    // Enqueue would take every one of `groups` now.
    bool Fits(const std::vector<QueueEntry>& groups) const { return queue_.Fits(groups); }
    // Starts the head command unless one of this queue is running or being reacted to.
    void StartNext();
    // Drops every queued entry (a running command still completes).
    void Clear() { queue_.Clear(); }

    // A command of this queue is running as a child right now.
    bool CommandRunning() const { return !queue_.IsIdle(); }
    // Nothing running, nothing being reacted to.
    bool IsIdle() const { return queue_.IsIdle() && !reacting_; }
    // Idle, with nothing left to start.
    bool IsDrained() const { return IsIdle() && queue_.LastIndex() <= 0; }
    int LastIndex() const { return queue_.LastIndex(); }
    const OperationQueue& Queue() const { return queue_; }

private:
    void OnCommandEnded(int exitCode, const std::string& stdoutBytes, const std::string& stderrBytes);
    void Continue();

    Kind kind_;
    ProcessLauncher& launcher_;
    Scheduler& scheduler_;
    QueueHooks& hooks_;
    OperationQueue queue_;
    bool reacting_ = false;
    // Continuations check it: a queue destroyed meanwhile is left alone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace skyvane
