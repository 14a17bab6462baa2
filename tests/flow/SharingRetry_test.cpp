// A sharing switch-on that Windows refuses is said, the clients page reads the addresses of the
// scope in use, and the next start tries again; the automatic restart starts with the source the
// user chose, in either way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <iterator>
#include <vector>

#include "core/clients/ArpTable.h"
#include "core/hotspot/MobileHotspotRequests.h"
#include "core/text/Utf8.h"
#include "hotspot/AdapterDiscovery.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using test::FakeView;

constexpr const wchar_t* kOther = L"VirtualBox Host-Only Network";

class SharingRetry : public testing::Test {
protected:
    void SetUp() override {
        session = test::BootSession(view, clock, {&clock, &launcher, &runner});
        test::TypeInputs(*session, view, L"Retry-Net", L"12345678");
    }
    void StartWith(const std::wstring& source) {
        session->InternetSource().SelectByText(source);
        ASSERT_GE(view.selection, 0);
        session->Hotspot().StartStopClicked();
        clock.RunAll();
        session->MonitorTick();  // the button reads "Stop" again
        clock.RunAll();
        ASSERT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Running);
    }
    void Stop() {
        session->Hotspot().StartStopClicked();
        clock.RunAll();
        session->MonitorTick();
        clock.RunAll();
        ASSERT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Idle);
    }
    nlohmann::json Shared() const { return host.StateJson()["sharing"]; }
    std::wstring Text(TextId entry) const { return session->Display().Text(entry); }
    long Boxes(TextId entry) const { return std::count(view.boxes.begin(), view.boxes.end(), Text(entry)); }

    test::SimHost host;
    test::ManualScheduler clock;
    test::SimhostLauncher launcher{clock};
    test::SimhostHiddenRunner runner{clock};
    FakeView view;
    std::unique_ptr<HotspotSession> session;
};

TEST_F(SharingRetry, ARefusedSwitchOnAfterASwitchOffIsSaidAndTriedAgain) {
    StartWith(L"Ethernet");
    ASSERT_TRUE(Shared().contains("Ethernet"));
    Stop();
    // The old source's switch-off goes through; Windows refuses the new one's switch-on.
    ASSERT_EQ(host.Ctl({"fail", "12\" true", "--times", "1"}).exitCode, 0);
    StartWith(kOther);
    EXPECT_EQ(Shared(), nlohmann::json::object());
    EXPECT_EQ(Boxes(text_entry::kSharingRefusedAdHoc), 1) << "the refusal was silent";
    // The status bar keeps saying it in red once the box is closed, through the status reads.
    ASSERT_FALSE(view.messages.empty());
    EXPECT_EQ(view.messages.back().text, Text(text_entry::kSharingFailedHotspotRunning));
    EXPECT_EQ(view.messages.back().kind, kStatusError);
    EXPECT_EQ(session->SharingState().SharedConnectionName(), L"") << "a name Windows never shared";
    EXPECT_FALSE(session->SharingState().SharingApplied());

    // The clients page looks for the hosted network's own addresses: nothing is shared.
    session->Clients().LoadClients();
    clock.RunAll();
    const auto arp = std::find_if(launcher.launched.rbegin(), launcher.launched.rend(), [](const auto& l) {
        return l.commandLine.find("arp -a") != std::string::npos;
    });
    ASSERT_NE(arp, launcher.launched.rend());
    EXPECT_NE(arp->commandLine.find(ArpFilterPrefix(session->State().adapter.standaloneDhcpAddress)),
              std::string::npos)
        << arp->commandLine;

    // The next start with that source tries again, and this time Windows shares it.
    Stop();
    StartWith(kOther);
    EXPECT_TRUE(Shared().contains(EncodeUtf8(kOther))) << Shared().dump();
    EXPECT_EQ(session->SharingState().SharedConnectionName(), kOther);
    EXPECT_EQ(Boxes(text_entry::kSharingRefusedAdHoc), 1);
    EXPECT_EQ(view.LastMessage(), Text(text_entry::kHotspotRunning));
}

