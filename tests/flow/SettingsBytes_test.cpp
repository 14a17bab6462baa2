// The bytes of settings.dat for a table of choices made in the window: each row's file is written
// by the session's save, compared with the bytes this program has always written for those
// choices, then read by the next run, which saves the very same bytes again without a change.
// The password is protected with a fresh nonce each time, so its field is checked apart: it
// opens to the password typed.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/hotspot/HotspotPreferences.h"
#include "core/text/TextTable.h"
#include "core/text/Utf16.h"
#include "core/text/Utf8.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "platform/SecretProtection.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using Band = TetheringWiFiBand;

// What the user leaves in the window before the program ends. The defaults are the first run's.
struct Choices {
    std::optional<std::wstring> name;      // none: the first run's "my.Hotspot"
    std::optional<std::wstring> password;  // none: the first run's generated one
    int source = 0;                        // the internet-source item selected
    std::wstring connection;               // when given, the machine's only connection (listed first)
    bool startSaved = false;
    bool checkUpdates = true;
    bool closeToTray = true;
    bool autoRefresh = true;
    bool autoRestart = true;
    int language = language::kEnglish;
    HotspotPreferences hotspot;
};

struct Row {
    const char* what;
    std::function<void(Choices&)> choose;
    // The file, with "<password>" standing for the protected password's field.
    std::string bytes;
};

const Row kRows[] = {
    {"the first run's defaults", [](Choices&) {},
     "my.Hotspot$$#<password>$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#1$$#"},
    {"every box off, a connection by name",
     [](Choices& c) {
         c.name = L"Lobby";
         c.password = L"pa$$#w0rd";
         c.source = 1;
         c.checkUpdates = c.closeToTray = c.autoRefresh = c.autoRestart = false;
     },
     "Lobby$$#<password>$$#Ethernet$$#0$$#0$$#0$$#0$$#0$$#0$$#"},
    {"start saved alone",
     [](Choices& c) {
         c.startSaved = true;
         c.checkUpdates = c.closeToTray = c.autoRefresh = c.autoRestart = false;
     },
     "my.Hotspot$$#<password>$$#_auto*$$#1$$#0$$#0$$#0$$#0$$#0$$#"},
    {"check updates alone", [](Choices& c) { c.closeToTray = c.autoRefresh = c.autoRestart = false; },
     "my.Hotspot$$#<password>$$#_auto*$$#0$$#0$$#1$$#0$$#0$$#0$$#"},
    {"close to tray alone", [](Choices& c) { c.checkUpdates = c.autoRefresh = c.autoRestart = false; },
     "my.Hotspot$$#<password>$$#_auto*$$#0$$#0$$#0$$#1$$#0$$#0$$#"},
    {"auto-refresh alone", [](Choices& c) { c.checkUpdates = c.closeToTray = c.autoRestart = false; },
     "my.Hotspot$$#<password>$$#_auto*$$#0$$#0$$#0$$#0$$#1$$#0$$#"},
    {"auto-restart alone", [](Choices& c) { c.checkUpdates = c.closeToTray = c.autoRefresh = false; },
     "my.Hotspot$$#<password>$$#_auto*$$#0$$#0$$#0$$#0$$#0$$#1$$#"},
    {"Polish, without internet, everything on",
     [](Choices& c) {
         c.language = language::kPolish;
         c.source = 3;
         c.startSaved = true;
     },
     "my.Hotspot$$#<password>$$#_none*$$#1$$#3$$#1$$#1$$#1$$#1$$#"},
    {"Spanish, the host-only network",
     [](Choices& c) {
         c.language = language::kSpanish;
         c.source = 2;
     },
     "my.Hotspot$$#<password>$$#VirtualBox Host-Only Network$$#0$$#5$$#1$$#1$$#1$$#1$$#"},
    {"a name the code page holds",
     [](Choices& c) {
         c.name = L"Caf\u00e9 \u20ac";
         c.language = language::kFrench;
     },
     "Caf\xe9 \x80$$#<password>$$#_auto*$$#0$$#2$$#1$$#1$$#1$$#1$$#"},
    {"a name the code page cannot hold",
     [](Choices& c) {
         c.name = L"\u0141\u00f3d\u017a";
         c.language = language::kVietnamese;
     },
     "=?UTF-8?B?xYHDs2TFug==?=$$#<password>$$#_auto*$$#0$$#4$$#1$$#1$$#1$$#1$$#"},
    {"a name holding the separator, an empty password",
     [](Choices& c) {
         c.name = L"a$$#b";
         c.password = L"";
         c.language = language::kRomanian;
     },
     "=?UTF-8?B?YSQkI2I=?=$$#<password>$$#_auto*$$#0$$#1$$#1$$#1$$#1$$#1$$#"},
    {"an empty name", [](Choices& c) { c.name = L""; }, "$$#<password>$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#1$$#"},
    {"a connection the code page cannot hold",
     [](Choices& c) {
         c.connection = L"\u0421\u0435\u0442\u044c";
         c.source = 0;
     },
     "my.Hotspot$$#<password>$$#=?UTF-8?B?0KHQtdGC0Yw=?=$$#0$$#0$$#1$$#1$$#1$$#1$$#"},
    {"a band chosen, the notice off",
     [](Choices& c) {
         c.hotspot = {Band::FiveGigahertz, false, std::nullopt};
     },
     "my.Hotspot$$#<password>$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#1$$#band=FiveGigahertz,notice=0$$#"},
    {"the notice on, no band chosen",
     [](Choices& c) {
         c.hotspot = {std::nullopt, true, std::nullopt};
         c.closeToTray = false;
     },
     "my.Hotspot$$#<password>$$#_auto*$$#0$$#0$$#1$$#0$$#1$$#1$$#notice=1$$#"},
    {"Auto chosen and the notice on",
     [](Choices& c) {
         c.hotspot = {Band::Auto, true, std::nullopt};
         c.autoRestart = false;
     },
     "my.Hotspot$$#<password>$$#_auto*$$#0$$#0$$#1$$#1$$#1$$#0$$#band=Auto,notice=1$$#"},
    {"the 6 GHz band, everything else off",
     [](Choices& c) {
         c.name = L"Lobby";
         c.password = L"lobby-pass-1";
         c.source = 3;
         c.checkUpdates = c.closeToTray = c.autoRefresh = c.autoRestart = false;
         c.hotspot = {Band::SixGigahertz, false, std::nullopt};
     },
     "Lobby$$#<password>$$#_none*$$#0$$#0$$#0$$#0$$#0$$#0$$#band=SixGigahertz,notice=0$$#"},
};

