/*
 * Drives the operation queue by hand, without starting a process: entries go in as groups closed
 * by a marker, the head is asked for with NextToStart, flagged with MarkStarted and finished with
 * Complete, whose result says which reaction is due. The tests pin down that a group reports once,
 * under its marker's id when all its commands succeed and under the failing command's id
 * otherwise. They also cover refusal of groups that do not fit, heads that cannot start, and the
 * extra step chosen after certain operations.
 */
#include "core/engine/OperationQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skyvane {
namespace {

// Nine entries in three groups of five, two and two. An ordinary entry is a command and its id; a
// marker has kGroupMarkerId as its id and, in the command's place, the id reported when the group
// succeeds.
std::vector<QueueEntry> CreateAndStartGroups() {
    return {
        {"cmd /c netsh wlan set hostednetwork mode=allow ssid=\"a\" key=\"12345678\"", op::kCreate},
        {"cmd /c netsh wlan start hostednetwork", op::kFirstStart},
        {"cmd /c netsh wlan stop hostednetwork", op::kStopBetweenStarts},
        {"cmd /c netsh wlan start hostednetwork", op::kSecondStart},
        {op::kCreateAndStart, kGroupMarkerId},
        {"cmd /c netsh wlan show hostednetwork", op::kStatus},
        {op::kStatus, kGroupMarkerId},
        {"netsh wlan show hostednetwork setting=security", op::kSecurity},
        {op::kSecurity, kGroupMarkerId},
    };
}

// Both parts decide success: exit code 0 with text on standard error is still a failure.
struct Outcome {
    int exitCode;
    std::string stderrText;
};

// Runs the queue to the end, the way the runner does: start the head, complete it with the
// outcome given for its id (success when none), collect the reactions.
std::vector<std::string> Drain(OperationQueue& queue,
                               const std::vector<std::pair<std::string, Outcome>>& outcomes = {}) {
    std::vector<std::string> reactions;
    // Ends on an empty queue but also on a head that cannot start, so a test that needs the queue
    // used up has to check Empty itself.
    while (const QueueEntry* head = queue.NextToStart()) {
        Outcome outcome{0, ""};
        // Outcomes are matched by id, not by position, so each entry with that id gets the same
        // one; if an id is listed twice, the later pair wins.
        for (const auto& [id, result] : outcomes) {
            if (id == head->operationId) {
                outcome = result;
            }
        }
        queue.MarkStarted();
        const Completion done = queue.Complete(outcome.exitCode, "out\n", outcome.stderrText);
        if (done.reactionDue) {
            reactions.push_back(done.reportId);
        }
    }
    return reactions;
}

// Six commands run but three reactions come out, because a successful command in a group stays
// silent until its marker is reached.
TEST(OperationQueue, CreateAndStartAllSucceedingReportsEachGroupOnce) {
    OperationQueue queue;
    ASSERT_EQ(queue.Enqueue(CreateAndStartGroups()), 0);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{op::kCreateAndStart, op::kStatus, op::kSecurity}));
    EXPECT_TRUE(queue.Empty());
}

// The reaction carries kCreate, the command that failed, and not kCreateAndStart: the marker is
// dropped with the other three commands of its group.
TEST(OperationQueue, FailedCreateDropsItsGroupAndTheOthersStillRun) {
    OperationQueue queue;
    queue.Enqueue(CreateAndStartGroups());
    EXPECT_EQ(Drain(queue, {{op::kCreate, {1, ""}}}),
              (std::vector<std::string>{op::kCreate, op::kStatus, op::kSecurity}));
}

// Written out instead of using Drain because the ids started matter too. The first start fails, so
// the stop, the second start and the marker are dropped, and the next head is the status command
// of the second group.
TEST(OperationQueue, FailureInTheMiddleOfAGroupDropsTheRestOfIt) {
    OperationQueue queue;
    queue.Enqueue(CreateAndStartGroups());
    std::vector<std::string> started;
    std::vector<std::string> reactions;
    while (const QueueEntry* head = queue.NextToStart()) {
        started.push_back(head->operationId);
        queue.MarkStarted();
        // The id is read before Complete, which takes the entry off the queue.
        const bool fail = head->operationId == op::kFirstStart;
        const Completion done = queue.Complete(fail ? 1 : 0, "", "");
        if (done.reactionDue) {
            reactions.push_back(done.reportId);
        }
    }
    EXPECT_EQ(started, (std::vector<std::string>{op::kCreate, op::kFirstStart, op::kStatus, op::kSecurity}));
    EXPECT_EQ(reactions, (std::vector<std::string>{op::kFirstStart, op::kStatus, op::kSecurity}));
}

// A group may hold commands with different ids. The first one fails with exit code 2, which takes
// the drivers command and the marker with it, so no entry is left of the three.
TEST(OperationQueue, FailureOfTheOnlyGroupEmptiesTheQueue) {
    OperationQueue queue;
    queue.Enqueue({{"cmd /c net start wlansvc", op::kServiceStart},
                   {"cmd /c netsh wlan show drivers", op::kDrivers},
                   {op::kDrivers, kGroupMarkerId}});
    queue.MarkStarted();
    const Completion done = queue.Complete(2, "", "");
    EXPECT_TRUE(done.failed);
    EXPECT_TRUE(done.reactionDue);
    EXPECT_EQ(done.reportId, op::kServiceStart);
    EXPECT_TRUE(queue.Empty());
}

