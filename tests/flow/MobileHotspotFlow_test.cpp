// Windows' mobile hotspot where the driver has no hosted network: which way the program takes,
// and the start, status, clients, outside stop, restart, stop and exit as the exact requests its
// helper receives, on a simulated machine whose helper is a real `serve` child.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Ending.h"
#include "core/hotspot/MobileHotspotRequests.h"
#include "core/hotspot/MobileHotspotTexts.h"
#include "core/hotspot/Validation.h"
#include "core/text/Utf8.h"
#include "engine/Scripts.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using test::FakeView;

// Follows the mobile hotspot through a whole session, seen from both ends: the helper's recorded
// requests show what the program asked, and the machine's state shows what came of it. A test
// moves the clock itself, either to the end with Click and Tick or step by step when it must stop
// in the middle of a start. Each test begins on a fresh machine and may boot another.
class MobileHotspotFlow : public testing::Test {
protected:
    // A machine whose Wi-Fi driver has no hosted network, as current laptops have.
    void SetUp() override { Boot({"set", "hosted-network-supported", "no"}); }

    // Takes up to two control commands, one in each list, and skips an empty one. Both take effect
    // before the session starts, because the way it takes is chosen then; a change meant to come
    // later goes straight to the host.
    void Boot(const std::vector<std::string>& machine, const std::vector<std::string>& more = {}) {
        // The session goes first, since it still points to the helper that is replaced further
        // down.
        session.reset();
        host = std::make_unique<test::SimHost>();
        if (!machine.empty()) {
            ASSERT_EQ(host->Ctl(machine).exitCode, 0) << host->Ctl(machine).err;
        }
        if (!more.empty()) {
            ASSERT_EQ(host->Ctl(more).exitCode, 0) << host->Ctl(more).err;
        }
        helper = test::MobileHotspotHelper(clock);
        view = FakeView();
        // Set before the session starts with this view. The test of a hotspot switched off from
        // outside depends on it.
        view.options[OptionBox::AutoRestart] = true;
        session = test::BootSession(view, clock, {&clock, &launcher, &runner, helper.get()});
        test::TypeInputs(*session, view, L"Mobile-Net", L"secret-pass-123");
        // Clears the requests only. The count of helper starts goes on from boot, so a helper
        // started then is still counted.
        helper->requests.clear();
    }
    void TearDown() override { session.reset(); }

    // Starts or stops, whichever the state calls for, and runs the clock until nothing is left, so
    // a test sees the finished result.
    void Click() {
        session->Hotspot().StartStopClicked();
        clock.RunAll();
    }
    // One round of the monitor: the tick, a step of simulated time, then whatever both set going.
    void Tick() {
        session->MonitorTick();
        clock.Advance(1000);
        clock.RunAll();
    }
    // A reference into the session: each call shows the present state, but it must not be kept
    // across a Boot.
    const HotspotPresentation& State() const { return session->State().presentation; }
    // The start request names the connection to share. It is encoded in UTF-8 because the requests
    // are narrow strings.
    std::string SelectedProfile() const {
        return EncodeUtf8(session->InternetSource().SelectedInternetSource());
    }
    nlohmann::json Mobile() const { return host->StateJson()["mobilehotspot"]; }
    bool On() const { return Mobile()["state"] == "On"; }
    std::wstring Text(TextId entry) const { return session->Display().Text(entry); }
    // The form in which the window reports a failure: what failed, a colon, and the reason.
    std::wstring FailureText(TextId what, TextId reason) const { return Text(what) + L": " + Text(reason); }

    // Declared so that destruction, which runs backwards, ends the session first and the clock
    // after the launcher and runner built on it.
    std::unique_ptr<test::SimHost> host;
    test::ManualScheduler clock;
    test::SimhostLauncher launcher{clock};
    test::SimhostHiddenRunner runner{clock};
    std::unique_ptr<test::SimhostServeHelper> helper;
    FakeView view;
    std::unique_ptr<HotspotSession> session;
};

