// Starting and stopping a hotspot through the window, on a fresh simulated host each, with the
// failures the simulated host can be told to produce.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include "engine/WxScheduler.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/ControlIds.h"
#include "ui/HotspotFrame.h"
#include "ui/Messages.h"
#include "ui/TroubleshooterWindow.h"

namespace skyvane {
namespace {

// What a failure the troubleshooter looks into ends with in the status bar.
constexpr const char* kTroubleshootHint = " (click for help)";

using namespace std::chrono_literals;

class HotspotFlow : public testing::Test {
protected:
    // Builds the window once the machine is set up as the test wants it.
    void Open() {
        SessionServices services{&pauses};
        services.limits = &limits;  // the troubleshooter's commands keep their real time limits
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{services, &messages});
        // These tests follow the hotspot queue alone; the clients page's own refreshes would add
        // their queries and pauses at moments of the timer's choosing.
        frame->Session().State().options.autoRefreshClients = false;
        frame->Show();
        Settle();
    }
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            test::PumpFor(50ms);
        }
    }

    // Until both queues are empty and nothing runs.
    void Settle() {
        ASSERT_TRUE(test::PumpUntil(
            [&] {
                return pauses.Idle() && frame->Session().MainQueue().IsIdle() &&
                       frame->Session().MainQueue().LastIndex() < 0 &&
                       frame->Session().ClientsQueue().IsIdle() &&
                       frame->Session().ClientsQueue().LastIndex() < 0;
            },
            30s));
    }

    void Type(const wxString& ssid, const wxString& password) {
        frame->Controls().ssid->ChangeValue(ssid);
        frame->Controls().password->ChangeValue(password);
    }

    // A click on ID_BUTTON7, then the monitor's tick that follows it a second later.
    void ClickStartStop() {
        wxButton* button = frame->Controls().startStop;
        wxCommandEvent click(wxEVT_BUTTON, ID_BUTTON7);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
        Settle();
        test::PumpFor(1100ms);
    }

    wxString StatusMessage() const { return frame->Controls().statusMessage->GetLabel(); }
    wxColour StatusColour() const { return frame->Controls().statusMessage->GetForegroundColour(); }
    nlohmann::json Network() const { return host.StateJson()["hostednetwork"]; }
    bool Logged(const std::string& fragment) const {
        for (const std::string& line : host.LoggedCommands()) {
            if (line.find(fragment) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    test::SimHost host;
    test::QuickScheduler pauses;
    WxScheduler limits;
    RecordingPresenter messages;
    HotspotFrame* frame = nullptr;
};

TEST_F(HotspotFlow, FirstInspectionEnablesTheWindow) {
    Open();
    EXPECT_EQ(StatusMessage(), "Application is ready to manage WiFi Hotspots");
    EXPECT_EQ(StatusColour(), *wxBLUE);
    for (wxWindow* control :
         {static_cast<wxWindow*>(frame->Controls().ssid), static_cast<wxWindow*>(frame->Controls().password),
          static_cast<wxWindow*>(frame->Controls().internetSource),
          static_cast<wxWindow*>(frame->Controls().resetWifi)}) {
        EXPECT_TRUE(control->IsEnabled()) << control->GetName();
    }
    test::PumpFor(1100ms);
    EXPECT_TRUE(frame->Controls().startStop->IsEnabled());
    EXPECT_EQ(frame->Session().State().presentation.ledState, kLedRed);
}

// A handler that waits for a hidden program, run after the window was told to go (by a test, or
// an event already queued): the wait does not begin. It would dispatch events, the window could be
// deleted in one of them, and the handler would go on with a freed window.
TEST_F(HotspotFlow, NoHiddenProgramIsWaitedForOnceTheWindowIsGoing) {
    Open();
    const auto clickRefreshSources = [&] {
        wxCommandEvent click(wxEVT_BUTTON, ID_BITMAPBUTTON1);
        click.SetEventObject(frame->Controls().refreshSources);
        frame->Controls().refreshSources->ProcessWindowEvent(click);
    };
    std::size_t logged = host.LoggedCommands().size();
    clickRefreshSources();
    ASSERT_GT(host.LoggedCommands().size(), logged) << "the refresh runs the connection script";
    Settle();

    logged = host.LoggedCommands().size();
    wxWeakRef<HotspotFrame> window(frame);
    frame->Destroy();
    clickRefreshSources();
    frame = nullptr;
    EXPECT_TRUE(test::PumpUntil([&] { return !window; }, 10s));
    EXPECT_EQ(host.LoggedCommands().size(), logged);
}

TEST_F(HotspotFlow, StartAndStop) {
    Open();
    Type("Cafe-Net", "pa&s|w(rd");
    frame->Controls().internetSource->SetSelection(frame->Controls().internetSource->GetCount() - 1);
    ClickStartStop();

    const nlohmann::json network = Network();
    EXPECT_EQ(network["started"], true);
    EXPECT_EQ(network["ssid"], "Cafe-Net");
    EXPECT_EQ(network["key"], "pa&s|w(rd");
    EXPECT_TRUE(Logged("key=\"pa&s|w(rd\""));
    EXPECT_EQ(StatusMessage(), "A hotspot is currently running on this computer");
    EXPECT_EQ(StatusColour(), *wxBLUE);
    EXPECT_EQ(frame->Session().State().presentation.ledState, kLedGreen);
    EXPECT_EQ(frame->Controls().startStop->GetLabel(), "Stop Wi-Fi");
    EXPECT_TRUE(frame->Controls().startStop->IsEnabled());
    EXPECT_EQ(frame->Controls().statusLine->GetLabel(), "Cafe-Net is active");
    EXPECT_TRUE(frame->Controls().detailsButton->IsEnabled());
    EXPECT_FALSE(frame->Controls().ssid->IsEnabled());
    EXPECT_EQ(frame->Session().State().lastStatus.userKey, "pa&s|w(rd");
    // Start-up: the connection script (50), the first status parse (900); the click (500); the
    // connection script before sharing (400), the stop inside the group (1000), the group's end
    // (250), its status parse (900).
    EXPECT_EQ(pauses.pauses, (std::vector<int>{50, 900, 500, 400, 1000, 250, 900}));

    ClickStartStop();
    EXPECT_EQ(Network()["started"], false);
    EXPECT_EQ(StatusMessage(), "Application is ready to activate Virtual Hotspots");
    EXPECT_EQ(frame->Session().State().presentation.ledState, kLedRed);
    EXPECT_EQ(frame->Controls().startStop->GetLabel(), "Start Wi-Fi");
    EXPECT_EQ(frame->Controls().statusLine->GetLabel(), "No Hotspot is active");
    EXPECT_TRUE(frame->Controls().ssid->IsEnabled());
    EXPECT_TRUE(frame->Session().State().presentation.stoppedByUser);
}

// The cable of the shared connection pulled while the hotspot runs: the status line says so,
// in every language within its box, and says the hotspot is active again once the link is back.
TEST_F(HotspotFlow, ThePulledCableOfTheSharedConnectionIsOnTheStatusLine) {
    Open();
    Type("Cafe-Net", "12345678");
    frame->Controls().internetSource->SetSelection(frame->Controls().internetSource->FindString("Ethernet"));
    ClickStartStop();
    ASSERT_EQ(Network()["started"], true);
    ASSERT_EQ(host.StateJson()["sharing"]["Ethernet"], "public");
    const auto refresh = [&] {
        frame->Session().Clients().LoadClients();
        Settle();
    };
    ASSERT_EQ(host.Ctl({"adapter-status", "Ethernet", "7"}).exitCode, 0);
    refresh();
    wxStaticText* line = frame->Controls().statusLine;
    EXPECT_EQ(line->GetLabel(), "Cafe-Net is active; Ethernet is disconnected");
    EXPECT_EQ(frame->Session().State().presentation.ledState, kLedGreen);
    EXPECT_EQ(Network()["started"], true);
    for (int language = 0; language < kLanguageCount; ++language) {
        frame->Controls().language->SetSelection(language);
        frame->ChangeLanguage();
        EXPECT_NE(line->GetLabel().Find("Ethernet"), wxNOT_FOUND) << language;
        EXPECT_LE(line->GetTextExtent(line->GetLabel()).GetWidth(), line->GetSize().GetWidth())
            << language << ": " << line->GetLabel();
    }
    frame->Controls().language->SetSelection(0);
    frame->ChangeLanguage();

    ASSERT_EQ(host.Ctl({"adapter-status", "Ethernet", "2"}).exitCode, 0);
    refresh();
    EXPECT_EQ(line->GetLabel(), "Cafe-Net is active");
    EXPECT_EQ(host.StateJson()["sharing"]["Ethernet"], "public");
}

TEST_F(HotspotFlow, InvalidInputQueuesNothing) {
    Open();
    struct Case {
        const char* ssid;
        const char* password;
        const char* message;
    };
    const Case cases[] = {
        {"", "12345678", "Wi-Fi name must contain at least 1 character"},
        {"with space", "12345678", "Wi-Fi name can only have the following special characters: -_."},
        {"Net", "1234567", "Password must have at least 8 characters"},
        {"Net", "1234 5678", "Password cannot contain special characters like , <, >, //"},
        {"bad#name", "short", "Wi-Fi name can only have the following special characters: -_."},
    };
    const std::size_t commandsBefore = host.LoggedCommands().size();
    for (const Case& c : cases) {
        Type(wxString::FromUTF8(c.ssid), wxString::FromUTF8(c.password));
        ClickStartStop();
        EXPECT_EQ(StatusMessage(), c.message) << c.ssid << " / " << c.password;
        EXPECT_EQ(StatusColour(), *wxRED);
        EXPECT_EQ(frame->Session().State().presentation.hotspotState, kHotspotNone);
    }
    // Only the address-cache clearing of each click ran: no hosted-network command.
    for (const std::string& line : host.LoggedCommands()) {
        EXPECT_EQ(line.find("hostednetwork mode=allow"), std::string::npos) << line;
    }
    EXPECT_EQ(host.LoggedCommands().size(), commandsBefore + std::size(cases));
}

TEST_F(HotspotFlow, NameOutsideTheCodePageIsRefusedNotAltered) {
    Open();
    Type(wxString::FromUTF8("Łódź"), "12345678");
    ClickStartStop();
    EXPECT_EQ(StatusMessage(), "Wi-Fi name can only have the following special characters: -_.");
    EXPECT_FALSE(Logged("mode=allow"));
}

TEST_F(HotspotFlow, CreateFailure) {
    host.Ctl({"fail", "mode=allow", "--stdout", "The hosted network couldn't be set.", "--exit", "1"});
    Open();
    Type("Net", "12345678");
    ClickStartStop();
    EXPECT_EQ(StatusMessage(), wxString("Hotspot couldn't be created") + kTroubleshootHint);
    EXPECT_EQ(StatusColour(), *wxRED);
    EXPECT_EQ(frame->Session().State().presentation.hotspotState, kHotspotNone);
    EXPECT_FALSE(frame->Session().State().presentation.operationInProgress);
    EXPECT_TRUE(frame->Controls().ssid->IsEnabled());
    EXPECT_TRUE(frame->Controls().startStop->IsEnabled()) << "the monitor enables it again";
    EXPECT_FALSE(Logged("start hostednetwork"));
}

TEST_F(HotspotFlow, FirstStartFailsBecauseTheAdapterIsNotInTheRightState) {
    Open();
    // The program sets mode=allow itself; make the start refuse anyway, as a disabled virtual
    // adapter does.
    host.Ctl({"fail", "start hostednetwork", "--stdout",
              "The hosted network couldn't be started.\nThe group or resource is not in the correct state to "
              "perform the requested operation.",
              "--exit", "1", "--times", "1"});
    Type("Net", "12345678");
    ClickStartStop();
    EXPECT_EQ(StatusMessage(), wxString("Hotspot couldn't be started") + kTroubleshootHint);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].caption, "Error");
    EXPECT_NE(messages.messages[0].text.Find("not in the correct state"), wxNOT_FOUND);
    EXPECT_FALSE(Logged("stop hostednetwork"));
    EXPECT_EQ(frame->Session().State().presentation.hotspotState, kHotspotNone);
}

