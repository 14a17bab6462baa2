// The internet-source choice on a real window: what a fresh machine lists, the refresh button,
// the reading of conn.txt, and the settings value.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/choice.h>

#include "core/text/Utf16.h"
#include "core/text/Utf8.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/HotspotFrame.h"
#include "ui/Messages.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;

// Checks how the internet-source choice is filled, read and saved. A listing ends up in conn.txt,
// LoadConnectionList takes it into the picker's connections, and FillInternetSourceChoice turns
// these into the entries of the list. Some tests write conn.txt themselves and call Reload; others
// add an adapter to the simulated host and let RefreshConnections do the whole round. The entries
// at the two ends are special: the best connection, when it is offered, stands first and the
// ad-hoc entry last, so positions shift with the number of connections.
const wchar_t* const kAdHocEnglish = L"Without Internet access (Ad-hoc)";

// Gives each test a new frame on a new simulated host, with the start-up listing already finished.
// Tests may therefore overwrite conn.txt without the frame's own start-up work writing over it.
class InternetSource : public testing::Test {
protected:
    void SetUp() override {
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}, &messages});
        // Start-up is over when no pause is pending and the main queue is idle with no entry left.
        // A timeout here skips the test body, but TearDown still runs, which is why the frame is
        // created before the wait.
        ASSERT_TRUE(test::PumpUntil(
            [&] {
                return pauses.Idle() && frame->Session().MainQueue().IsIdle() &&
                       frame->Session().MainQueue().LastIndex() < 0;
            },
            30s));
    }
    void TearDown() override {
        // The frame is deleted while events are pumped, and this has to happen before the members
        // it points to go away.
        frame->Destroy();
        test::PumpFor(50ms);
    }

    wxChoice& Choice() { return *frame->Controls().internetSource; }
    InternetSourcePicker& Picker() { return frame->Session().InternetSource(); }

    // Reads the control itself and not the picker's connections, so the tests compare what a user
    // would see.
    std::vector<std::wstring> Items() {
        std::vector<std::wstring> items;
        for (unsigned i = 0; i < Choice().GetCount(); ++i) {
            items.push_back(Choice().GetString(i).ToStdWstring());
        }
        return items;
    }

    // conn.txt as the listing script writes it: UTF-16LE with a byte-order mark, CRLF lines.
    static void WriteConnectionList(const std::wstring& lines) {
        std::vector<std::uint8_t> bytes = {0xFF, 0xFE};
        const auto units = ToUtf16Le(lines);
        bytes.insert(bytes.end(), units.begin(), units.end());
        WriteBytes(bytes);
    }
    // Replaces the whole file and adds nothing, so a test can also write a list that is cut short.
    // The stream closes on return, and the bytes are on disk before Reload reads them.
    static void WriteBytes(const std::vector<std::uint8_t>& bytes) {
        std::ofstream file(platform::ProtectedDataFolder() + "conn.txt", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Loading must come first, because filling works from the connections the picker holds. The
    // result of the load is ignored: after a file without a list the old connections are still
    // there and the same entries come back.
    void Reload() {
        Picker().LoadConnectionList();
        Picker().FillInternetSourceChoice();
    }

    test::SimHost host;
    test::QuickScheduler pauses;
    RecordingPresenter messages;
    HotspotFrame* frame = nullptr;
};

// Brackets each entry, so that a failure message shows where one name ends and the next begins.
std::string Printable(const std::vector<std::wstring>& items) {
    std::string text;
    for (const auto& item : items) {
        text += "[" + EncodeUtf8(item) + "]";
    }
    return text;
}

// Each field ends with the mark "-%>", and the second one is the name the list shows. Of this line
// and the Wi-Fi line below, only this one leads to an entry.
const std::wstring kEthernetLine =
    L"[INTCON]-%>Ethernet-%>Intel(R) Ethernet Connection I219-V-%>2-%>1-%>25-%>\r\n";
const std::wstring kCellularLine = L"[INTCON]-%>Cellular-%>USB Modem-%>2-%>18-%>3-%>\r\n";
const std::wstring kWifiLine = L"[NETCON]-%>Wi-Fi-%>Intel(R) Wireless-N 7260-%>7-%>2-%>-1-%>\r\n";

TEST_F(InternetSource, FreshMachineOffersTheBestConnectionEachConnectedOneAndAdHoc) {
    // Ethernet and VirtualBox's host-only network are connected; Wi-Fi is not; the hotspot's own
    // adapter is never listed. VirtualBox is listed but never the best.
    EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Best internet connection (Ethernet)", L"Ethernet",
                                                  L"VirtualBox Host-Only Network", kAdHocEnglish}))
        << Printable(Items());
    EXPECT_EQ(Choice().GetSelection(), 0);
    EXPECT_EQ(Picker().BestConnectionName(), L"Ethernet");
    // The first entry is a label, not a name, and the picker resolves it to the connection behind
    // it.
    EXPECT_EQ(Picker().SelectedInternetSource(), L"Ethernet");
    // Three connections are held while two are listed by name: one that is not connected is
    // remembered but not offered.
    EXPECT_EQ(Picker().Connections().size(), 3u);
    EXPECT_EQ(pauses.pauses.front(), 50);  // the start-up listing
}

