// The hotspot's lifecycle at the moments where answers cross: status reads landing in the middle
// of a start, and the ends that follow them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Ending.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using test::FakeView;

class LifecycleFlow : public test::FlowTest {
protected:
    void SetUp() override { Boot(L"Cycle-Net"); }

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

// A box is modal, and its loop goes on handling ticks: no restart may come in behind it, and the
// same box is never put up a second time while it is open.
TEST_F(LifecycleFlow, NoRestartWhileAMessageBoxIsOpen) {
    session->State().options.autoRestart = true;
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    ASSERT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Running);
    // The adapter becomes unusable, and the hotspot stops by itself.
    ASSERT_EQ(
        host.Ctl({"fail", "start hostednetwork", "--stdout",
                  "The hosted network couldn't be started.\nThe group or resource is not in the correct "
                  "state to perform the requested operation.",
                  "--exit", "1"})
            .exitCode,
        0);
    ASSERT_EQ(host.Exec("cmd /d /c netsh wlan stop hostednetwork").exitCode, 0);
    RefreshClientsNow();
    ASSERT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Idle);

    long startsWhileOpen = -1;
    std::size_t boxesWhileOpen = 0;
    std::vector<std::wstring> shownWhileOpen;
    view.whileBoxOpen = [&] {
        view.whileBoxOpen = nullptr;
        const long before = Launches("mode=allow");
        const std::size_t messages = view.messages.size();
        for (int i = 0; i < 40; ++i) {
            session->MonitorTick();
            clock.Advance(1000);
        }
        startsWhileOpen = Launches("mode=allow") - before;
        boxesWhileOpen = view.boxes.size();
        for (std::size_t m = messages; m < view.messages.size(); ++m) {
            shownWhileOpen.push_back(view.messages[m].text);
        }
    };
    for (int i = 0; i < 40 && view.boxes.empty(); ++i) {
        session->MonitorTick();
        clock.Advance(1000);
    }
    ASSERT_EQ(view.boxes.size(), 1u) << "the restart never met the unusable adapter";
    EXPECT_EQ(startsWhileOpen, 0) << "a restart ran while the box was open";
    EXPECT_EQ(boxesWhileOpen, 1u);
    EXPECT_TRUE(shownWhileOpen.empty()) << "a start was tried behind the box: " << shownWhileOpen.size();
    const std::wstring notCreated = session->Display().Text(text_entry::kHotspotNotCreated);
    EXPECT_TRUE(std::none_of(view.messages.begin(), view.messages.end(),
                             [&](const FakeView::Message& m) { return m.text == notCreated; }));
}

}  // namespace
}  // namespace skyvane