// The hotspot comes up but Windows will not share: a failure all the same, in red with the
// troubleshooter's hint while the box says why, and a click on it finds the cause.
TEST_F(HotspotFlow, StartThatFailsOnlyToShareIsAFailureTheTroubleshooterLooksInto) {
    host.Ctl({"set", "service", "SharedAccess", "stopped", "disabled"});
    Open();
    Type("Net", "12345678");
    frame->Session().InternetSource().SelectByText(L"Ethernet");
    ASSERT_EQ(frame->Controls().internetSource->GetStringSelection(), "Ethernet");
    ClickStartStop();
    EXPECT_EQ(Network()["started"], true);
    EXPECT_EQ(host.StateJson()["sharing"], nlohmann::json::object());
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text,
              "The internet sharing could not be applied. The running hotspot is ad hoc.");
    EXPECT_EQ(StatusMessage(), wxString("Hotspot running, but internet sharing failed") + kTroubleshootHint);
    EXPECT_EQ(StatusColour(), *wxRED);
    EXPECT_EQ(frame->Session().State().presentation.ledState, kLedGreen) << "the hotspot itself runs";

    wxMouseEvent up(wxEVT_LEFT_UP);
    up.SetEventObject(frame->Controls().statusMessage);
    frame->Controls().statusMessage->GetEventHandler()->ProcessEvent(up);
    TroubleshooterWindow* window = FindTroubleshooter(frame);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(test::PumpUntil([&] { return !frame->Session().Troubleshoot().Busy(); }, 20s));
    const auto& results = frame->Session().Troubleshoot().Results();
    const int first = frame->Session().Troubleshoot().FirstFix();
    ASSERT_GE(first, 0);
    EXPECT_EQ(results[static_cast<std::size_t>(first)].kind, CheckKind::SharingService);

    // A start that shares says so in blue, as before.
    host.Ctl({"set", "service", "SharedAccess", "stopped", "demand"});
    ClickStartStop();
    ClickStartStop();
    EXPECT_EQ(host.StateJson()["sharing"]["Ethernet"], "public");
    EXPECT_EQ(StatusMessage(), "A hotspot is currently running on this computer");
    EXPECT_EQ(StatusColour(), *wxBLUE);
}

