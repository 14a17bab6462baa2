// The queue of tagged command lines that the program runs one at a time.
//
// Entries come in groups: one or more commands followed by a marker whose operation id is
// kGroupMarkerId and whose command is the group name (the names are in OperationNames.h). The head
// entry is the one that runs. When it ends, a success removes it; a failure (non-zero exit code or
// anything on standard error) removes the rest of its group too. A reaction is due when a group
// ends or a command fails.
//
// This is the pure state machine; engine/QueueRunner starts the processes.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/engine/OperationNames.h"

namespace skyvane {

struct QueueEntry {
    std::string command;      // command line (system code page), or the group name in a marker
    std::string operationId;  // e.g. op::kStatus, or kGroupMarkerId in a marker

    bool IsMarker() const { return operationId == kGroupMarkerId; }
    bool operator==(const QueueEntry& other) const {
        return command == other.command && operationId == other.operationId;
    }
};

// What the end of the running command means for the program.
struct Completion {
    std::string finishedId;  // the operation id of the command that ended
    bool failed = false;
    bool groupEnded = false;
    std::string groupName;     // set when groupEnded
    bool reactionDue = false;  // a group ended or the command failed
    std::string reportId;      // the group name when the group ended, else finishedId
};

// Extra work the hotspot queue does after certain commands, before reacting. The pauses' lengths
// are the steps' (core/hotspot/HotspotSteps.h).
enum class AfterStep {
    None,
    ApplySharing,            // the first start succeeded: switch sharing on now
    PauseFirstStartFailed,   // the first start failed: give the adapter a moment
    PauseStopBetweenStarts,  // the hosted network was stopped inside create-and-start
};
AfterStep AfterStepFor(const std::string& finishedId, int exitCode, const std::string& stderrText);

class OperationQueue {
public:
    static constexpr int kCapacity = 10;

    // Appends whole groups (each run of commands ending with its marker). A group that does not
    // fit in the remaining room is refused together with every group after it, so the queue never
    // holds half a group and never overflows. Entries after the last marker form no group and
    // are refused as well. Returns the number of entries refused (0 when all fit).
    int Enqueue(const std::vector<QueueEntry>& groups);
    // Every one of `groups` would be taken now: for a flow that must be queued whole or not at all.
    bool Fits(const std::vector<QueueEntry>& groups) const {
        return Count() + static_cast<int>(groups.size()) <= kCapacity;
    }

    // The head entry when it may be started now: at least two entries (a command and its
    // marker), a non-empty command that is not a marker, and nothing of this queue running.
    const QueueEntry* NextToStart() const;
    // The head has been started.
    void MarkStarted();

    // The running command ended. Applies the removal and group-end rules and tells what follows.
    Completion Complete(int exitCode, const std::string& stdoutText, const std::string& stderrText);

    void Clear() { lastIndex_ = -1; }

    int LastIndex() const { return lastIndex_; }
    int Count() const { return lastIndex_ + 1; }
    bool Empty() const { return lastIndex_ < 0; }
    const QueueEntry& At(int index) const { return entries_.at(static_cast<std::size_t>(index)); }
    std::vector<QueueEntry> Entries() const;

    bool IsIdle() const { return currentOperationId_.empty(); }
    const std::string& CurrentOperationId() const { return currentOperationId_; }
    const std::string& LastStdout() const { return lastStdout_; }
    const std::string& LastStderr() const { return lastStderr_; }

private:
    void RemoveFront(int count);

    std::array<QueueEntry, kCapacity> entries_{};
    int lastIndex_ = -1;
    std::string currentOperationId_;
    std::string lastStdout_;
    std::string lastStderr_;
};

}  // namespace skyvane
