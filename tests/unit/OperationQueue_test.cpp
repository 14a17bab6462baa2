#include "core/engine/OperationQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skyvane {
namespace {

std::vector<QueueEntry> CreateAndStartGroups() {
    return {
        {"cmd /c netsh wlan set hostednetwork mode=allow ssid=\"a\" key=\"12345678\"", "CREATE_WIFI"},
        {"cmd /c netsh wlan start hostednetwork", "START_WIFI_1"},
        {"cmd /c netsh wlan stop hostednetwork", "STOP_WIFI"},
        {"cmd /c netsh wlan start hostednetwork", "START_WIFI_2"},
        {"CREATE_AND_START", kGroupMarkerId},
        {"cmd /c netsh wlan show hostednetwork", "WLAN_STATUS"},
        {"WLAN_STATUS", kGroupMarkerId},
        {"netsh wlan show hostednetwork setting=security", "WLAN_SECURITY"},
        {"WLAN_SECURITY", kGroupMarkerId},
    };
}

struct Outcome {
    int exitCode;
    std::string stderrText;
};

// Runs the queue to the end, the way the runner does: start the head, complete it with the
// outcome given for its id (success when none), collect the reactions.
std::vector<std::string> Drain(OperationQueue& queue,
                               const std::vector<std::pair<std::string, Outcome>>& outcomes = {}) {
    std::vector<std::string> reactions;
    while (const QueueEntry* head = queue.NextToStart()) {
        Outcome outcome{0, ""};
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

TEST(OperationQueue, CreateAndStartAllSucceedingReportsEachGroupOnce) {
    OperationQueue queue;
    ASSERT_EQ(queue.Enqueue(CreateAndStartGroups()), 0);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"CREATE_AND_START", "WLAN_STATUS", "WLAN_SECURITY"}));
    EXPECT_TRUE(queue.Empty());
}

TEST(OperationQueue, FailedCreateDropsItsGroupAndTheOthersStillRun) {
    OperationQueue queue;
    queue.Enqueue(CreateAndStartGroups());
    EXPECT_EQ(Drain(queue, {{"CREATE_WIFI", {1, ""}}}),
              (std::vector<std::string>{"CREATE_WIFI", "WLAN_STATUS", "WLAN_SECURITY"}));
}

TEST(OperationQueue, FailureInTheMiddleOfAGroupDropsTheRestOfIt) {
    OperationQueue queue;
    queue.Enqueue(CreateAndStartGroups());
    std::vector<std::string> started;
    std::vector<std::string> reactions;
    while (const QueueEntry* head = queue.NextToStart()) {
        started.push_back(head->operationId);
        queue.MarkStarted();
        const bool fail = head->operationId == "START_WIFI_1";
        const Completion done = queue.Complete(fail ? 1 : 0, "", "");
        if (done.reactionDue) {
            reactions.push_back(done.reportId);
        }
    }
    EXPECT_EQ(started, (std::vector<std::string>{"CREATE_WIFI", "START_WIFI_1", "WLAN_STATUS", "WLAN_SECURITY"}));
    EXPECT_EQ(reactions, (std::vector<std::string>{"START_WIFI_1", "WLAN_STATUS", "WLAN_SECURITY"}));
}

TEST(OperationQueue, FailureOfTheOnlyGroupEmptiesTheQueue) {
    OperationQueue queue;
    queue.Enqueue({{"cmd /c net start wlansvc", "WLAN_SVC_START"},
                   {"cmd /c netsh wlan show drivers", "WLAN_INFO"},
                   {"WLAN_INFO", kGroupMarkerId}});
    queue.MarkStarted();
    const Completion done = queue.Complete(2, "", "");
    EXPECT_TRUE(done.failed);
    EXPECT_TRUE(done.reactionDue);
    EXPECT_EQ(done.reportId, "WLAN_SVC_START");
    EXPECT_TRUE(queue.Empty());
}

TEST(OperationQueue, SuccessWithTextOnStandardErrorCountsAsFailure) {
    OperationQueue queue;
    queue.Enqueue({{"cmd /c netsh wlan show hostednetwork", "WLAN_STATUS"}, {"WLAN_STATUS", kGroupMarkerId}});
    queue.MarkStarted();
    const Completion done = queue.Complete(0, "Status : Started\n", "warning: something\n");
    EXPECT_TRUE(done.failed);
    EXPECT_EQ(done.reportId, "WLAN_STATUS");
    EXPECT_FALSE(done.groupEnded);
    EXPECT_EQ(queue.LastStderr(), "warning: something\n");
}

