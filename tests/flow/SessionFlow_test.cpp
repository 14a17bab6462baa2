// Starting, stopping, inspecting, refreshing clients and restarting, through the session alone:
// what reaches the simulated host, in which order, with how much (virtual) time between.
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

class SessionFlow : public test::FlowTest {
protected:
    void SetUp() override {
        view.options[OptionBox::AutoRestart] = true;
        Boot(L"Flow-Net");
    }

    void Click() { session->Hotspot().StartStopClicked(); }
    // One monitor tick, then a second of virtual time.
    void Tick() {
        session->MonitorTick();
        clock.Advance(1000);
    }
    // The time of the first launch of a command line containing `fragment` at or after `from`.
    long long LaunchTime(const std::string& fragment, std::size_t from = 0) const {
        for (std::size_t i = from; i < launcher.launched.size(); ++i) {
            if (launcher.launched[i].commandLine.find(fragment) != std::string::npos) {
                return launcher.launched[i].at;
            }
        }
        return -1;
    }
    int Count(const std::string& fragment) const {
        const std::vector<std::string> log = host.LoggedCommands();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }
    std::vector<std::string> LogSince(std::size_t from) const {
        const std::vector<std::string> log = host.LoggedCommands();
        return {log.begin() + static_cast<long>(std::min(from, log.size())), log.end()};
    }
};

TEST_F(SessionFlow, TheFirstInspectionApprovesTheAdapter) {
    EXPECT_TRUE(session->State().adapterApproved);
    EXPECT_TRUE(view.ControlEnabled(Control::Ssid));
    EXPECT_EQ(view.LastMessage(), session->Display().Text(text_entry::kReadyToManage));
    // Each status query is followed by its pause before the next command starts.
    EXPECT_GE(LaunchTime("setting=security") - LaunchTime("show hostednetwork"), 900);
}

TEST_F(SessionFlow, StartWithSharingThenStopRunsTheWorkedSequenceWithItsPauses) {
    view.selection = 0;  // the best internet connection
    const std::size_t before = host.LoggedCommands().size();
    const std::size_t launchedBefore = launcher.launched.size();
    Click();
    clock.RunAll();
    ASSERT_TRUE(Started());
    EXPECT_EQ(State().hotspotState, kHotspotStarted);
    EXPECT_FALSE(State().operationInProgress);
    EXPECT_EQ(host.StateJson()["sharing"]["Ethernet"], "public");
    const std::vector<std::string> started = LogSince(before);
    const std::vector<std::string> expected = {
        "netsh interface ip delete arpcache name=\"Local Area Connection* 12\"",
        "cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"Flow-Net\" key=\"12345678\"",
        "cmd /d /c netsh wlan start hostednetwork",
    };
    ASSERT_GE(started.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(started.begin(), started.begin() + 3), expected);
    EXPECT_EQ(Count("ics.vbs"), 1);
    // The click's pause, then the 1000 ms after the stop inside create-and-start.
    EXPECT_GE(LaunchTime("set hostednetwork", launchedBefore), 500);
    const long long stopAt = LaunchTime("stop hostednetwork", launchedBefore);
    EXPECT_GE(LaunchTime("start hostednetwork", launchedBefore + 3) - stopAt, 1000);

    const std::size_t beforeStop = host.LoggedCommands().size();
    session->MonitorTick();  // labels the button "Stop Wi-Fi"
    Click();
    clock.RunAll();
    EXPECT_FALSE(Started());
    EXPECT_EQ(State().hotspotState, kHotspotNone);
    EXPECT_TRUE(State().stoppedByUser);
    const std::vector<std::string> stopped = LogSince(beforeStop);
    ASSERT_FALSE(stopped.empty());
    EXPECT_EQ(stopped.front(), "cmd /d /c netsh wlan stop hostednetwork");
}

TEST_F(SessionFlow, ASecondClickWhileTheFirstWaitsStartsNothingMore) {
    view.selection = static_cast<int>(view.items.size()) - 1;  // without internet
    Click();
    clock.Advance(200);
    Click();
    session->MonitorTick();
    clock.RunAll();
    EXPECT_EQ(Count("set hostednetwork mode=allow"), 1);
    EXPECT_TRUE(Started());
}

TEST_F(SessionFlow, TypingDuringTheSharingStepStartsWhatWasCheckedAndNeverSticks) {
    // Sharing left on Ethernet by an earlier run: the start switches it off first, and the user
    // types while that script runs.
    session->SharingState().Restore(L"VirtualBox Host-Only Network");
    view.selection = 0;
    runner.duringWait = [&] { view.name = L"typed meanwhile \""; };
    Click();
    clock.RunAll();
    runner.duringWait = nullptr;
    EXPECT_TRUE(Started());
    EXPECT_EQ(host.StateJson()["hostednetwork"]["ssid"], "Flow-Net");
    EXPECT_FALSE(State().operationInProgress);
    EXPECT_EQ(State().hotspotState, kHotspotStarted);
}

