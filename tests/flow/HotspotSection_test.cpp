// The Settings page's Hotspot section without a window: the band a start asks Windows' mobile
// hotspot for, refused bands, the choice greyed where Windows offers none, both choices kept
// across a restart, and the notice when a device joins, on a simulated machine whose helper is a
// real `serve` child.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/hotspot/BandChoice.h"
#include "core/hotspot/MobileHotspotRequests.h"
#include "core/hotspot/MobileHotspotTexts.h"
#include "core/hotspot/SecurityChoice.h"
#include "core/text/Utf8.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using Band = TetheringWiFiBand;
using Security = TetheringWiFiAuthenticationKind;

// Runs a whole HotspotSession on a simulated machine, with a FakeView for the window and a clock
// that moves only when a test runs it, so nothing the session queues happens behind a test's back.
// Boot makes a new machine and Restart a new session on the same one; keeping the two apart lets a
// test tell what the settings file carries over from what the machine does. Results are read from
// the requests the helper recorded, the machine's state and the session's own state.
class HotspotSection : public testing::Test {
protected:
    // A current laptop: no hosted network, Windows' mobile hotspot with 2.4 and 5 GHz.
    void SetUp() override { Boot({{"set", "hosted-network-supported", "no"}}); }
    // Ends the session while the view, clock, launcher, runner and helper it was given still
    // exist.
    void TearDown() override { session.reset(); }

    // Each inner list is one control command for the machine, such as {"set", "os-version",
    // "10.0.26100"}. They are applied before the session starts, so what it asks at start already
    // reflects them. An empty list leaves the machine as SimHost makes it, which the tests use for
    // the hosted network.
    void Boot(const std::vector<std::vector<std::string>>& machine) {
        // The old session must be gone before the machine it ran on is replaced.
        session.reset();
        host = std::make_unique<test::SimHost>();
        for (const auto& line : machine) {
            ASSERT_EQ(host->Ctl(line).exitCode, 0) << host->Ctl(line).err;
        }
        Restart();
    }

    // The program again on the same machine, reading the settings the last one saved.
    void Restart() {
        // The session holds a plain pointer to the helper, so it has to go before the next line
        // replaces that helper.
        session.reset();
        helper = test::MobileHotspotHelper(clock);
        view = test::FakeView();
        session = test::BootSession(view, clock, {&clock, &launcher, &runner, helper.get()});
        // Has to be read before TypeInputs, which puts Mobile-Net in place of the name that was
        // loaded.
        loadedName = view.name;
        test::TypeInputs(*session, view, L"Mobile-Net", L"secret-pass-123");
        // Drops what the session asked while starting, so that FirstRequest gives the first
        // request a test's own action causes.
        helper->requests.clear();
    }

