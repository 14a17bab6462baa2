// Smaller faults of the lifecycle, each at its moment: a start during a slow connection listing,
// and the saved hotspot's automatic start on a machine whose hotspot Windows refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using test::FakeView;

long Count(const std::vector<std::string>& log, const std::string& fragment) {
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
}

TEST(SmallerFaults, AStartDuringASlowListingKeepsTheRefreshButtonDisabled) {
    test::SimHost host;
    test::ManualScheduler clock;
    test::SimhostLauncher launcher{clock};
    test::SimhostHiddenRunner runner{clock};
    FakeView view;
    auto session = test::BootSession(view, clock, {&clock, &launcher, &runner});
    test::TypeInputs(*session, view, L"Refresh-Net", L"12345678");
    ASSERT_TRUE(view.ControlEnabled(Control::RefreshSources));

    // The user clicks Start while the listing the refresh button asked for still runs.
    bool clicked = false;
    runner.duringWait = [&] {
        if (clicked) {
            return;
        }
        clicked = true;
        session->Hotspot().StartStopClicked();
        clock.RunAll();
    };
    session->InternetSource().RefreshConnections();
    runner.duringWait = nullptr;
    clock.RunAll();
    ASSERT_TRUE(clicked);
    ASSERT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Running);
    EXPECT_FALSE(view.ControlEnabled(Control::RefreshSources))
        << "the button came back while the hotspot runs";

    // And a click that reaches the handler anyway lists nothing mid-run.
    const long listings = Count(host.LoggedCommands(), "lconn.vbs");
    session->InternetSource().RefreshConnections();
    clock.RunAll();
    EXPECT_EQ(Count(host.LoggedCommands(), "lconn.vbs"), listings);
    session.reset();
}

TEST(SmallerFaults, TheSavedHotspotsAutomaticStartKeepsWindowsReasonForRefusing) {
    test::SimHost host;
    ASSERT_EQ(host.Ctl({"set", "hosted-network-supported", "no"}).exitCode, 0);
    ASSERT_EQ(host.Ctl({"set", "mobile-hotspot", "DisabledByGroupPolicy"}).exitCode, 0);
    test::ManualScheduler clock;
    test::SimhostLauncher launcher{clock};
    test::SimhostHiddenRunner runner{clock};
    auto helper = test::MobileHotspotHelper(clock);
    FakeView view;
    auto session = test::BootSession(view, clock, {&clock, &launcher, &runner, helper.get()});
    test::TypeInputs(*session, view, L"Policy-Net", L"secret-pass-123");
    const std::wstring reason = view.LastMessage();
    ASSERT_EQ(view.messages.back().kind, kStatusError);
    ASSERT_FALSE(session->State().adapterApproved);

    // The settings file asked for the saved hotspot at start.
    view.options[OptionBox::StartSavedHotspot] = true;
    session->State().options.autostartPending = true;
    helper->requests.clear();
    for (int tick = 0; tick < 5; ++tick) {
        session->MonitorTick();
        clock.Advance(1000);
        clock.RunAll();
    }
    EXPECT_EQ(view.LastMessage(), reason) << "the reason was replaced";
    EXPECT_TRUE(std::none_of(helper->requests.begin(), helper->requests.end(),
                             [](const std::string& r) { return r.rfind("start", 0) == 0; }));
    EXPECT_FALSE(session->State().options.autostartPending);
    session.reset();
}

}  // namespace
}  // namespace skyvane