TEST_F(SessionFlow, ARefusedStartEndsItsFlowLikeAFailedCreate) {
    // Fill the hotspot queue so the nine entries cannot fit: the start is refused whole, with
    // its reason.
    ASSERT_TRUE(session->MainQueue().Enqueue({{"cmd /d /c netsh wlan show drivers", "A"},
                                              {"cmd /d /c netsh wlan show drivers", "B"},
                                              {"A", kGroupMarkerId}}));
    view.selection = 0;
    Click();
    clock.Advance(500);
    EXPECT_FALSE(State().operationInProgress);
    EXPECT_EQ(State().hotspotState, kHotspotNone);
    EXPECT_EQ(view.LastMessage(), session->Display().Text(text_entry::kStartWhileBusy));
    EXPECT_TRUE(view.ControlEnabled(Control::Ssid));
    EXPECT_EQ(Count("set hostednetwork mode=allow"), 0);
}

TEST_F(SessionFlow, AFailedLaunchIsAFailedCommandAndTheNextRefreshRuns) {
    view.selection = static_cast<int>(view.items.size()) - 1;
    Click();
    clock.RunAll();
    ASSERT_TRUE(Started());
    session->State().options.autoRefreshClients = true;
    view.active = true;

    launcher.FailNext(1);
    session->Clients().RefreshClients();
    EXPECT_TRUE(session->Clients().ClientsRefreshRunning());
    clock.RunAll();
    EXPECT_FALSE(session->Clients().ClientsRefreshRunning());
    EXPECT_TRUE(session->ClientsQueue().IsDrained());

    host.Ctl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.173.20", "phone"});
    const std::size_t before = launcher.launched.size();
    for (int i = 0; i < 8; ++i) {
        Tick();
    }
    clock.RunAll();
    EXPECT_NE(LaunchTime("arp -a", before), -1) << "the automatic refresh ran again";
    EXPECT_EQ(view.header.count, L"1");
}

TEST_F(SessionFlow, AnOutsideStopIsRestartedByTheMonitor) {
    view.selection = static_cast<int>(view.items.size()) - 1;
    Click();
    clock.RunAll();
    ASSERT_TRUE(Started());
    session->State().options.autoRefreshClients = true;
    view.active = true;  // the refresh that notices the stop runs while the window is active
    host.Ctl({"hostednetwork-stop"});
    const std::size_t before = host.LoggedCommands().size();
    for (int i = 0; i < 40 && !Started(); ++i) {
        Tick();
        clock.RunAll();
    }
    EXPECT_TRUE(Started());
    EXPECT_FALSE(State().stoppedByUser);
    const std::vector<std::string> log = LogSince(before);
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const std::string& l) {
                                return l.find("set hostednetwork mode=allow") != std::string::npos;
                            }),
              1);
}

// The program ends while a start is under way: whatever the start had already set going is
// stopped, after the command that was running, and sharing is not switched on behind it.
TEST_F(SessionFlow, AnExitDuringAStartStopsTheHostedNetworkAfterTheRunningCommand) {
    struct Case {
        const char* exitAfterLaunchOf;  // the command whose end is still pending at the exit
        int launchesOfIt;
    };
    for (const Case& c :
         {Case{"start hostednetwork", 1}, Case{"start hostednetwork", 2}, Case{"mode=allow ssid=", 1}}) {
        SetUp();
        view.selection = 0;  // Ethernet shared: the sequence switches sharing on after the start
        const auto first = static_cast<long>(launcher.launched.size());
        Click();
        const auto launches = [&] {
            return std::count_if(launcher.launched.begin() + first, launcher.launched.end(),
                                 [&](const auto& launch) {
                                     return launch.commandLine.find(c.exitAfterLaunchOf) != std::string::npos;
                                 });
        };
        while (launches() < c.launchesOfIt && clock.RunNext(1LL << 60)) {
        }
        ASSERT_EQ(launches(), c.launchesOfIt) << c.exitAfterLaunchOf;
        ASSERT_EQ(State().hotspotState, kHotspotCreating);
        const std::size_t before = host.LoggedCommands().size();

        session->ExitCleanup(Ending::TrayClose, session->PlanEnd(Ending::TrayClose, false));
        EXPECT_TRUE(session->ExitWaitsForCommand()) << c.exitAfterLaunchOf;
        clock.RunAll();
        EXPECT_FALSE(session->ExitWaitsForCommand());
        EXPECT_FALSE(Started()) << c.exitAfterLaunchOf << "/" << c.launchesOfIt;
        const std::vector<std::string> after = LogSince(before);
        ASSERT_FALSE(after.empty());
        EXPECT_NE(after.back().find("stop hostednetwork"), std::string::npos) << after.back();
        EXPECT_EQ(host.StateJson()["sharing"].dump(), "{}");
        session.reset();
    }
}

TEST_F(SessionFlow, ASessionGoneWithStepsStillWaitingRunsNoneOfThem) {
    view.selection = 0;
    Click();  // its start waits 500 ms
    session.reset();
    clock.RunAll();
    EXPECT_EQ(Count("set hostednetwork"), 0);
}

}  // namespace
}  // namespace skyvane