    // Replaces the preferences as a whole: the security goes back to its default, and so does the
    // notice unless it is passed. An empty band means no choice was made, which is a different
    // value from Band::Auto.
    void Choose(std::optional<Band> band, bool notice = false) {
        HotspotPreferences preferences;
        preferences.band = band;
        preferences.joinNotice = notice;
        session->SetPreferences(preferences);
    }
    // The one button starts or stops depending on the state. RunAll then carries out everything
    // the click queued, so the operation is over when this returns.
    void Click() {
        session->Hotspot().StartStopClicked();
        clock.RunAll();
    }
    // RefreshClients only sets the refresh going; its answers are in once the clock has run.
    void Refresh() {
        session->MonitorTick();  // the clock the notices go by
        session->Clients().RefreshClients();
        clock.RunAll();
    }
    // Worked out anew at each call from the way in use and the bands Windows reported to this
    // session, so it is right after any Boot or Restart.
    BandChoice Choice() const {
        return BandChoiceFor(session->Ways().MobileHotspotInUse(), session->State().mobileBands);
    }
    // Gives an empty string where nothing was asked, so a comparison fails normally instead of
    // calling front() on an empty vector.
    std::string FirstRequest() const {
        return helper->requests.empty() ? std::string() : helper->requests.front();
    }
    nlohmann::json Mobile() const { return host->StateJson()["mobilehotspot"]; }
    bool On() const { return Mobile()["state"] == "On"; }
    std::wstring Text(TextId entry) const { return session->Display().Text(entry); }
    // Read in binary, so that positions and separators are compared exactly as they were written.
    // A file that cannot be opened gives an empty string.
    std::string SettingsBytes() const {
        std::ifstream in(session->State().paths.settingsFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Members are destroyed in reverse order, so the session goes before everything it points to.
    // The launcher and the runner are built on the clock and must stay declared after it.
    std::unique_ptr<test::SimHost> host;
    test::ManualScheduler clock;
    test::SimhostLauncher launcher{clock};
    test::SimhostHiddenRunner runner{clock};
    std::unique_ptr<test::SimhostServeHelper> helper;
    test::FakeView view;
    std::wstring loadedName;  // the name the settings file gave
    std::unique_ptr<HotspotSession> session;
};

// Follows the choice over its whole way: from the preferences into the first request, and from
// there to the band the machine ends up with. No choice and Auto both leave the machine on Auto.
TEST_F(HotspotSection, TheChosenBandReachesTheHelpersConfigure) {
    struct Case {
        std::optional<Band> chosen;
        const char* windowsBand;  // the simulated mobile hotspot's band afterwards
    };
    for (const Case& c :
         {Case{std::nullopt, "Auto"}, Case{Band::FiveGigahertz, "FiveGigahertz"},
          Case{Band::TwoPointFourGigahertz, "TwoPointFourGigahertz"}, Case{Band::Auto, "Auto"}}) {
        SCOPED_TRACE(c.windowsBand);
        // A new machine for each case, so a band set by the case before cannot make this one pass.
        Boot({{"set", "hosted-network-supported", "no"}});
        ASSERT_TRUE(Choice().Offered());
        Choose(c.chosen);
        Click();
        ASSERT_TRUE(On());
        // Being the first request, configure comes ahead of the start, so the band is set before
        // the hotspot goes on.
        EXPECT_EQ(FirstRequest(), ConfigureRequest("Mobile-Net", "secret-pass-123", c.chosen));
        EXPECT_EQ(Mobile()["band"], c.windowsBand);
    }
}

// The refusal has to come from Windows, not from the session's own check: the session starts on a
// machine that offers 5 GHz, and only then does the machine begin to refuse it. The first two
// cases fail at the start, the third already when the hotspot is configured.
TEST_F(HotspotSection, ARefusedBandGivesItsOwnMessage) {
    struct Case {
        std::vector<std::string> machine;
        TextId what;  // not started, or not created
        TextId reason;
    };
    const Case cases[] = {
        {{"set", "mobile-hotspot-refuse-band", "FiveGigahertz:BandInterference"},
         text_entry::kHotspotNotStarted,
         text_entry::kMobileBandInterference},
        {{"set", "mobile-hotspot-refuse-band", "FiveGigahertz:RadioRestriction"},
         text_entry::kHotspotNotStarted,
         text_entry::kMobileRadioRestriction},
        // The adapter lost its 5 GHz since Windows was asked (a driver update, another adapter).
        {{"set", "mobile-hotspot-bands", "Auto,TwoPointFourGigahertz"},
         text_entry::kHotspotNotCreated,
         text_entry::kMobileBandRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.machine.back());
        // The radio's refusals came with Windows 11 24H2.
        Boot({{"set", "hosted-network-supported", "no"}, {"set", "os-version", "10.0.26100"}});
        // Applied after Boot on purpose. Set earlier, the narrowed band list of the third case
        // would be known to the session, which would then ask for no band at all.
        ASSERT_EQ(host->Ctl(c.machine).exitCode, 0);
        Choose(Band::FiveGigahertz);
        Click();
        EXPECT_FALSE(On());
        EXPECT_EQ(session->State().presentation.hotspotState, kHotspotNone);
        // A failure reads as what failed, a colon, and the reason.
        EXPECT_EQ(view.LastMessage(), Text(c.what) + L": " + Text(c.reason));
        EXPECT_EQ(view.messages.back().kind, kStatusError);
        // Were the entry's text the same as the general one for an unknown reason, the message
        // check above would pass without showing that the band has its own words.
        EXPECT_NE(Text(c.reason), Text(text_entry::kMobileNoReason));
    }
    // The same band where nothing refuses it starts.
    Boot({{"set", "hosted-network-supported", "no"}});
    Choose(Band::FiveGigahertz);
    Click();
    EXPECT_TRUE(On());
}

// A band that cannot be offered must not stand in the way: the preference stays set, yet the
// hotspot starts and the band is left out of the request.
TEST_F(HotspotSection, WhereWindowsOffersNoChoiceItIsGreyedAndNoBandIsAsked) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> machine;
        TextId reason;
    };
    const Case cases[] = {
        {"hosted network", {}, text_entry::kBandNeedsMobileHotspot},
        {"Windows 10 1909",
         {{"set", "hosted-network-supported", "no"}, {"set", "os-version", "10.0.18363"}},
         text_entry::kBandNeedsNewerWindows},
        {"a single band",
         {{"set", "hosted-network-supported", "no"},
          {"set", "mobile-hotspot-bands", "Auto,TwoPointFourGigahertz"}},
         text_entry::kBandSingle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.machine);
        // The adapter is usable in each case, so the greyed choice comes from the bands and not
        // from a machine that cannot run a hotspot.
        ASSERT_TRUE(session->State().adapterApproved);
        EXPECT_EQ(Choice().reasonEntry, c.reason);
        EXPECT_FALSE(Choice().Offered());
        EXPECT_FALSE(Text(c.reason).empty());
        Choose(Band::TwoPointFourGigahertz);  // kept from another machine's settings
        Click();
        EXPECT_EQ(session->State().presentation.hotspotState, kHotspotStarted);
        if (session->Ways().MobileHotspotInUse()) {
            // No band is asked even on the machine with a single band, where the one chosen here
            // is the very band it has.
            EXPECT_EQ(FirstRequest(), ConfigureRequest("Mobile-Net", "secret-pass-123", std::nullopt));
        } else {
            EXPECT_TRUE(helper->requests.empty()) << "no helper for the hosted network";
        }
    }
}

