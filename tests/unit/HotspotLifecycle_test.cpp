// The lifecycle's whole table: every phase against every event.
#include <gtest/gtest.h>

#include <string>

#include "core/hotspot/HotspotLifecycle.h"

namespace skyvane {
namespace {

using P = LifecyclePhase;
using E = LifecycleEvent;

const char* Name(P phase) {
    const char* names[] = {"Idle", "Starting", "Running", "Stopping"};
    return names[static_cast<int>(phase)];
}
const char* Name(E event) {
    const char* names[] = {"StartTaken", "StartRefused", "StartSucceeded", "StartFailed", "StartGroupFailed",
                           "StopTaken",  "StopEnded",    "StopFailed",     "SeenStarted", "SeenStopped"};
    return names[static_cast<int>(event)];
}

constexpr int U = kPresentUnchanged;
constexpr int N = kPresentNone;
constexpr int C = kPresentCreating;
constexpr int S = kPresentStarted;

struct Row {
    P from;
    E event;
    P to;
    int present;
    bool statusMayPresent;
};

// Every phase × every event. A read in a transition (Starting, Stopping) never ends it and never
// redraws the hotspot: the moment of a clients refresh reading "Not started" between the start
// sequence's stop and its second start is (Starting, SeenStopped).
const Row kTable[] = {
    {P::Idle, E::StartTaken, P::Starting, C, false},
    {P::Idle, E::StartRefused, P::Idle, U, true},
    {P::Idle, E::StartSucceeded, P::Running, S, true},
    {P::Idle, E::StartFailed, P::Idle, U, true},
    {P::Idle, E::StartGroupFailed, P::Idle, U, true},
    {P::Idle, E::StopTaken, P::Stopping, U, false},
    {P::Idle, E::StopEnded, P::Idle, N, true},
    {P::Idle, E::StopFailed, P::Idle, U, true},
    {P::Idle, E::SeenStarted, P::Running, S, true},  // started outside the program
    {P::Idle, E::SeenStopped, P::Idle, N, true},

    {P::Starting, E::StartTaken, P::Starting, U, false},  // a second start is not taken
    {P::Starting, E::StartRefused, P::Idle, N, true},
    {P::Starting, E::StartSucceeded, P::Running, S, true},
    {P::Starting, E::StartFailed, P::Idle, N, true},
    {P::Starting, E::StartGroupFailed, P::Idle, U, true},  // the status read behind it decides
    {P::Starting, E::StopTaken, P::Starting, U, false},
    {P::Starting, E::StopEnded, P::Starting, U, false},
    {P::Starting, E::StopFailed, P::Starting, U, false},
    {P::Starting, E::SeenStarted, P::Starting, U, false},  // after the first start
    {P::Starting, E::SeenStopped, P::Starting, U, false},  // before it, or between stop and start

    {P::Running, E::StartTaken, P::Running, U, true},
    {P::Running, E::StartRefused, P::Running, U, true},
    {P::Running, E::StartSucceeded, P::Running, U, true},
    {P::Running, E::StartFailed, P::Running, U, true},
    {P::Running, E::StartGroupFailed, P::Running, U, true},
    {P::Running, E::StopTaken, P::Stopping, U, false},
    {P::Running, E::StopEnded, P::Idle, N, true},
    {P::Running, E::StopFailed, P::Running, U, true},
    {P::Running, E::SeenStarted, P::Running, S, true},
    {P::Running, E::SeenStopped, P::Idle, N, true},  // stopped outside the program

    {P::Stopping, E::StartTaken, P::Stopping, U, false},
    {P::Stopping, E::StartRefused, P::Stopping, U, false},
    {P::Stopping, E::StartSucceeded, P::Stopping, U, false},
    {P::Stopping, E::StartFailed, P::Stopping, U, false},
    {P::Stopping, E::StartGroupFailed, P::Stopping, U, false},
    {P::Stopping, E::StopTaken, P::Stopping, U, false},
    {P::Stopping, E::StopEnded, P::Idle, N, true},
    {P::Stopping, E::StopFailed, P::Running, S, true},
    {P::Stopping, E::SeenStarted, P::Stopping, U, false},  // before the stop went through
    {P::Stopping, E::SeenStopped, P::Stopping, U, false},  // the stop's own reaction presents it
};

TEST(HotspotLifecycle, EveryPhaseAgainstEveryEvent) {
    constexpr int kPhases = 4;
    constexpr int kEvents = 10;
    ASSERT_EQ(std::size(kTable), static_cast<std::size_t>(kPhases * kEvents));
    for (std::size_t i = 0; i < std::size(kTable); ++i) {
        const Row& row = kTable[i];
        // The table is complete and in order: each pair once.
        ASSERT_EQ(static_cast<int>(row.from), static_cast<int>(i) / kEvents);
        ASSERT_EQ(static_cast<int>(row.event), static_cast<int>(i) % kEvents);
        const LifecycleStep step = StepLifecycle(row.from, row.event);
        const std::string where = std::string(Name(row.from)) + " x " + Name(row.event);
        EXPECT_EQ(step.next, row.to) << where << " goes to " << Name(step.next);
        EXPECT_EQ(step.present, row.present) << where;
        EXPECT_EQ(step.statusMayPresent, row.statusMayPresent) << where;
    }
}

TEST(HotspotLifecycle, AnEndStopsWhateverIsNotAtRest) {
    EXPECT_FALSE(MayBeUp(P::Idle));
    EXPECT_TRUE(MayBeUp(P::Starting));
    EXPECT_TRUE(MayBeUp(P::Running));
    EXPECT_TRUE(MayBeUp(P::Stopping));
}

// The moments of a start, as the session feeds them: a status read at any of them leaves the
// start in charge, and only the start's own result ends it.
TEST(HotspotLifecycle, StatusReadsDuringAStartNeverEndIt) {
    P phase = StepLifecycle(P::Idle, E::StartTaken).next;
    for (E read : {E::SeenStopped, E::SeenStarted, E::SeenStopped, E::SeenStarted}) {
        const LifecycleStep step = StepLifecycle(phase, read);
        EXPECT_EQ(step.next, P::Starting) << Name(read);
        EXPECT_FALSE(step.statusMayPresent) << Name(read);
        phase = step.next;
    }
    EXPECT_EQ(StepLifecycle(phase, E::StartSucceeded).next, P::Running);
}

}  // namespace
}  // namespace skyvane