// The drivers' answer and the mobile hotspot's capability choose the way, once.
TEST_F(MobileHotspotFlow, TheWayIsChosenFromTheDriversAndTheCapability) {
    struct Case {
        const char* hosted;      // "yes" or "no"
        const char* capability;  // the mobile hotspot's
        // Whether the program can run a hotspot at all, by either way; the next field says whether
        // it is the mobile one.
        bool approved;
        bool mobile;
        TextId message;
    };
    const Case cases[] = {
        {"yes", "Enabled", true, false, text_entry::kReadyToManage},
        {"yes", "DisabledByGroupPolicy", true, false, text_entry::kReadyToManage},
        {"no", "Enabled", true, true, text_entry::kMobileHotspotReady},
        {"no", "DisabledByGroupPolicy", false, false, text_entry::kMobileDisabledByGroupPolicy},
        {"no", "DisabledByHardwareLimitation", false, false, text_entry::kMobileDisabledByHardware},
        {"no", "DisabledByOperator", false, false, text_entry::kMobileDisabledByOperator},
        {"no", "DisabledBySku", false, false, text_entry::kMobileDisabledBySku},
        {"no", "DisabledByRequiredAppNotInstalled", false, false, text_entry::kMobileRequiredAppMissing},
        {"no", "DisabledDueToUnknownCause", false, false, text_entry::kMobileDisabledUnknownCause},
        {"no", "DisabledBySystemCapability", false, false, text_entry::kMobileDisabledBySystemCapability},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hosted) + " / " + c.capability);
        Boot({"set", "hosted-network-supported", c.hosted}, {"set", "mobile-hotspot", c.capability});
        EXPECT_EQ(session->State().adapterApproved, c.approved);
        EXPECT_EQ(session->Ways().MobileHotspotInUse(), c.mobile);
        // The inputs open only where a hotspot can be started.
        EXPECT_EQ(view.ControlEnabled(Control::Ssid), c.approved);
        EXPECT_EQ(view.LastMessage(), Text(c.message));
        EXPECT_EQ(view.messages.back().kind, c.approved ? kStatusInfo : kStatusError);
        if (std::string(c.hosted) == "yes") {
            // Checks the starts and not the requests, because Boot has just cleared the requests
            // and an empty list would prove nothing.
            EXPECT_EQ(helper->starts, 0) << "no helper where the hosted network serves";
        }
    }
}

// Before Windows 10 there is no mobile hotspot to fall back on: where it cannot be reached, a
// driver without a hosted network is said to be one, as it always was. (One that answers is used
// whatever the version says: a Windows that reports an older version to the program still runs it.)
TEST_F(MobileHotspotFlow, BeforeWindows10ADriverWithoutAHostedNetworkIsSaidToBeOne) {
    for (const char* version : {"6.1.7601", "6.3.9600"}) {
        SCOPED_TRACE(version);
        Boot({"set", "hosted-network-supported", "no"}, {"set", "os-version", version});
        EXPECT_EQ(view.LastMessage(), Text(text_entry::kNoHostedNetworkSupport));
        EXPECT_EQ(view.messages.back().kind, kStatusError);
        EXPECT_FALSE(session->State().adapterApproved);
        EXPECT_FALSE(session->Ways().MobileHotspotInUse());
    }
    // Windows 10 without WinRT still says what is missing.
    Boot({"set", "hosted-network-supported", "no"}, {"set", "winrt", "unavailable"});
    // No version is set here, so the message depends on the version the simulated machine reports
    // by itself.
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kMobileHotspotUnreachable));
}

// Takes one hotspot from start to stop, and compares the helper's whole record at the end.
TEST_F(MobileHotspotFlow, StartStatusClientsAndStopAreTheseRequestsInOrder) {
    ASSERT_TRUE(session->Ways().MobileHotspotInUse());
    Click();
    ASSERT_TRUE(On());
    EXPECT_EQ(Mobile()["ssid"], "Mobile-Net");
    EXPECT_EQ(Mobile()["passphrase"], "secret-pass-123");
    EXPECT_EQ(State().hotspotState, kHotspotStarted);
    EXPECT_EQ(view.lamp, Lamp::Green);

    host->Ctl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.137.20", "phone"});
    // The device joined on the machine alone; the session learns of it only by asking.
    session->Clients().RefreshClients();
    clock.RunAll();
    ASSERT_EQ(view.rows.size(), 1U);
    EXPECT_EQ(view.rows[0].device, L"phone");
    EXPECT_EQ(view.rows[0].mac, L"AA:BB:CC:DD:EE:01");
    EXPECT_EQ(view.rows[0].address, L"192.168.137.20")
        << "the address from the ARP table of the sharing's scope";
    EXPECT_EQ(view.header.count, L"1");

    // The hotspot is running, so the same button now stops it.
    Click();
    EXPECT_FALSE(On());
    EXPECT_EQ(State().hotspotState, kHotspotNone);
    EXPECT_EQ(view.lamp, Lamp::Red);

    const std::string profile = SelectedProfile();
    // Comparing the whole list catches an extra or a missing request as well as a wrong order.
    // Configure must come before start, and after the stop nothing more is asked.
    EXPECT_EQ(helper->requests,
              (std::vector<std::string>{ConfigureRequest("Mobile-Net", "secret-pass-123", std::nullopt),
                                        StartRequest(profile), StatusRequest(), StatusRequest(),
                                        ClientsRequest(), StopRequest()}));
    EXPECT_EQ(helper->starts, 1) << "one helper serves the whole run";
}