class SettingsBytes : public testing::Test {
protected:
    void TearDown() override { session.reset(); }

    // The program on the machine, reading what the last run saved (nothing on a fresh one).
    void Run() {
        session.reset();
        view = test::FakeView();
        session = test::BootSession(view, clock, {&clock, &launcher, &runner});
    }

    // The machine's connections as the listing script would report them: this one alone, with
    // the best metric.
    void ListOnly(const std::wstring& connection) {
        const std::wstring line = L"[INTCON]-%>" + connection + L"-%>USB Modem-%>2-%>18-%>3-%>\r\n";
        std::vector<std::uint8_t> bytes = {0xFF, 0xFE};
        const std::vector<std::uint8_t> units = ToUtf16Le(line);
        bytes.insert(bytes.end(), units.begin(), units.end());
        std::ofstream(platform::ProtectedDataFolder() + "conn.txt", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        session->InternetSource().LoadConnectionList();
        session->InternetSource().FillInternetSourceChoice();
    }

    void Choose(const Choices& c) {
        if (!c.connection.empty()) {
            ListOnly(c.connection);
        }
        if (c.name) {
            view.name = *c.name;
        }
        if (c.password) {
            view.password = *c.password;
        }
        view.selection = c.source;
        view.options[OptionBox::StartSavedHotspot] = c.startSaved;
        view.options[OptionBox::CheckUpdates] = c.checkUpdates;
        view.options[OptionBox::CloseToTray] = c.closeToTray;
        view.options[OptionBox::AutoRefreshClients] = c.autoRefresh;
        view.options[OptionBox::AutoRestart] = c.autoRestart;
        session->State().languageIndex = c.language;
        session->SetPreferences(c.hotspot);
    }

    std::string Saved() {
        EXPECT_TRUE(session->SaveSettings());
        std::ifstream in(session->State().paths.settingsFile, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // The file with its password field as "<password>", once that field has been found to open
    // to `password`; the file as it is when it does not.
    static std::string WithoutProtectedPassword(const std::string& bytes, const std::wstring& password) {
        const std::size_t first = bytes.find("$$#");
        const std::size_t second = first == std::string::npos ? first : bytes.find("$$#", first + 3);
        if (second == std::string::npos) {
            return bytes;
        }
        const std::string field = bytes.substr(first + 3, second - first - 3);
        if (field.rfind("{sodium}", 0) != 0 || platform::UnprotectSecret(field) != EncodeUtf8(password)) {
            return bytes;
        }
        return bytes.substr(0, first + 3) + "<password>" + bytes.substr(second);
    }

    test::ManualScheduler clock;
    test::SimhostLauncher launcher{clock};
    test::SimhostHiddenRunner runner{clock};
    test::FakeView view;
    std::unique_ptr<HotspotSession> session;
};

TEST_F(SettingsBytes, TheChoicesOfTheWindowGiveTheFilesBytesAndTheNextRunSavesThemAgain) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.what);
        test::SimHost host;  // a fresh machine: a first run
        Run();
        ASSERT_EQ(view.items.size(), 4U);
        Choices choices;
        row.choose(choices);
        Choose(choices);
        const std::wstring password = view.password;
        EXPECT_EQ(WithoutProtectedPassword(Saved(), password), row.bytes);

        Run();  // the next run reads the file into the window and changes nothing
        if (!choices.connection.empty()) {
            ListOnly(choices.connection);
            session->LoadSettings();
        }
        EXPECT_EQ(view.password, password);
        EXPECT_EQ(WithoutProtectedPassword(Saved(), password), row.bytes) << "saved again by the next run";
        session.reset();  // before its machine goes
    }
}

}  // namespace
}  // namespace skyvane