TEST_F(SharingRetry, TheRestartAfterARefusedSwitchOnKeepsTheUsersSource) {
    ASSERT_EQ(host.Ctl({"fail", "12\" true", "--times", "1"}).exitCode, 0);
    StartWith(L"Ethernet");
    ASSERT_EQ(Shared(), nlohmann::json::object());
    session->State().options.autoRestart = true;
    // Stopped outside the program: the restart comes back with the user's choice, and shares it.
    ASSERT_EQ(host.Exec("cmd /d /c netsh wlan stop hostednetwork").exitCode, 0);
    session->Clients().LoadClients();
    clock.RunAll();
    for (int i = 0; i < 40 && session->State().presentation.lifecycle != LifecyclePhase::Running; ++i) {
        session->MonitorTick();
        clock.Advance(1000);
        clock.RunAll();
    }
    ASSERT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Running);
    EXPECT_EQ(session->InternetSource().SelectedInternetSource(), L"Ethernet");
    EXPECT_TRUE(Shared().contains("Ethernet")) << Shared().dump();
}

// A connection name the registry read cannot take (longer than a read's limit) is no name: the
// failure marker must never reach the sharing script as the hotspot's connection.
TEST_F(SharingRetry, AnUnreadableConnectionNameIsNoName) {
    const std::string guid = session->State().adapter.adapterGuid;
    ASSERT_FALSE(guid.empty());
    const std::string key =
        "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}\\" + guid +
        "\\Connection";
    ASSERT_EQ(host.Ctl({"reg-set", key, "Name", "REG_SZ", std::string(4000, 'x')}).exitCode, 0);
    const HotspotAdapter adapter = DiscoverHotspotAdapter();
    EXPECT_EQ(adapter.adapterGuid, guid);
    EXPECT_EQ(adapter.connectionName, L"") << "the failure marker passed for a name";
}

// Windows' mobile hotspot shares by itself: its restart must name the chosen connection again,
// or Windows shares its default one and the choice reads "without internet" from then on.
TEST(MobileRestart, TheRestartNamesTheConnectionTheUserChose) {
    test::SimHost host;
    ASSERT_EQ(host.Ctl({"set", "hosted-network-supported", "no"}).exitCode, 0);
    test::ManualScheduler clock;
    test::SimhostLauncher launcher{clock};
    test::SimhostHiddenRunner runner{clock};
    auto helper = test::MobileHotspotHelper(clock);
    FakeView view;
    view.options[OptionBox::AutoRestart] = true;
    auto session = test::BootSession(view, clock, {&clock, &launcher, &runner, helper.get()});
    test::TypeInputs(*session, view, L"Mobile-Net", L"secret-pass-123");
    ASSERT_GE(view.items.size(), 3u);
    // A named connection: neither the best one (first) nor none (last).
    view.selection = 1;
    const std::wstring chosenItem = view.items[1];
    const std::wstring chosen = session->InternetSource().SelectedInternetSource();
    ASSERT_FALSE(chosen.empty());
    helper->requests.clear();

    session->Hotspot().StartStopClicked();
    clock.RunAll();
    ASSERT_EQ(host.StateJson()["mobilehotspot"]["state"], "On");
    session->State().options.autoRefreshClients = true;
    view.active = true;
    host.Ctl({"mobilehotspot-stop"});
    for (int i = 0; i < 40 && host.StateJson()["mobilehotspot"]["state"] != "On"; ++i) {
        session->MonitorTick();
        clock.Advance(1000);
        clock.RunAll();
    }
    ASSERT_EQ(host.StateJson()["mobilehotspot"]["state"], "On");
    std::vector<std::string> starts;
    std::copy_if(helper->requests.begin(), helper->requests.end(), std::back_inserter(starts),
                 [](const std::string& r) { return r.rfind("start ", 0) == 0; });
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0], StartRequest(EncodeUtf8(chosen)));
    EXPECT_EQ(starts[1], starts[0]) << "the restart fell back to Windows' default connection";
    EXPECT_EQ(view.items[static_cast<std::size_t>(view.selection)], chosenItem);
    session.reset();
}

}  // namespace
}  // namespace skyvane