TEST_F(HotspotFlow, SecondStartWritingToStandardError) {
    Open();
    // The first start goes through; the second one (after the stop) complains on standard
    // error, with a zero exit code, and does not start.
    host.Ctl({"fail", "start hostednetwork", "--stderr", "The hosted network couldn't be started.", "--exit",
              "0", "--after", "1", "--times", "1"});
    Type("Net", "12345678");
    ClickStartStop();
    EXPECT_EQ(StatusMessage(), wxString("Hotspot couldn't be started") + kTroubleshootHint);
    EXPECT_EQ(frame->Session().State().presentation.statusTextEntry, text_entry::kHotspotNotStarted);
    EXPECT_EQ(frame->Session().State().presentation.ledState, kLedRed);
    EXPECT_FALSE(frame->Session().State().presentation.operationInProgress);
    EXPECT_TRUE(messages.messages.empty());
    // The status query queued behind the group still ran and found the network stopped.
    EXPECT_TRUE(Logged("show hostednetwork setting=security"));
    EXPECT_EQ(frame->Session().State().presentation.hotspotState, kHotspotNone);
    EXPECT_EQ(frame->Controls().startStop->GetLabel(), "Start Wi-Fi");
    EXPECT_TRUE(frame->Controls().startStop->IsEnabled());
}