// Restart types the name and password again but never the preferences, so whatever they hold
// afterwards came from the file.
TEST_F(HotspotSection, BothChoicesAreKeptAcrossARestart) {
    Choose(Band::FiveGigahertz, true);
    ASSERT_TRUE(session->SaveSettings());
    const std::string bytes = SettingsBytes();
    // The tail is 30 characters long: 5 for "band=", 13 for the band's name, 1 for the comma, 8
    // for "notice=1" and 3 for the closing separator. Another band or another field order needs a
    // new length.
    EXPECT_EQ(bytes.substr(bytes.size() - 30), "band=FiveGigahertz,notice=1$$#");

    Restart();
    EXPECT_EQ(session->Preferences().band, Band::FiveGigahertz);
    EXPECT_TRUE(session->Preferences().joinNotice);
    Click();
    ASSERT_TRUE(On());
    EXPECT_EQ(FirstRequest(), ConfigureRequest("Mobile-Net", "secret-pass-123", Band::FiveGigahertz));
    EXPECT_EQ(Mobile()["band"], "FiveGigahertz");
}

// Saving non-default choices first means the defaults seen later must come from reading the older
// file, not from a session that never had anything else.
TEST_F(HotspotSection, AnOlderFileGivesTheDefaultsAndKeepsItsOwnFields) {
    Choose(Band::FiveGigahertz, true);
    ASSERT_TRUE(session->SaveSettings());
    // What the version before this one writes: nine fields.
    {
        std::ofstream out(session->State().paths.settingsFile, std::ios::binary | std::ios::trunc);
        // Each field ends with the separator, the last one too. The only 2 is in the fifth field,
        // which is where the language index checked below comes from.
        out << "Older-Net$$#older-pass-1$$#_auto*$$#0$$#2$$#0$$#1$$#1$$#0$$#";
    }
    Restart();
    // The view's own name cannot be used here, as Restart has typed over it by now.
    EXPECT_EQ(loadedName, L"Older-Net");
    EXPECT_EQ(session->State().languageIndex, 2);
    EXPECT_EQ(session->Preferences(), HotspotPreferences{});
    ASSERT_TRUE(session->SaveSettings());
    // Both preference fields these tests see written contain "notice=", so its absence shows that
    // the whole field was left out.
    EXPECT_EQ(SettingsBytes().find("notice"), std::string::npos)
        << "the defaults write the nine fields alone";
}