// The clients page refreshes on its own queue while a start runs; a status it reads in between
// shows the hotspot on, but the start is still concluded by its own status.
TEST_F(MobileHotspotFlow, ARefreshDuringTheStartLeavesTheStartToItsOwnStatus) {
    // Click is not used here, as it would run the clock until the start was over.
    session->Hotspot().StartStopClicked();
    const std::string start = StartRequest(SelectedProfile());
    // Takes one step at a time until the helper has received the start. It also ends when the
    // clock has nothing left, in which case the assertion below reports it.
    while (std::find(helper->requests.begin(), helper->requests.end(), start) == helper->requests.end() &&
           clock.RunNext(1LL << 60)) {
    }
    ASSERT_TRUE(On());
    // Asked while the start still waits for its conclusion, so its answers cross those of the
    // start.
    session->Clients().LoadClients();
    clock.RunAll();
    EXPECT_EQ(State().hotspotState, kHotspotStarted);
    EXPECT_FALSE(State().operationInProgress) << "the start was never concluded";
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kHotspotRunning));
    // The button follows on the monitor's tick, so it is checked after one.
    session->MonitorTick();
    EXPECT_TRUE(view.ControlEnabled(Control::StartStop));
    EXPECT_EQ(view.startStopLabel, Text(text_entry::kStopWifi));
}

TEST_F(MobileHotspotFlow, AHotspotSwitchedOffFromOutsideComesBack) {
    Click();
    ASSERT_TRUE(On());
    // With the refresh on and the window active, the session keeps reading the status, which is
    // how it can find out about the stop.
    session->State().options.autoRefreshClients = true;
    view.active = true;
    // Stops the hotspot on the machine directly, without the session being told.
    host->Ctl({"mobilehotspot-stop"});
    // Allows up to 40 ticks for the stop to be noticed and the restart to run, and ends as soon as
    // the hotspot is on.
    for (int i = 0; i < 40 && !On(); ++i) {
        Tick();
    }
    EXPECT_TRUE(On());
    EXPECT_EQ(State().hotspotState, kHotspotStarted);
    // Two starts are expected, the click's and one restart; a third would mean that the restart
    // was repeated. Calling rfind with position 0 tests only the beginning of the request.
    EXPECT_EQ(std::count_if(helper->requests.begin(), helper->requests.end(),
                            [](const std::string& r) { return r.rfind("start ", 0) == 0; }),
              2);
}

// An accepted start is not yet a running hotspot: without a status that says so, the session has
// to give up and go back to idle.
TEST_F(MobileHotspotFlow, AStartIsNotBelievedUntilAStatusSaysOn) {
    // Windows accepts the start, but the hotspot never comes on.
    host->Ctl({"set", "mobile-hotspot-start-ignored", "yes"});
    Click();
    // Gives the start ample simulated time, so that it is checked after the waiting is over.
    clock.Advance(20000);
    clock.RunAll();
    EXPECT_EQ(State().hotspotState, kHotspotNone);
    EXPECT_FALSE(State().operationInProgress);
    EXPECT_EQ(view.lamp, Lamp::Red);
    // Windows gave no error, so the message stands alone, without a colon and a reason.
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kHotspotNotStarted));
}

// Each status Windows can answer with here leads to its own reason. "Unknown" gives the text for
// no reason, still behind the words that say what failed.
TEST_F(MobileHotspotFlow, AFailedStartSaysWhatWindowsGave) {
    struct Case {
        const char* status;
        TextId reason;
    };
    for (const Case& c : {Case{"WiFiDeviceOff", text_entry::kMobileWiFiOff},
                          Case{"OperationInProgress", text_entry::kMobileOperationInProgress},
                          Case{"EntitlementCheckFailure", text_entry::kMobileEntitlementFailed},
                          Case{"BandInterference", text_entry::kMobileBandInterference},
                          Case{"Unknown", text_entry::kMobileNoReason}}) {
        SCOPED_TRACE(c.status);
        Boot({"set", "hosted-network-supported", "no"}, {"set", "mobile-hotspot-fail", c.status});
        // Boot has room for two commands only, so the version is set afterwards; it is in place
        // before the click that needs it.
        ASSERT_EQ(host->Ctl({"set", "os-version", "10.0.26100"}).exitCode, 0);  // BandInterference is 24H2's
        Click();
        EXPECT_FALSE(On());
        EXPECT_EQ(State().hotspotState, kHotspotNone);
        EXPECT_FALSE(State().operationInProgress);
        // After a failure the inputs are open again, so the user can change them and try once
        // more.
        EXPECT_TRUE(view.ControlEnabled(Control::Ssid));
        EXPECT_EQ(view.LastMessage(), FailureText(text_entry::kHotspotNotStarted, c.reason));
        EXPECT_EQ(view.messages.back().kind, kStatusError);
    }
}