TEST_F(HotspotFlow, WirelessServiceIsStartedOnceThenReported) {
    host.Ctl({"set", "wlansvc", "stopped"});
    host.Ctl({"fail", "net start wlansvc", "--stdout", "System error 1058 has occurred.", "--exit", "2"});
    Open();
    EXPECT_TRUE(Logged("net start wlansvc"));
    // The refused start says so at once, in red, rather than "Starting ..." for good.
    EXPECT_EQ(StatusMessage(), wxString("Wireless AutoConfig Service cannot be started") + kTroubleshootHint);
    EXPECT_EQ(StatusColour(), *wxRED);
    // The service start failed, so its group (with the second driver query) was dropped; a
    // second look at the drivers reports the service for good.
    frame->Session().Hotspot().InspectHotspot();
    Settle();
    EXPECT_EQ(StatusMessage(), wxString("Wireless AutoConfig Service cannot be started") + kTroubleshootHint);
    EXPECT_EQ(StatusColour(), *wxRED);
}

TEST_F(HotspotFlow, WirelessServiceStartRecovers) {
    host.Ctl({"set", "wlansvc", "stopped"});
    Open();
    EXPECT_EQ(host.StateJson()["wlansvc"]["running"], true);
    EXPECT_EQ(StatusMessage(), "Application is ready to manage WiFi Hotspots");
}

TEST_F(HotspotFlow, NoWirelessInterfaceStopsTheService) {
    host.Ctl({"set", "wireless", "absent"});
    Open();
    EXPECT_EQ(StatusMessage(),
              wxString("No wireless adapter is installed or the adapter is disabled") + kTroubleshootHint);
    EXPECT_TRUE(Logged("net stop wlansvc"));
    EXPECT_EQ(host.StateJson()["wlansvc"]["running"], false);
    EXPECT_FALSE(frame->Controls().ssid->IsEnabled());
}

// A driver without a hosted network, and a mobile hotspot Windows refuses on this hardware.
TEST_F(HotspotFlow, WithNeitherWayToAHotspotTheWindowStaysReadOnly) {
    host.Ctl({"set", "hosted-network-supported", "no"});
    host.Ctl({"set", "mobile-hotspot", "DisabledByHardwareLimitation"});
    Open();
    EXPECT_TRUE(test::PumpUntil(
        [&] {
            return StatusMessage() ==
                   wxString("This Wi-Fi adapter cannot run a mobile hotspot") + kTroubleshootHint;
        },
        20s))
        << StatusMessage();
    test::PumpFor(1100ms);
    EXPECT_FALSE(frame->Controls().ssid->IsEnabled());
    EXPECT_FALSE(frame->Controls().internetSource->IsEnabled());
    EXPECT_FALSE(frame->Controls().startStop->IsEnabled());
}

TEST_F(HotspotFlow, WithoutAdministratorRights) {
    host.Ctl({"set", "elevated", "no"});
    Open();
    EXPECT_EQ(StatusMessage(), "The application requires administrator rights");
    test::PumpFor(1100ms);
    EXPECT_FALSE(frame->Controls().ssid->IsEnabled());
    EXPECT_FALSE(frame->Controls().startStop->IsEnabled());
}

}  // namespace
}  // namespace skyvane
