// The monitor over real seconds: the automatic restart, the autostart and the resume.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "platform/Paths.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/ControlIds.h"
#include "ui/HotspotFrame.h"
#include "ui/Messages.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class MonitorTest : public testing::Test {
protected:
    void Open() {
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}, &messages});
        frame->Show();
        ASSERT_TRUE(test::PumpUntil([&] { return Idle(); }, 30s));
    }
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            test::PumpFor(50ms);
        }
    }
    bool Idle() const {
        return pauses.Idle() && frame->Session().MainQueue().IsIdle() &&
               frame->Session().MainQueue().LastIndex() < 0 &&
               !frame->Session().State().presentation.operationInProgress;
    }
    bool Started() const { return host.StateJson()["hostednetwork"]["started"] == true; }

    // Starts a hotspot sharing Ethernet through the window, as a user does.
    void StartThroughTheWindow() {
        frame->Controls().ssid->ChangeValue("Monitor-Net");
        frame->Controls().password->ChangeValue("12345678");
        frame->Session().InternetSource().SelectByText(L"Ethernet");
        ClickStartStop();
        ASSERT_TRUE(test::PumpUntil(
            [&] { return Idle() && frame->Session().State().presentation.hotspotState == kHotspotStarted; },
            30s));
    }
    void ClickStartStop() {
        test::PumpUntil([&] { return frame->Controls().startStop->IsEnabled(); }, 3s);
        wxCommandEvent click(wxEVT_BUTTON, ID_BUTTON7);
        click.SetEventObject(frame->Controls().startStop);
        frame->Controls().startStop->ProcessWindowEvent(click);
    }
    // The clients page refreshes every 2 seconds, which is how the window notices a stop made
    // outside it.
    void ShowClientsPage() { frame->Controls().notebook->SetSelection(1); }

    test::SimHost host;
    test::QuickScheduler pauses;
    RecordingPresenter messages;
    HotspotFrame* frame = nullptr;
};

TEST_F(MonitorTest, AHotspotStoppedFromOutsideIsStartedAgainWithItsSharing) {
    Open();
    StartThroughTheWindow();
    ShowClientsPage();
    host.Ctl({"hostednetwork-stop"});
    const auto stoppedAt = Clock::now();
    ASSERT_TRUE(test::PumpUntil(
        [&] { return frame->Session().State().presentation.hotspotState == kHotspotNone; }, 10s));
    ASSERT_TRUE(test::PumpUntil([&] { return Started(); }, 20s));
    const auto seconds = std::chrono::duration<double>(Clock::now() - stoppedAt).count();
    std::printf("restarted %.1f s after the outside stop\n", seconds);
    EXPECT_LE(seconds, test::Quickly(17500ms).count() / 1000.0);
    EXPECT_EQ(host.StateJson()["sharing"]["Ethernet"], "public");
    EXPECT_EQ(frame->Session().SharingState().SharedConnectionName(), L"Ethernet");
}

TEST_F(MonitorTest, NoRestartAfterTheUserStopped) {
    Open();
    StartThroughTheWindow();
    ClickStartStop();
    ASSERT_TRUE(test::PumpUntil(
        [&] { return Idle() && frame->Session().State().presentation.hotspotState == kHotspotNone; }, 30s));
    test::PumpFor(17s);
    EXPECT_FALSE(Started());
}

TEST_F(MonitorTest, WithTheOptionOffOnlyTheLampAndTheButtonFollow) {
    Open();
    frame->Controls().autoRestart->SetValue(false);
    wxCommandEvent toggled(wxEVT_CHECKBOX, ID_CHECKBOX1);
    toggled.SetInt(0);
    frame->Controls().autoRestart->ProcessWindowEvent(toggled);
    ASSERT_FALSE(frame->Session().State().options.autoRestart);
    StartThroughTheWindow();
    ShowClientsPage();
    host.Ctl({"hostednetwork-stop"});
    ASSERT_TRUE(test::PumpUntil(
        [&] { return frame->Session().State().presentation.hotspotState == kHotspotNone; }, 10s));
    test::PumpFor(17s);
    EXPECT_FALSE(Started());
    EXPECT_EQ(frame->Session().State().presentation.ledState, kLedRed);
    EXPECT_EQ(frame->Controls().startStop->GetLabel(), "Start Wi-Fi");
}

TEST_F(MonitorTest, AResumeRefreshesAtOnceAndRestartsFiveTicksLater) {
    Open();
    StartThroughTheWindow();
    // Asleep, the hosted network went away; nothing in the window knows yet.
    host.Ctl({"hostednetwork-stop"});
    host.Ctl({"log-clear"});
    frame->Session().HotspotMonitor().OnPowerResume();
    EXPECT_TRUE(frame->Session().Clients().ClientsRefreshRunning());
    ASSERT_TRUE(test::PumpUntil(
        [&] { return frame->Session().State().presentation.hotspotState == kHotspotNone; }, 10s));
    const auto noticed = Clock::now();
    ASSERT_TRUE(test::PumpUntil([&] { return Started(); }, 15s));
    const double seconds = std::chrono::duration<double>(Clock::now() - noticed).count();
    std::printf("restarted %.1f s after the resume\n", seconds);
    EXPECT_LE(seconds, test::Quickly(7000ms).count() / 1000.0);
}

// A settings file asking for the saved hotspot at start (field 4), its password in the clear as
// older versions wrote it.
void WriteAutostartSettings() {
    std::ofstream(platform::SettingsFolder() + "settings.dat", std::ios::binary)
        << "Autostart-Net$$#12345678$$#_none*$$#1$$#0$$#0$$#0$$#0$$#1$$#";
}

TEST_F(MonitorTest, TheSavedHotspotStartsAtTheFirstTickOnceInspected) {
    WriteAutostartSettings();
    frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}, &messages});
    frame->Show();
    EXPECT_TRUE(frame->Session().State().options.autostartPending);
    ASSERT_TRUE(test::PumpUntil([&] { return Started(); }, 15s));
    EXPECT_EQ(host.StateJson()["hostednetwork"]["ssid"], "Autostart-Net");
    EXPECT_FALSE(frame->Session().State().options.autostartPending);
}

// In real time, with the real pauses, on a slow host: the first tick finds the inspection still
// under way (its drivers query alone takes longer than a tick, each status query adds 300 ms on
// top of the 900 ms pause after it), and the request waits for it instead of being dropped.
TEST_F(MonitorTest, TheSavedHotspotWaitsForASlowInspectionInRealTime) {
    WriteAutostartSettings();
    host.Ctl({"fail", "show drivers", "--run", "--delay", "2500"});
    host.Ctl({"fail", "show hostednetwork", "--run", "--delay", "300"});
    frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{}, &messages});
    frame->Show();
    ASSERT_TRUE(test::PumpUntil([&] { return Started(); }, 30s));
    EXPECT_EQ(host.StateJson()["hostednetwork"]["ssid"], "Autostart-Net");
    EXPECT_FALSE(frame->Session().State().options.autostartPending);
    test::PumpFor(3s);
    int creates = 0;
    for (const std::string& line : host.LoggedCommands()) {
        creates += line.find("set hostednetwork mode=allow") != std::string::npos;
    }
    EXPECT_EQ(creates, 1);
}

}  // namespace
}  // namespace skyvane
