// The hotspot's lifecycle at the moments where answers cross: status reads landing in the middle
// of a start, and the ends that follow them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/app/Ending.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using test::FakeView;

class LifecycleFlow : public testing::Test {
protected:
    void SetUp() override {
        session = test::BootSession(view, clock, {&clock, &launcher, &runner});
        test::TypeInputs(*session, view, L"Cycle-Net", L"12345678");
    }

    bool Started() const { return host.StateJson()["hostednetwork"]["started"] == true; }
    long Launches(const std::string& fragment) const {
        return std::count_if(launcher.launched.begin(), launcher.launched.end(), [&](const auto& l) {
            return l.commandLine.find(fragment) != std::string::npos;
        });
    }
    // Runs the clock until `done` holds (or nothing is left to run).
    template <typename Done>
    void RunUntil(Done done) {
        while (!done() && clock.RunNext(1LL << 60)) {
        }
        ASSERT_TRUE(done());
    }
    // A clients refresh read by the session in full, from the moment it is asked for.
    void RefreshClientsNow() {
        session->Clients().LoadClients();
        ASSERT_TRUE(session->Clients().ClientsRefreshRunning());
        RunUntil([&] { return !session->Clients().ClientsRefreshRunning(); });
    }

    test::SimHost host;
    test::ManualScheduler clock;
    test::SimhostLauncher launcher{clock};
    test::SimhostHiddenRunner runner{clock};
    FakeView view;
    std::unique_ptr<HotspotSession> session;
};

TEST_F(LifecycleFlow, AReadOfNotStartedBetweenTheSequencesStopAndSecondStartLeavesTheStartInCharge) {
    session->Hotspot().StartStopClicked();
    RunUntil([&] { return Launches("stop hostednetwork") == 1; });
    ASSERT_FALSE(Started()) << "the sequence's stop has run";
    RefreshClientsNow();
    ASSERT_EQ(Launches("start hostednetwork"), 1) << "the read came after the second start";

    const HotspotPresentation& state = session->State().presentation;
    EXPECT_EQ(state.lifecycle, LifecyclePhase::Starting);
    EXPECT_EQ(state.hotspotState, kHotspotCreating);
    EXPECT_FALSE(view.ControlEnabled(Control::Ssid)) << "the inputs came back in the middle of the start";
    EXPECT_FALSE(view.ControlEnabled(Control::Password));
    EXPECT_FALSE(view.ControlEnabled(Control::InternetSource));

    // The start goes on to its end, and the window shows it running.
    clock.RunAll();
    EXPECT_TRUE(Started());
    EXPECT_EQ(state.lifecycle, LifecyclePhase::Running);
    EXPECT_EQ(state.hotspotState, kHotspotStarted);
}

TEST_F(LifecycleFlow, AnEndAfterSuchAReadStillStopsTheStart) {
    session->Hotspot().StartStopClicked();
    RunUntil([&] { return Launches("stop hostednetwork") == 1; });
    RefreshClientsNow();
    ASSERT_EQ(Launches("start hostednetwork"), 1);
    const EndingPlan plan = session->PlanEnd(Ending::Signal, true);
    EXPECT_TRUE(plan.stopHotspot) << "the end saw nothing running";
    ASSERT_TRUE(session->ExitCleanup(Ending::Signal, plan));
    clock.RunAll();
    EXPECT_FALSE(Started()) << "the start outlived the program";
}

TEST_F(LifecycleFlow, AReadBeforeTheFirstStartLeavesTheStartInCharge) {
    session->Hotspot().StartStopClicked();
    RunUntil([&] { return Launches("mode=allow") == 1; });
    RefreshClientsNow();
    EXPECT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Starting);
    EXPECT_FALSE(view.ControlEnabled(Control::Ssid));
    clock.RunAll();
    EXPECT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Running);
}

TEST_F(LifecycleFlow, OutsideTheTransitionsAReadStillFollowsTheMachine) {
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    ASSERT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Running);
    // Stopped by someone else: the next read ends the running state.
    ASSERT_EQ(host.Exec("cmd /d /c netsh wlan stop hostednetwork").exitCode, 0);
    RefreshClientsNow();
    EXPECT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Idle);
    EXPECT_EQ(session->State().presentation.hotspotState, kHotspotNone);
    EXPECT_TRUE(view.ControlEnabled(Control::Ssid));
    // Started by someone else: the next read shows it.
    ASSERT_EQ(host.Exec("cmd /d /c netsh wlan start hostednetwork").exitCode, 0);
    RefreshClientsNow();
    EXPECT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Running);
}

}  // namespace
}  // namespace skyvane