// Positions 0 and 1 both lead to Ethernet, once as the best connection and once by name. The
// ad-hoc entry and a missing selection both give no connection, so the source alone cannot tell
// them apart.
TEST_F(InternetSource, SelectionStandsForTheConnectionToShare) {
    struct Case {
        int selection;
        const wchar_t* source;
    };
    const Case cases[] = {
        {0, L"Ethernet"}, {1, L"Ethernet"}, {2, L"VirtualBox Host-Only Network"}, {3, L""}, {-1, L""}};
    for (const Case& c : cases) {
        Choice().SetSelection(c.selection);
        EXPECT_EQ(Picker().SelectedInternetSource(), c.source) << "selection " << c.selection;
    }
}

TEST_F(InternetSource, OneConnectedEntryGivesItsNameAndAdHoc) {
    WriteConnectionList(kEthernetLine + kWifiLine);
    // Without a remembered position the refill picks the first entry. With a single connected one
    // there is no best entry, so that is Ethernet itself.
    Choice().SetSelection(wxNOT_FOUND);
    Reload();
    EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Ethernet", kAdHocEnglish})) << Printable(Items());
    EXPECT_EQ(Choice().GetSelection(), 0);
    EXPECT_EQ(Picker().SelectedInternetSource(), L"Ethernet");
    Choice().SetSelection(1);
    EXPECT_EQ(Picker().SelectedInternetSource(), L"");
}

TEST_F(InternetSource, EmptyMissingOrMarkOnlyFileKeepsTheList) {
    const auto before = Items();
    // The three files hold no bytes, the byte-order mark alone, and the mark with one zero
    // character. None of them may wipe the connections already known.
    const std::vector<std::vector<std::uint8_t>> files = {{}, {0xFF, 0xFE}, {0xFF, 0xFE, 0x00, 0x00}};
    for (const auto& bytes : files) {
        WriteBytes(bytes);
        Reload();
        EXPECT_EQ(Items(), before) << bytes.size() << " bytes";
        EXPECT_EQ(Picker().Connections().size(), 3u) << bytes.size() << " bytes";
    }
    std::remove((platform::ProtectedDataFolder() + "conn.txt").c_str());
    EXPECT_FALSE(Picker().LoadConnectionList());
    EXPECT_EQ(Picker().Connections().size(), 3u);
}

// Position 2 of four entries does not exist in a list of two. The choice moves to the last entry,
// position 1, and so shares nothing rather than a connection the user did not pick.
TEST_F(InternetSource, ShorterListThanTheRememberedPositionFallsBackToAdHoc) {
    Choice().SetSelection(2);  // VirtualBox, third of four
    WriteConnectionList(kEthernetLine);
    Reload();
    EXPECT_EQ(Items(), (std::vector<std::wstring>{L"Ethernet", kAdHocEnglish}));
    EXPECT_EQ(Choice().GetSelection(), 1);
    EXPECT_EQ(Picker().SelectedInternetSource(), L"");
}

TEST_F(InternetSource, RefreshFindsNewConnectionsAndKeepsTheSelectionByText) {
    // Start from a machine that listed Ethernet only, with the ad-hoc entry (second) chosen.
    WriteConnectionList(kEthernetLine);
    Reload();
    Choice().SetSelection(1);
    ASSERT_EQ(host.Ctl({"adapter-add", "Cellular", "USB Modem", "2", "3", "--internet"}).exitCode, 0);
    // Drops the pauses of start-up, so the comparison below sees those of the refresh alone.
    pauses.pauses.clear();

    // Lists the host anew instead of rereading the file written above, which is why VirtualBox is
    // back in the result.
    Picker().RefreshConnections();

    EXPECT_EQ(Items(),
              (std::vector<std::wstring>{L"Best internet connection (Cellular)", L"Ethernet",
                                         L"VirtualBox Host-Only Network", L"Cellular", kAdHocEnglish}))
        << Printable(Items());
    EXPECT_EQ(Choice().GetSelection(), 4);  // still ad hoc, now fifth
    EXPECT_EQ(pauses.pauses, std::vector<int>{250});
    EXPECT_TRUE(frame->Controls().refreshSources->IsEnabled());
}