TEST_F(HotspotSection, ADeviceThatJoinsGivesOneNoticeWhileTheNoticeIsOn) {
    std::vector<std::wstring> notices;
    session->Clients().SetJoinNoticeSink([&](const std::wstring& text) { notices.push_back(text); });
    Choose(std::nullopt, true);
    Click();
    ASSERT_TRUE(On());
    // A refresh with nobody connected: the start by itself must announce nothing.
    Refresh();
    EXPECT_TRUE(notices.empty());

    host->Ctl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.137.20", "phone"});
    Refresh();
    ASSERT_EQ(notices.size(), 1U);
    EXPECT_EQ(notices[0], L"phone joined Mobile-Net");
    for (int i = 0; i < 5; ++i) {
        Refresh();
    }
    EXPECT_EQ(notices.size(), 1U) << "a device still there is not announced again";

    // Off: a second device joins unannounced.
    Choose(std::nullopt, false);
    host->Ctl({"client-join", "aa:bb:cc:dd:ee:02", "192.168.137.21", ""});
    Refresh();
    EXPECT_EQ(notices.size(), 1U);

    // On again: a device without a name is announced by its MAC.
    Choose(std::nullopt, true);
    host->Ctl({"client-join", "aa:bb:cc:dd:ee:03", "192.168.137.22"});
    Refresh();
    // The count goes from 1 to 2 and not to 3: the device that joined while the notice was off is
    // not announced late.
    ASSERT_EQ(notices.size(), 2U);
    // The MAC is shown in capitals, although it joined in small letters.
    EXPECT_EQ(notices[1], L"AA:BB:CC:DD:EE:03 joined Mobile-Net");
    // The two requests left after taking out status and clients are the click's configure and
    // start.
    EXPECT_EQ(
        std::count_if(helper->requests.begin(), helper->requests.end(),
                      [](const std::string& r) { return r != StatusRequest() && r != ClientsRequest(); }),
        2)
        << "the notices cost no request beyond the refresh's own";
}

TEST_F(HotspotSection, TheNoticeComesWhileTheWindowIsHiddenOnAnotherPage) {
    // The window hidden to the tray from the Configuration page, with the automatic refresh
    // switched off: only the notice keeps the monitor's refresh going.
    std::vector<std::wstring> notices;
    session->Clients().SetJoinNoticeSink([&](const std::wstring& text) { notices.push_back(text); });
    Choose(std::nullopt, true);
    Click();
    ASSERT_TRUE(On());
    view.active = false;
    view.page = 0;
    host->Ctl({"client-join", "aa:bb:cc:dd:ee:07", "192.168.137.27", "watch"});
    // Only the monitor's tick is called, never RefreshClients, so the notice can come only from a
    // refresh the monitor starts itself. The loop ends at the first notice.
    for (int second = 0; second < 30 && notices.empty(); ++second) {
        session->MonitorTick();
        clock.RunAll();
    }
    ASSERT_EQ(notices.size(), 1U) << "no notice within 30 s of the join";
    EXPECT_EQ(notices[0], L"watch joined Mobile-Net");

    // Without the notice the hidden window asks nothing.
    Choose(std::nullopt, false);
    // Forgets the requests of the first half, so the count below covers these 30 ticks alone.
    helper->requests.clear();
    for (int second = 0; second < 30; ++second) {
        session->MonitorTick();
        clock.RunAll();
    }
    EXPECT_EQ(std::count(helper->requests.begin(), helper->requests.end(), ClientsRequest()), 0);
}