TEST(OperationQueue, SuccessWithTextOnStandardErrorCountsAsFailure) {
    OperationQueue queue;
    queue.Enqueue({{"cmd /c netsh wlan show hostednetwork", op::kStatus}, {op::kStatus, kGroupMarkerId}});
    queue.MarkStarted();
    const Completion done = queue.Complete(0, "Status : Started\n", "warning: something\n");
    EXPECT_TRUE(done.failed);
    EXPECT_EQ(done.reportId, op::kStatus);
    // The command and its marker share the id kStatus here, so reportId alone cannot tell a
    // failure from a finished group; groupEnded does, and it stays false when the group was cut
    // short.
    EXPECT_FALSE(done.groupEnded);
    // The text is still readable after Complete, although the entry it belongs to is gone.
    EXPECT_EQ(queue.LastStderr(), "warning: something\n");
}

TEST(OperationQueue, SuccessInTheMiddleOfAGroupCausesNoReaction) {
    OperationQueue queue;
    queue.Enqueue(CreateAndStartGroups());
    queue.MarkStarted();
    const Completion done = queue.Complete(0, "", "");
    EXPECT_FALSE(done.reactionDue);
    // finishedId names the completed command even when no reaction is due, and the next entry has
    // moved up to index 0.
    EXPECT_EQ(done.finishedId, op::kCreate);
    EXPECT_EQ(queue.At(0).operationId, op::kFirstStart);
}

// NextToStart only answers null once MarkStarted was called, so the caller must flag the head
// before it asks again.
TEST(OperationQueue, NothingStartsWhileTheHeadRuns) {
    OperationQueue queue;
    queue.Enqueue(CreateAndStartGroups());
    ASSERT_NE(queue.NextToStart(), nullptr);
    queue.MarkStarted();
    EXPECT_EQ(queue.CurrentOperationId(), op::kCreate);
    EXPECT_EQ(queue.NextToStart(), nullptr);
    queue.Complete(0, "", "");
    // Idle means that no command is running, not that the queue is empty: eight of the nine
    // entries are still waiting.
    EXPECT_TRUE(queue.IsIdle());
    EXPECT_NE(queue.NextToStart(), nullptr);
}

// Neither head is skipped or removed: NextToStart returns null and the entries stay, one in the
// first case and two in the second.
TEST(OperationQueue, HeadsThatCannotStart) {
    struct Case {
        const char* name;
        std::vector<QueueEntry> entries;
    };
    const std::vector<Case> cases = {
        {"a lone marker", {{op::kDrivers, kGroupMarkerId}}},
        {"an empty command", {{"", op::kDrivers}, {op::kDrivers, kGroupMarkerId}}},
    };
    for (const Case& c : cases) {
        OperationQueue queue;
        queue.Enqueue(c.entries);
        EXPECT_EQ(queue.NextToStart(), nullptr) << c.name;
        EXPECT_EQ(queue.Count(), static_cast<int>(c.entries.size())) << c.name;
    }
}

// Enqueue returns the number of entries refused. Six are in the queue and five more would make
// eleven, over the capacity of ten; the two-entry groups behind would fit, but are refused with
// it, so later groups never run without the earlier one.
TEST(OperationQueue, AGroupThatDoesNotFitIsRefusedWholeWithTheGroupsAfterIt) {
    OperationQueue queue;
    const std::vector<QueueEntry> inspection = {
        {"cmd /c netsh wlan show drivers", op::kDrivers},
        {op::kDrivers, kGroupMarkerId},
        {"cmd /c netsh wlan show hostednetwork", op::kStatus},
        {op::kStatus, kGroupMarkerId},
        {"netsh wlan show hostednetwork setting=security", op::kSecurity},
        {op::kSecurity, kGroupMarkerId},
    };
    ASSERT_EQ(queue.Enqueue(inspection), 0);
    const std::vector<QueueEntry> before = queue.Entries();
    // Create-and-start is five entries and fits nowhere in the four left: all nine are refused.
    EXPECT_EQ(queue.Enqueue(CreateAndStartGroups()), 9);
    EXPECT_EQ(queue.Entries(), before);
    // A two-entry group still fits twice, then the queue is full.
    EXPECT_EQ(queue.Enqueue({{"cmd /c a", "A"},
                             {"A", kGroupMarkerId},
                             {"cmd /c b", "B"},
                             {"B", kGroupMarkerId},
                             {"cmd /c c", "C"},
                             {"C", kGroupMarkerId}}),
              2);
    EXPECT_EQ(queue.Count(), OperationQueue::kCapacity);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{op::kDrivers, op::kStatus, op::kSecurity, "A", "B"}));
}

// The closed group A is kept and the single entry of B is refused, which gives 1 refused and 2
// queued. Without a marker, B would have no reaction on success.
TEST(OperationQueue, EntriesWithoutAClosingMarkerAreRefused) {
    OperationQueue queue;
    EXPECT_EQ(queue.Enqueue({{"cmd /c a", "A"}, {"A", kGroupMarkerId}, {"cmd /c b", "B"}}), 1);
    EXPECT_EQ(queue.Count(), 2);
}

// The first start is judged as the queue judges it, by exit code and by standard error, and
// sharing is applied only after a success. The stop between the starts gets its pause even when it
// failed, and the second start needs no step.
TEST(OperationQueue, AfterSteps) {
    EXPECT_EQ(AfterStepFor(op::kFirstStart, 0, ""), AfterStep::ApplySharing);
    EXPECT_EQ(AfterStepFor(op::kFirstStart, 1, ""), AfterStep::PauseFirstStartFailed);
    EXPECT_EQ(AfterStepFor(op::kFirstStart, 0, "warning\n"), AfterStep::PauseFirstStartFailed);
    EXPECT_EQ(AfterStepFor(op::kStopBetweenStarts, 1, "x\n"), AfterStep::PauseStopBetweenStarts);
    EXPECT_EQ(AfterStepFor(op::kSecondStart, 0, ""), AfterStep::None);
}

}  // namespace
}  // namespace skyvane