// Tests both sides of the limits: a name of 32 and a password of 63 characters start, while 33 and
// 64 are refused, and so is a password of 7.
TEST_F(MobileHotspotFlow, TheMobileHotspotsOwnLimitsAreChecked) {
    struct Case {
        std::wstring name;
        std::wstring password;
        // Holds no text when the input is valid, so it is dereferenced only in the branch for
        // refused input.
        InputCheck message;  // kInputValid: started
    };
    const Case cases[] = {
        {std::wstring(32, L'n'), std::wstring(63, L'p'), kInputValid},
        {std::wstring(33, L'n'), L"12345678", text_entry::kMobileSsidTooLong},
        {L"net", std::wstring(64, L'p'), text_entry::kMobilePasswordTooLong},
        {L"net", L"1234567", text_entry::kPasswordTooShort},
    };
    for (const Case& c : cases) {
        Boot({"set", "hosted-network-supported", "no"});
        // Replaces the valid inputs that Boot typed; the check happens at the click.
        view.name = c.name;
        view.password = c.password;
        Click();
        if (c.message == kInputValid) {
            EXPECT_TRUE(On());
            EXPECT_EQ(Mobile()["passphrase"], std::string(63, 'p'));
        } else {
            EXPECT_FALSE(On());
            // A refused input is stopped by the program itself, before anything reaches the
            // helper.
            EXPECT_TRUE(helper->requests.empty());
            EXPECT_EQ(view.LastMessage(), Text(*c.message));
        }
    }
}

TEST_F(MobileHotspotFlow, AHelperThatDiesFailsItsRequestAndTheNextOneStartsANewHelper) {
    // The next request is the click's configure, which is why the message says not created instead
    // of not started.
    helper->dieOnNextRequest = true;
    Click();
    EXPECT_FALSE(On());
    EXPECT_EQ(State().hotspotState, kHotspotNone);
    EXPECT_EQ(view.LastMessage(),
              FailureText(text_entry::kHotspotNotCreated, text_entry::kMobileHotspotUnreachable));
    // No new boot in between: the same session has to recover from the helper's death by itself.
    Click();
    EXPECT_TRUE(On());
    EXPECT_EQ(State().hotspotState, kHotspotStarted);
    // The first start is the helper that was running since boot, the second the one that replaced
    // it.
    EXPECT_EQ(helper->starts, 2) << "the first helper died with the request; a new one took the next";
}

// The missing connection already shows when the session starts, so the test needs no click.
TEST_F(MobileHotspotFlow, NoConnectionToShareSaysSoAndNothingStarts) {
    Boot({"set", "hosted-network-supported", "no"}, {"set", "internet", "none"});
    EXPECT_FALSE(session->State().adapterApproved);
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kMobileNoConnectionToShare));
    EXPECT_FALSE(On());
}

// The end of the program stops the mobile hotspot, whatever closed it, as it stops the hosted
// network; an end during the start stops it behind the start.
TEST_F(MobileHotspotFlow, TheExitStopsTheMobileHotspot) {
    Click();
    ASSERT_TRUE(On());
    // The plan is made from the state at this moment and handed straight to the cleanup that
    // carries it out.
    EXPECT_TRUE(session->ExitCleanup(Ending::TrayClose, session->PlanEnd(Ending::TrayClose, false)));
    clock.RunAll();
    EXPECT_FALSE(On());
    // Stop is the last request, so the exit asks nothing of the helper after it.
    EXPECT_EQ(helper->requests.back(), StopRequest());
}

TEST_F(MobileHotspotFlow, AnExitDuringTheStartStopsWhatTheStartSetGoing) {
    session->Hotspot().StartStopClicked();
    // The start has reached Windows; its answer is still on its way.
    const std::string start = StartRequest(SelectedProfile());
    while (std::find(helper->requests.begin(), helper->requests.end(), start) == helper->requests.end() &&
           clock.RunNext(1LL << 60)) {
    }
    ASSERT_TRUE(On());
    // The machine is already on while the session still counts itself as creating. An end that
    // looked only for a started hotspot would leave this one running.
    ASSERT_EQ(State().hotspotState, kHotspotCreating);
    EXPECT_TRUE(session->ExitCleanup(Ending::TrayClose, session->PlanEnd(Ending::TrayClose, false)));
    clock.RunAll();
    EXPECT_FALSE(On());
    // With the clock run to its end, a stop in last place shows that nothing left over from the
    // start came after it and switched the hotspot on again.
    EXPECT_EQ(helper->requests.back(), StopRequest());
}

}  // namespace
}  // namespace skyvane