TEST_F(HotspotSection, OnWindows11_24H2TheChosenSecurityReachesConfigureAndIsKept) {
    // The machine from SetUp sets no version, so it is replaced by one that reports 24H2.
    Boot({{"set", "hosted-network-supported", "no"}, {"set", "os-version", "10.0.26100"}});
    const SecurityChoice choice = SecurityChoiceFor(true, session->State().mobileSecurities);
    ASSERT_TRUE(choice.Offered());
    // Compares the order as well as the contents, since this is the list the choice shows.
    EXPECT_EQ(choice.items,
              (std::vector<Security>{Security::Wpa2, Security::Wpa3TransitionMode, Security::Wpa3}));
    HotspotPreferences preferences;
    preferences.security = Security::Wpa3;
    session->SetPreferences(preferences);
    ASSERT_TRUE(session->SaveSettings());
    // The leading separator closes the field before, so "security=" opens the preferences field: a
    // band that was not chosen is not written.
    EXPECT_NE(SettingsBytes().find("$$#security=Wpa3,notice=0$$#"), std::string::npos) << SettingsBytes();

    Restart();
    EXPECT_EQ(session->Preferences().security, Security::Wpa3);
    Click();
    ASSERT_TRUE(On());
    EXPECT_EQ(FirstRequest(),
              ConfigureRequest("Mobile-Net", "secret-pass-123", std::nullopt, Security::Wpa3));
}

// As with the band, a security kept in the preferences must neither stop the start nor reach a
// machine that cannot offer it.
TEST_F(HotspotSection, BeforeWindows11_24H2TheSecurityIsGreyedAndNotAsked) {
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> machine;
        TextId reason;
    };
    const Case cases[] = {
        {"hosted network", {}, text_entry::kSecurityNeedsMobileHotspot},
        {"Windows 11 23H2",
         {{"set", "hosted-network-supported", "no"}, {"set", "os-version", "10.0.22631"}},
         text_entry::kSecurityNeedsNewerWindows},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot(c.machine);
        ASSERT_TRUE(session->State().adapterApproved);
        const SecurityChoice choice =
            SecurityChoiceFor(session->Ways().MobileHotspotInUse(), session->State().mobileSecurities);
        EXPECT_EQ(choice.reasonEntry, c.reason);
        EXPECT_FALSE(Text(c.reason).empty());
        HotspotPreferences preferences;
        preferences.security = Security::Wpa3;  // kept from another machine's settings
        session->SetPreferences(preferences);
        Click();
        EXPECT_EQ(session->State().presentation.hotspotState, kHotspotStarted);
        if (session->Ways().MobileHotspotInUse()) {
            // Built without the security argument: the Wpa3 preference is still set but is not
            // sent.
            EXPECT_EQ(FirstRequest(), ConfigureRequest("Mobile-Net", "secret-pass-123", std::nullopt));
        }
    }
}

// Windows' mobile hotspot always shares a connection: the internet-source choice says so where the
// hosted network's says "without internet".
TEST_F(HotspotSection, TheMobileWaysLastSourceItemSaysTheConnectionIsShared) {
    // The session from SetUp already uses the mobile hotspot, so its list is checked first. The
    // size is asserted because back() on an empty list is undefined.
    ASSERT_FALSE(view.items.empty());
    EXPECT_EQ(view.items.back(), Text(text_entry::kMobileAlwaysShares));
    // A machine left as it is made has a hosted network, so the other way is taken.
    Boot({});
    ASSERT_FALSE(view.items.empty());
    EXPECT_EQ(view.items.back(), Text(text_entry::kWithoutInternet));
}

}  // namespace
}  // namespace skyvane
