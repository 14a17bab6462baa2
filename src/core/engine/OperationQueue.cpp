#include "core/engine/OperationQueue.h"

#include <algorithm>

namespace skyvane {

AfterStep AfterStepFor(const std::string& finishedId, int exitCode, const std::string& stderrText) {
    if (finishedId == op::kFirstStart) {
        return (exitCode == 0 && stderrText.empty()) ? AfterStep::ApplySharing
                                                     : AfterStep::PauseFirstStartFailed;
    }
    if (finishedId == op::kStopBetweenStarts) {
        return AfterStep::PauseStopBetweenStarts;
    }
    return AfterStep::None;
}

int OperationQueue::Enqueue(const std::vector<QueueEntry>& groups) {
    std::size_t groupStart = 0;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (!groups[i].IsMarker()) {
            continue;
        }
        const int groupSize = static_cast<int>(i - groupStart + 1);
        // With 8 entries waiting, a group of two commands and a marker would make 11, so it is
        // refused; groups copied earlier in this call stay.
        if (Count() + groupSize > kCapacity) {
            return static_cast<int>(groups.size() - groupStart);
        }
        for (std::size_t k = groupStart; k <= i; ++k) {
            entries_[static_cast<std::size_t>(++lastIndex_)] = groups[k];
        }
        groupStart = i + 1;
    }
    return static_cast<int>(groups.size() - groupStart);
}

const QueueEntry* OperationQueue::NextToStart() const {
    if (lastIndex_ <= 0 || !IsIdle()) {
        return nullptr;
    }
    const QueueEntry& head = entries_[0];
    if (head.command.empty() || head.IsMarker()) {
        return nullptr;
    }
    return &head;
}

void OperationQueue::MarkStarted() {
    if (!Empty()) {
        currentOperationId_ = entries_[0].operationId;
    }
}

void OperationQueue::RemoveFront(int count) {
    count = std::min(count, Count());
    // Moves the remaining entries down to index 0; the slots behind them keep old contents, which
    // lastIndex_ puts out of use.
    std::move(entries_.begin() + count, entries_.begin() + lastIndex_ + 1, entries_.begin());
    lastIndex_ -= count;
}

Completion OperationQueue::Complete(int exitCode, const std::string& stdoutText,
                                    const std::string& stderrText) {
    Completion result;
    if (!Empty()) {
        result.finishedId = entries_[0].operationId;
    }
    result.failed = exitCode != 0 || !stderrText.empty();

    if (!result.failed) {
        RemoveFront(1);
    } else if (lastIndex_ <= 1) {
        // At most one command and its marker are left, so the whole queue belongs to the failed
        // group.
        Clear();
    } else {
        int markers = 0;
        int firstMarker = -1;
        for (int i = 0; i <= lastIndex_; ++i) {
            if (entries_[static_cast<std::size_t>(i)].IsMarker()) {
                if (markers++ == 0) {
                    firstMarker = i;
                }
            }
        }
        if (markers <= 1) {
            Clear();
        } else {
            // The failed group goes together with its marker, so groupEnded is not set for it.
            // With A, B, END, C, END and A failing, the first marker is at 2, three entries go and
            // C becomes the head.
            RemoveFront(firstMarker + 1);
        }
    }

    if (!Empty() && entries_[0].IsMarker()) {
        result.groupEnded = true;
        result.groupName = entries_[0].command;
        RemoveFront(1);
    }

    // Makes the queue idle again, so NextToStart can offer the next group's command.
    currentOperationId_.clear();
    lastStdout_ = stdoutText;
    lastStderr_ = stderrText;

    result.reactionDue = result.groupEnded || result.failed;
    result.reportId = result.groupEnded ? result.groupName : result.finishedId;
    return result;
}

std::vector<QueueEntry> OperationQueue::Entries() const {
    return {entries_.begin(), entries_.begin() + Count()};
}

}  // namespace skyvane