// The selection is kept by its text, and the best entry's text contains a connection's name. Once
// Cellular is the best, "Best internet connection (Ethernet)" is no longer in the list and nothing
// is selected.
TEST_F(InternetSource, RefreshLosesABestEntryWhoseBestChanged) {
    Choice().SetSelection(0);  // "Best internet connection (Ethernet)"
    ASSERT_EQ(host.Ctl({"adapter-add", "Cellular", "USB Modem", "2", "3", "--internet"}).exitCode, 0);
    Picker().RefreshConnections();
    EXPECT_EQ(Choice().GetSelection(), wxNOT_FOUND);
    EXPECT_EQ(Picker().SelectedInternetSource(), L"");

    Choice().SetSelection(1);  // Ethernet keeps its place by name
    Picker().RefreshConnections();
    EXPECT_EQ(Choice().GetStringSelection(), "Ethernet");
}

TEST_F(InternetSource, SelectByTextIgnoresCase) {
    Picker().SelectByText(L"virtualbox host-only NETWORK");
    EXPECT_EQ(Choice().GetSelection(), 2);
    // A text that is not found clears the selection; the earlier match does not stay.
    Picker().SelectByText(L"Gone");
    EXPECT_EQ(Choice().GetSelection(), wxNOT_FOUND);
}

// The two special entries are saved as fixed marks and the others by name. With no selection, the
// saved value leads back to the first entry, hence the expected 0 for -1.
TEST_F(InternetSource, SettingsValueRoundTrip) {
    struct Case {
        int selection;
        std::string value;
    };
    const Case cases[] = {
        {0, "_auto*"}, {1, "Ethernet"}, {2, "VirtualBox Host-Only Network"}, {3, "_none*"}, {-1, ""}};
    for (const Case& c : cases) {
        Choice().SetSelection(c.selection);
        const std::string value = Picker().InternetSourceSettingValue();
        EXPECT_EQ(value, c.value) << "selection " << c.selection;
        // Clears the choice, so that the entry must be found from the value and cannot be left
        // over from the line above.
        Choice().SetSelection(wxNOT_FOUND);
        Picker().ApplyInternetSourceSetting(value);
        EXPECT_EQ(Choice().GetSelection(), c.selection < 0 ? 0 : c.selection) << "value " << value;
    }
    Picker().ApplyInternetSourceSetting("ETHERNET");
    EXPECT_EQ(Choice().GetSelection(), 1);
    // Unlike SelectByText, a setting whose connection is gone falls back to the first entry.
    Picker().ApplyInternetSourceSetting("No longer here");
    EXPECT_EQ(Choice().GetSelection(), 0);
}

TEST_F(InternetSource, SettingsValueKeepsANonAsciiNameInTheCodePage) {
    ASSERT_EQ(host.Ctl({"adapter-add", "Réseau", "USB Modem", "2", "30"}).exitCode, 0);
    Picker().RefreshConnections();
    Picker().SelectByText(L"R\u00E9seau");
    ASSERT_NE(Choice().GetSelection(), wxNOT_FOUND) << Printable(Items());
    // The setting holds é as the single byte E9. The hex escape ends there only because "s" is no
    // hex digit; a letter from a to f after it would be taken into the escape.
    EXPECT_EQ(Picker().InternetSourceSettingValue(), "R\xE9seau");
    Choice().SetSelection(0);
    // C9 is the capital É, so ignoring case has to work beyond ASCII too.
    Picker().ApplyInternetSourceSetting("r\xC9SEAU");
    EXPECT_EQ(Choice().GetStringSelection(), wxString::FromUTF8("Réseau"));
}

TEST_F(InternetSource, SpecialEntriesFollowTheLanguageAndKeepTheirMeaning) {
    frame->Session().State().languageIndex = language::kFrench;
    frame->ApplyLanguage();
    const auto items = Items();
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(
        items.front(),
        frame->Session().State().texts.Text(language::kFrench, text_entry::kBestConnection) + L" (Ethernet)");
    EXPECT_EQ(items.back(),
              frame->Session().State().texts.Text(language::kFrench, text_entry::kWithoutInternet));
    // The marks do not depend on the language: "_none*" finds the ad-hoc entry under its French
    // text, still at position 3 of four.
    Picker().ApplyInternetSourceSetting("_none*");
    EXPECT_EQ(Choice().GetSelection(), 3);
    EXPECT_EQ(Picker().InternetSourceSettingValue(), "_none*");
    Choice().SetSelection(0);
    EXPECT_EQ(Picker().InternetSourceSettingValue(), "_auto*");
    EXPECT_EQ(Picker().SelectedInternetSource(), L"Ethernet");
}

}  // namespace
}  // namespace skyvane