TEST(OperationQueue, SuccessInTheMiddleOfAGroupCausesNoReaction) {
    OperationQueue queue;
    queue.Enqueue(CreateAndStartGroups());
    queue.MarkStarted();
    const Completion done = queue.Complete(0, "", "");
    EXPECT_FALSE(done.reactionDue);
    EXPECT_EQ(done.finishedId, "CREATE_WIFI");
    EXPECT_EQ(queue.At(0).operationId, "START_WIFI_1");
}

TEST(OperationQueue, NothingStartsWhileTheHeadRuns) {
    OperationQueue queue;
    queue.Enqueue(CreateAndStartGroups());
    ASSERT_NE(queue.NextToStart(), nullptr);
    queue.MarkStarted();
    EXPECT_EQ(queue.CurrentOperationId(), "CREATE_WIFI");
    EXPECT_EQ(queue.NextToStart(), nullptr);
    queue.Complete(0, "", "");
    EXPECT_TRUE(queue.IsIdle());
    EXPECT_NE(queue.NextToStart(), nullptr);
}

TEST(OperationQueue, HeadsThatCannotStart) {
    struct Case {
        const char* name;
        std::vector<QueueEntry> entries;
    };
    const std::vector<Case> cases = {
        {"a lone marker", {{"WLAN_INFO", kGroupMarkerId}}},
        {"an empty command", {{"", "WLAN_INFO"}, {"WLAN_INFO", kGroupMarkerId}}},
    };
    for (const Case& c : cases) {
        OperationQueue queue;
        queue.Enqueue(c.entries);
        EXPECT_EQ(queue.NextToStart(), nullptr) << c.name;
        EXPECT_EQ(queue.Count(), static_cast<int>(c.entries.size())) << c.name;
    }
}

TEST(OperationQueue, AGroupThatDoesNotFitIsRefusedWholeWithTheGroupsAfterIt) {
    OperationQueue queue;
    const std::vector<QueueEntry> inspection = {
        {"cmd /c netsh wlan show drivers", "WLAN_INFO"}, {"WLAN_INFO", kGroupMarkerId},
        {"cmd /c netsh wlan show hostednetwork", "WLAN_STATUS"}, {"WLAN_STATUS", kGroupMarkerId},
        {"netsh wlan show hostednetwork setting=security", "WLAN_SECURITY"}, {"WLAN_SECURITY", kGroupMarkerId},
    };
    ASSERT_EQ(queue.Enqueue(inspection), 0);
    const std::vector<QueueEntry> before = queue.Entries();
    // Create-and-start is five entries and fits nowhere in the four left: all nine are refused.
    EXPECT_EQ(queue.Enqueue(CreateAndStartGroups()), 9);
    EXPECT_EQ(queue.Entries(), before);
    // A two-entry group still fits twice, then the queue is full.
    EXPECT_EQ(queue.Enqueue({{"cmd /c a", "A"}, {"A", kGroupMarkerId}, {"cmd /c b", "B"}, {"B", kGroupMarkerId},
                             {"cmd /c c", "C"}, {"C", kGroupMarkerId}}),
              2);
    EXPECT_EQ(queue.Count(), OperationQueue::kCapacity);
    EXPECT_EQ(Drain(queue), (std::vector<std::string>{"WLAN_INFO", "WLAN_STATUS", "WLAN_SECURITY", "A", "B"}));
}

TEST(OperationQueue, EntriesWithoutAClosingMarkerAreRefused) {
    OperationQueue queue;
    EXPECT_EQ(queue.Enqueue({{"cmd /c a", "A"}, {"A", kGroupMarkerId}, {"cmd /c b", "B"}}), 1);
    EXPECT_EQ(queue.Count(), 2);
}

TEST(OperationQueue, AfterSteps) {
    EXPECT_EQ(AfterStepFor("START_WIFI_1", 0, ""), AfterStep::ApplySharing);
    EXPECT_EQ(AfterStepFor("START_WIFI_1", 1, ""), AfterStep::Pause400);
    EXPECT_EQ(AfterStepFor("START_WIFI_1", 0, "warning\n"), AfterStep::Pause400);
    EXPECT_EQ(AfterStepFor("STOP_WIFI", 1, "x\n"), AfterStep::Pause1000);
    EXPECT_EQ(AfterStepFor("START_WIFI_2", 0, ""), AfterStep::None);
}

}  // namespace
}  // namespace skyvane
