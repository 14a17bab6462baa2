// WLAN AutoConfig stopped while a hotspot runs, started by the next start, and refused; and a
// start the queue cannot take whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/hotspot/HotspotCommands.h"
#include "platform/Registry.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

class ServiceFlow : public test::FlowTest {
protected:
    void Boot() { FlowTest::Boot(L"Service-Net"); }
    void Click() {
        session->Hotspot().StartStopClicked();
        clock.RunAll();
        session->MonitorTick();
        clock.RunAll();
    }
    void Refresh() {
        session->Clients().LoadClients();
        clock.RunAll();
    }
    // The network profiles Windows remembers (a start deletes the wireless ones).
    static std::size_t Profiles() {
        std::unique_ptr<platform::RegistryKey> key;
        if (platform::RegOpenKey(L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkList\\Profiles",
                                 platform::RegAccess::Read, key) != platform::RegStatus::Ok) {
            return 0;
        }
        std::vector<std::wstring> names;
        key->EnumSubKeys(names);
        return names.size();
    }
};

TEST_F(ServiceFlow, AServiceStoppedWhileRunningIsSeenAndTheNextStartStartsIt) {
    Boot();
    Click();
    ASSERT_EQ(State().lifecycle, LifecyclePhase::Running);
    ASSERT_EQ(host.Ctl({"set", "wlansvc", "stopped"}).exitCode, 0);
    Refresh();
    EXPECT_EQ(State().lifecycle, LifecyclePhase::Idle);
    EXPECT_EQ(State().hotspotState, kHotspotNone);
    EXPECT_FALSE(State().hotspotRunning);
    EXPECT_EQ(view.lamp, Lamp::Red);
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kWirelessServiceStopped));
    EXPECT_EQ(view.messages.back().kind, kStatusError);
    EXPECT_EQ(view.statusLine, Text(text_entry::kNoHotspotActive));
    // Seen once, said once.
    const std::size_t said = view.messages.size();
    Refresh();
    EXPECT_EQ(view.messages.size(), said);

    const std::size_t before = launcher.launched.size();
    Click();
    EXPECT_EQ(Launches("net start wlansvc", before), 1);
    EXPECT_EQ(Launches("mode=allow", before), 1);
    EXPECT_TRUE(Started());
    EXPECT_EQ(State().lifecycle, LifecyclePhase::Running);
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kHotspotRunning));
}

// The monitor's own refresh finds it: within one refresh interval (6 s while the window is
// active) of the service stopping, the lamp is red and the status says why.
TEST_F(ServiceFlow, AServiceStoppedWhileRunningIsSeenWithinOneMonitorCycle) {
    Boot();
    Click();
    ASSERT_EQ(State().lifecycle, LifecyclePhase::Running);
    ASSERT_EQ(view.lamp, Lamp::Green);
    session->State().options.autoRefreshClients = true;
    view.active = true;
    // The first tick of an active window refreshes at once; let that one pass.
    session->MonitorTick();
    clock.RunAll();
    ASSERT_EQ(host.Ctl({"set", "wlansvc", "stopped"}).exitCode, 0);
    int ticks = 0;
    while (State().lifecycle == LifecyclePhase::Running && ticks < 10) {
        clock.Advance(1000);
        session->MonitorTick();
        clock.RunAll();
        ++ticks;
    }
    EXPECT_LE(ticks, 6) << "not seen within one refresh interval";
    EXPECT_EQ(State().lifecycle, LifecyclePhase::Idle);
    EXPECT_NE(State().hotspotState, kHotspotStarted);
    EXPECT_EQ(view.lamp, Lamp::Red);
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kWirelessServiceStopped));
}

TEST_F(ServiceFlow, ARefusedServiceStartEndsTheStartInOneRedMessage) {
    Boot();
    ASSERT_EQ(host.Ctl({"set", "service", "wlansvc", "stopped", "disabled"}).exitCode, 0);
    Refresh();
    ASSERT_EQ(view.LastMessage(), Text(text_entry::kWirelessServiceStopped));
    const std::size_t before = launcher.launched.size();
    Click();
    EXPECT_EQ(Launches("net start wlansvc", before), 1);
    EXPECT_EQ(Launches("mode=allow", before), 0) << "the start went on without the service";
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kWirelessServiceNotStarted));
    EXPECT_EQ(view.messages.back().kind, kStatusError);
    EXPECT_EQ(State().lifecycle, LifecyclePhase::Idle);
    EXPECT_FALSE(State().operationInProgress);
    EXPECT_TRUE(view.ControlEnabled(Control::Ssid));
    EXPECT_TRUE(view.ControlEnabled(Control::StartStop));
}

TEST_F(ServiceFlow, ARefusedServiceStartAtTheProgramsStartLeavesTheWindowUsable) {
    ASSERT_EQ(host.Ctl({"set", "service", "wlansvc", "stopped", "disabled"}).exitCode, 0);
    Boot();
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kWirelessServiceNotStarted))
        << "the window stayed on 'Starting Wireless AutoConfig Service'";
    EXPECT_EQ(view.messages.back().kind, kStatusError);
    EXPECT_TRUE(view.ControlEnabled(Control::Ssid));
    session->MonitorTick();
    EXPECT_TRUE(view.ControlEnabled(Control::StartStop));

    // Once the service may run again, a start starts it and goes on.
    ASSERT_EQ(host.Ctl({"set", "service", "wlansvc", "stopped", "demand"}).exitCode, 0);
    Click();
    EXPECT_TRUE(Started());
    EXPECT_EQ(State().lifecycle, LifecyclePhase::Running);
}

TEST_F(ServiceFlow, AStartTheQueueCannotTakeWholeIsRefusedWholeAndDeletesNothing) {
    Boot();
    // The first inspection still holds the queue, as a slow status query at launch leaves it.
    ASSERT_TRUE(session->MainQueue().Enqueue(InspectionGroups()));
    const std::size_t before = launcher.launched.size();
    const std::size_t profiles = Profiles();
    ASSERT_GT(profiles, 0u);
    session->Hotspot().StartStopClicked();
    clock.Advance(600);
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kStartWhileBusy));
    EXPECT_EQ(State().lifecycle, LifecyclePhase::Idle);
    EXPECT_FALSE(State().operationInProgress);
    EXPECT_EQ(Launches("mode=allow", before), 0);
    EXPECT_EQ(Profiles(), profiles) << "profiles deleted for a start that was refused";
    EXPECT_EQ(session->MainQueue().LastIndex(), 5) << "part of the start was queued";

    // Once the inspection is through, the same click starts it.
    session->MainQueue().StartNext();
    clock.RunAll();
    Click();
    EXPECT_TRUE(Started());
}

}  // namespace
}  // namespace skyvane
