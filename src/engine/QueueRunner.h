// Runs an OperationQueue: starts its head command as a hidden child, and when the child ends
// collects its output, applies the queue's completion rules and tells the owner.
#pragma once

#include <list>
#include <string>
#include <vector>

#include "core/engine/OperationQueue.h"

class wxEvtHandler;

namespace skyvane {

class CommandProcess;

// What the owner of a queue does with finished commands.
class QueueHooks {
public:
    virtual ~QueueHooks() = default;
    // The extra step after certain hotspot commands (sharing or a pause); hotspot queue only.
    virtual void AfterCommand(AfterStep /*step*/) {}
    // A group ended or a command failed.
    virtual void DispatchResult(const std::string& operationId, const std::string& stdoutText,
                                const std::string& stderrText, int exitCode) = 0;
    // The queue has nothing more to start (the clients queue ends its refresh here).
    virtual void QueueDrained() {}
};

class QueueRunner {
public:
    enum class Kind { Hotspot, Clients };

    QueueRunner(Kind kind, wxEvtHandler* parent, QueueHooks& hooks);
    ~QueueRunner();
    QueueRunner(const QueueRunner&) = delete;
    QueueRunner& operator=(const QueueRunner&) = delete;

    // Appends whole groups; a group that does not fit is refused and traced. Returns whether
    // everything was queued.
    bool Enqueue(const std::vector<QueueEntry>& groups);
    // Empties the texts of the command now running.
    void ClearOutput();
    // Starts the head command unless one of this queue is already running.
    void StartNext();
    // Drops every queued entry (a running command still completes).
    void Clear() { queue_.Clear(); }

    bool IsIdle() const { return queue_.IsIdle(); }
    int LastIndex() const { return queue_.LastIndex(); }
    const OperationQueue& Queue() const { return queue_; }
    std::size_t RunningCount() const { return running_.size(); }

    // Program exit: children that end later report to nobody.
    void DisownRunning();

private:
    void OnCommandEnded(CommandProcess* process, int exitCode, const std::string& stdoutBytes,
                        const std::string& stderrBytes);

    Kind kind_;
    wxEvtHandler* parent_;
    QueueHooks& hooks_;
    OperationQueue queue_;
    std::list<CommandProcess*> running_;
};

}  // namespace skyvane
