// Internet Connection Sharing switched on and off through the sharing script, on a real window
// and a fresh simulated host; connection names that must never reach the command line.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/stattext.h>

#include "core/text/Utf8.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/HotspotFrame.h"
#include "ui/Messages.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// UTF-8, like the strings the simulated host takes and logs. It is the private half of each
// expected sharing pair and the second argument of the script, so its space and asterisk travel
// inside quotes.
const char* const kHotspotConnection = "Local Area Connection* 12";

// GoogleTest builds a new fixture for each test, so a test starts with its own host, and what it
// must find at startup has to be set on that host before Open. From then on the tests drive the
// session's sharing object directly and compare four views of the result: the host's sharing, the
// registry value, the session's state and the logged commands.
class SharingFlow : public testing::Test {
protected:
    // Builds the window once the machine is set up as the test wants it.
    void Open() {
        // The window gets the addresses of two fixture members, so it has to be gone before they
        // are. TearDown sees to that, as members are destroyed only after it.
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}, &messages});
        ASSERT_TRUE(test::PumpUntil(
            [&] {
                // Startup work has to be over before a test clears the log or the recorded pauses,
                // or its leftovers would be counted as the test's own. An idle queue alone is not
                // enough: its last index must be negative too.
                return pauses.Idle() && frame->Session().MainQueue().IsIdle() &&
                       frame->Session().MainQueue().LastIndex() < 0;
            },
            30s));
        // The expected command lines and sharing pairs are built from the constant, so they hold
        // only if the session has found the same connection.
        ASSERT_EQ(frame->Session().State().adapter.connectionName,
                  DecodeUtf8(kHotspotConnection).value_or(L""));
    }
    void TearDown() override {
        // Still null when a test stops at a failed assertion before Open.
        if (frame != nullptr) {
            // wxWidgets puts off deleting a top-level window until the event loop is idle, so the
            // pumping below is what lets it go while the host is still there.
            frame->Destroy();
            test::PumpFor(50ms);
        }
    }

    // Usable only after Open, since the window is null before.
    skyvane::Sharing& State() { return frame->Session().SharingState(); }

    // What the start button does around the hotspot commands, for the item now selected.
    void StartWith(const wxString& item) {
        frame->Session().InternetSource().SelectByText(item.ToStdWstring());
        // A name missing from the list ends the helper here, before any sharing call runs with the
        // wrong source.
        ASSERT_NE(frame->Controls().internetSource->GetSelection(), wxNOT_FOUND) << item;
        // The order matters: preparing switches off a sharing that no longer fits the source, and
        // applying then switches on the new one.
        State().PrepareSharingOnStart(frame->Session().InternetSource().SelectedInternetSource());
        State().ApplySharingAfterStart();
    }
    void StartWithAdHoc() {
        // Goes by position, the last entry, rather than by its wording. The list must not be
        // empty, or the index would wrap below zero.
        wxChoice& choice = *frame->Controls().internetSource;
        StartWith(choice.GetString(choice.GetCount() - 1));
    }

    // The machine's sharing. A child of the window that ends meanwhile can cut a ctl call short
    // (its end interrupts the read of ctl's output), so an unreadable answer is asked again.
    json SharedState() {
        for (int attempt = 0; attempt < 5; ++attempt) {
            // With exceptions turned off, bad JSON comes back as a discarded value, which the loop
            // can test and retry.
            const json state = json::parse(host.State(), nullptr, false);
            if (!state.is_discarded()) {
                return state["sharing"];
            }
        }
        // An ASSERT cannot be used in a function that returns a value. The null returned below
        // equals no object, not even the empty one that stands for no sharing, so the caller's
        // comparison fails as well.
        ADD_FAILURE() << "simhost ctl state gave no JSON";
        return json();
    }
    // When the value does not exist the tests expect L"ERR0R", spelled with a zero, not an empty
    // string.
    static std::wstring RegistryShared() { return ReadRegistryString(ProgramKeyPath(), L"SharedConnection"); }
    // Keeps the log's order and drops other commands, such as the connection listing through
    // lconn.vbs.
    std::vector<std::string> ScriptLines() {
        std::vector<std::string> lines;
        for (const auto& line : host.LoggedCommands()) {
            if (line.find("ics.vbs") != std::string::npos) {
                lines.push_back(line);
            }
        }
        return lines;
    }
    // The whole command after /c sits in an extra pair of quotes, because cmd strips the first and
    // last quote of such a line and must leave the inner ones alone. The folder is joined directly
    // to the file names, so it has to end in a separator. For "Ethernet" and "true" the line ends
    // in "Ethernet" "Local Area Connection* 12" true, followed by the redirection into ics_out.
    static std::string SharingLine(const std::string& internet, const std::string& enable) {
        const std::string folder = platform::ProtectedDataFolder();
        return "cmd /d /c \"\"C:\\Windows\\System32\\cscript.exe\" //NoLogo \"" + folder + "ics.vbs\" \"" +
               internet + "\" \"" + kHotspotConnection + "\" " + enable + ">\"" + folder + "ics_out\"\"";
    }
    std::wstring StatusMessage() { return frame->Controls().statusMessage->GetLabel().ToStdWstring(); }

    test::SimHost host;
    test::QuickScheduler pauses;
    RecordingPresenter messages;
    HotspotFrame* frame = nullptr;
};

TEST_F(SharingFlow, StartWithEthernetSharesItWithTheHotspotConnection) {
    Open();
    // Drops the pauses recorded during startup, so the exact comparison below sees this start
    // alone.
    pauses.pauses.clear();
    StartWith("Ethernet");

    // The extra parentheses keep the preprocessor from splitting the braced list into several
    // macro arguments at its commas.
    EXPECT_EQ(SharedState(), (json{{"Ethernet", "public"}, {kHotspotConnection, "private"}}));
    EXPECT_EQ(RegistryShared(), L"Ethernet");
    EXPECT_EQ(State().SharedConnectionName(), L"Ethernet");
    EXPECT_TRUE(State().SharingApplied());
    // Stays true after a successful switch-on: it tells that this start had sharing to apply, not
    // that some is still outstanding. A repeated source and ad hoc give false.
    EXPECT_TRUE(State().ApplySharingNeeded());
    EXPECT_EQ(ScriptLines(), std::vector<std::string>{SharingLine("Ethernet", "true")});
    EXPECT_EQ(pauses.pauses, (std::vector<int>{400, 500}));  // listing after the start, then the script
    EXPECT_EQ(frame->Session().State().presentation.statusTextEntry, text_entry::kActivatingWifi);
    EXPECT_EQ(frame->Session().State().presentation.statusKind, 0);
    // The connections are listed again during the start, and the user's choice has to survive
    // that.
    EXPECT_EQ(frame->Controls().internetSource->GetStringSelection(), "Ethernet");
}

// Selects by index instead of through StartWith. On the default host the first entry resolves to
// Ethernet, yet the list must stay on entry 0 and not jump to the connection it stands for.
TEST_F(SharingFlow, BestConnectionEntrySharesTheBestConnection) {
    Open();
    frame->Controls().internetSource->SetSelection(0);
    State().PrepareSharingOnStart(frame->Session().InternetSource().SelectedInternetSource());
    State().ApplySharingAfterStart();
    EXPECT_EQ(SharedState(), (json{{"Ethernet", "public"}, {kHotspotConnection, "private"}}));
    EXPECT_EQ(frame->Controls().internetSource->GetSelection(), 0);
}

TEST_F(SharingFlow, TheSameSourceAgainRunsNoScript) {
    Open();
    StartWith("Ethernet");
    // Without this the first start's script line would still be in the log and the check for no
    // script would fail.
    host.Ctl({"log-clear"});
    StartWith("Ethernet");
    EXPECT_FALSE(State().ApplySharingNeeded());
    EXPECT_TRUE(ScriptLines().empty());
    EXPECT_EQ(SharedState(), (json{{"Ethernet", "public"}, {kHotspotConnection, "private"}}));
}

TEST_F(SharingFlow, AdHocOnTheNextStartSwitchesSharingOffFirst) {
    Open();
    StartWith("Ethernet");
    host.Ctl({"log-clear"});
    frame->Session().InternetSource().SelectByText(L"Without Internet access (Ad-hoc)");
    // Only the first half of a start runs here, so the checks below prove that the switch-off
    // happens in it, before the hotspot commands.
    State().PrepareSharingOnStart(frame->Session().InternetSource().SelectedInternetSource());

    EXPECT_EQ(frame->Session().State().presentation.statusTextEntry, text_entry::kDisablingSharing);
    EXPECT_EQ(SharedState(), json::object());
    EXPECT_EQ(RegistryShared(), L"ERR0R");  // the value is gone
    EXPECT_EQ(State().SharedConnectionName(), L"");
    EXPECT_FALSE(State().SharingApplied());
    EXPECT_FALSE(State().ApplySharingNeeded());

    // With ad hoc there is nothing to switch on: the log still holds just the one switch-off line,
    // and only the status text moves on.
    State().ApplySharingAfterStart();
    EXPECT_EQ(ScriptLines(), std::vector<std::string>{SharingLine("Ethernet", "false")});
    EXPECT_EQ(frame->Session().State().presentation.statusTextEntry, text_entry::kActivatingWifi);
}

TEST_F(SharingFlow, AnotherSourceMovesTheSharing) {
    Open();
    StartWith("Ethernet");
    StartWith("VirtualBox Host-Only Network");
    // The whole object is compared, so an Ethernet entry left behind would fail the test too.
    EXPECT_EQ(SharedState(),
              (json{{"VirtualBox Host-Only Network", "public"}, {kHotspotConnection, "private"}}));
    EXPECT_EQ(RegistryShared(), L"VirtualBox Host-Only Network");
    EXPECT_TRUE(State().SharingApplied());
}

TEST_F(SharingFlow, RefusedSwitchOnLeavesNoSharedConnection) {
    Open();
    ASSERT_EQ(host.Ctl({"set", "sharing-refuses", "yes"}).exitCode, 0);
    StartWith("Ethernet");
    EXPECT_EQ(ScriptLines().size(), 1u);  // the script did run, and failed
    EXPECT_EQ(State().SharedConnectionName(), L"");
    EXPECT_FALSE(State().SharingApplied());
    EXPECT_TRUE(State().ApplySharingNeeded());  // the end of the start then says it runs ad hoc
    EXPECT_EQ(RegistryShared(), L"ERR0R");
    EXPECT_EQ(SharedState(), json::object());
}

// Three script lines are expected: Ethernet on, which succeeds, then Ethernet off and VirtualBox
// on, both refused. The first success must not be taken for the answer to the later two, so the
// session goes on naming Ethernet.
TEST_F(SharingFlow, EarlierSuccessInTheOutputFileIsNotReadAsANewOne) {
    Open();
    StartWith("Ethernet");
    ASSERT_EQ(host.Ctl({"set", "sharing-refuses", "yes"}).exitCode, 0);
    StartWith("VirtualBox Host-Only Network");
    // Neither the switch-off nor the switch-on went through: everything stays as it was.
    EXPECT_EQ(ScriptLines().size(), 3u);
    EXPECT_EQ(State().SharedConnectionName(), L"Ethernet");
    EXPECT_TRUE(State().SharingApplied());
    EXPECT_EQ(RegistryShared(), L"Ethernet");
    EXPECT_EQ(SharedState(), (json{{"Ethernet", "public"}, {kHotspotConnection, "private"}}));
}

TEST_F(SharingFlow, SharingLeftByAnEarlierRunIsSwitchedOffAtExit) {
    // Host and registry are set to agree before the window is built, as an earlier run would have
    // left them, because the session picks up the remembered name while starting.
    ASSERT_EQ(host.Ctl({"sharing-set", "Ethernet", "public"}).exitCode, 0);
    ASSERT_EQ(host.Ctl({"sharing-set", kHotspotConnection, "private"}).exitCode, 0);
    ASSERT_EQ(host.Ctl({"reg-set", EncodeUtf8(ProgramKeyPath()), "SharedConnection", "REG_SZ", "Ethernet"})
                  .exitCode,
              0);
    Open();
    EXPECT_TRUE(State().SharingApplied());
    EXPECT_EQ(State().SharedConnectionName(), L"Ethernet");
    host.Ctl({"log-clear"});

    // Unlike a switch-off at start, this one starts cscript directly, without cmd or an output
    // file, and passes "false" in quotes.
    State().RemoveSharingAtExit();

    EXPECT_EQ(RegistryShared(), L"ERR0R");
    // The call does not wait for the script, so the host's sharing is polled, while the registry
    // value is already gone when it returns.
    ASSERT_TRUE(test::PumpUntil([&] { return SharedState() == json::object(); }, 10s))
        << SharedState().dump();
    test::PumpFor(200ms);  // let the script's process end before the log is read
    const std::string script = platform::ProtectedDataFolder() + "ics.vbs";
    // By the script host itself, never through the .vbs association (wscript, or whatever the
    // user's own choice names).
    EXPECT_EQ(ScriptLines(),
              std::vector<std::string>{"C:\\Windows\\System32\\cscript.exe //B //NoLogo \"" + script +
                                       "\" \"Ethernet\" \"" + kHotspotConnection + "\" \"false\""});
}

TEST_F(SharingFlow, NothingToRemoveAtExitWithoutSharing) {
    Open();
    host.Ctl({"log-clear"});
    State().RemoveSharingAtExit();
    // A script started by mistake would run on its own, so it gets time to reach the log before
    // the log is checked.
    test::PumpFor(300ms);
    EXPECT_TRUE(host.LoggedCommands().empty());
}

// Connection names as Windows may report them. Inside cmd's double quotes & | < > ( ) are inert;
// a double quote, a percent sign or a line break would change what the line does.
struct HostileName {
    const char* name;
    // True when the name must be kept out of the command line altogether, false when quoting is
    // enough and sharing has to work.
    bool refused;
};

// Placed between quotes, the first name would read "Evil" & net stop wlansvc & "", making the
// middle part a command of its own. Percent signs are expanded by cmd even inside quotes.
const HostileName kHostileNames[] = {
    {"Evil\" & net stop wlansvc & \"", true},
    {"A%PATH%B", true},
    {"x|y>z", false},
    {"Wi-Fi & Co (2)", false},
};

TEST_F(SharingFlow, HostileConnectionNamesNeverChangeTheCommandLine) {
    // The adapters are added before the window opens, so the startup listing already offers each
    // name to select.
    for (const HostileName& hostile : kHostileNames) {
        SCOPED_TRACE(hostile.name);
        ASSERT_EQ(
            host.Ctl({"adapter-add", hostile.name, "Hostile Adapter", "2", "30", "--internet"}).exitCode, 0);
    }
    Open();
    for (const HostileName& hostile : kHostileNames) {
        SCOPED_TRACE(hostile.name);
        const std::wstring name = DecodeUtf8(hostile.name).value_or(L"");
        StartWithAdHoc();  // a clean slate: nothing shared, nothing remembered
        host.Ctl({"log-clear"});
        messages.messages.clear();

        StartWith(wxString(name));

        // Would be false if the command inside the first name had run.
        EXPECT_EQ(host.StateJson()["wlansvc"]["running"], true);
        const std::vector<std::string> logged = host.LoggedCommands();
        // Must stop the test when the log is empty, as front and back are read from it below.
        ASSERT_FALSE(logged.empty());
        EXPECT_NE(logged.front().find("lconn.vbs"), std::string::npos) << logged.front();
        if (hostile.refused) {
            EXPECT_EQ(logged.size(), 1u) << logged.back();  // only the listing ran
            EXPECT_EQ(SharedState(), json::object());
            EXPECT_EQ(RegistryShared(), L"ERR0R");
            EXPECT_EQ(State().SharedConnectionName(), L"");
            // The same outcome as when the script itself fails: sharing was wanted, and none is in
            // place.
            EXPECT_TRUE(State().ApplySharingNeeded());
            EXPECT_EQ(frame->Session().State().presentation.statusTextEntry,
                      text_entry::kUnsafeConnectionName);
            EXPECT_EQ(frame->Session().State().presentation.statusKind, -1);
            EXPECT_EQ(StatusMessage(), frame->Text(text_entry::kUnsafeConnectionName).ToStdWstring());
        } else {
            // The first entry is compared with itself, having been checked above, so this demands
            // exactly one more command with the name unchanged inside its quotes.
            EXPECT_EQ(logged, (std::vector<std::string>{logged.front(), SharingLine(hostile.name, "true")}));
            EXPECT_EQ(SharedState(), (json{{hostile.name, "public"}, {kHotspotConnection, "private"}}));
            EXPECT_EQ(RegistryShared(), name);
            EXPECT_EQ(State().SharedConnectionName(), name);
            EXPECT_EQ(frame->Session().State().presentation.statusTextEntry, text_entry::kActivatingWifi);
        }
        // No redirection or command hidden in a name left a file behind.
        for (const char* stray : {"z", "y", "y>z", "nul"}) {
            // Unquoted, x|y>z would pipe into y and write a file named z.
            EXPECT_FALSE(std::filesystem::exists(platform::ProtectedDataFolder() + stray)) << stray;
        }
    }
}

TEST_F(SharingFlow, HostileRememberedNameIsNeitherSwitchedOffNorPassedAtExit) {
    const std::string evil = "Evil\" & net stop wlansvc & \"";
    // Only the registry is set, not the host's sharing: the remembered name alone makes the
    // session count sharing as applied.
    ASSERT_EQ(
        host.Ctl({"reg-set", EncodeUtf8(ProgramKeyPath()), "SharedConnection", "REG_SZ", evil}).exitCode, 0);
    Open();
    host.Ctl({"log-clear"});

    // Another source at start: the old name is refused, so nothing is switched off.
    frame->Session().InternetSource().SelectByText(L"Ethernet");
    State().PrepareSharingOnStart(frame->Session().InternetSource().SelectedInternetSource());
    EXPECT_EQ(frame->Session().State().presentation.statusTextEntry, text_entry::kUnsafeConnectionName);
    // A refused switch-off keeps the old state, since nothing was really switched off.
    EXPECT_TRUE(State().SharingApplied());
    EXPECT_EQ(State().SharedConnectionName(), DecodeUtf8(evil).value_or(L""));
    EXPECT_TRUE(host.LoggedCommands().empty());

    // The remembered value is deleted although no script may run with it, so the refused name does
    // not come back at the next start.
    State().RemoveSharingAtExit();
    test::PumpFor(300ms);
    // Other commands are allowed here; only the sharing script must be absent.
    for (const auto& line : host.LoggedCommands()) {
        EXPECT_EQ(line.find("ics.vbs"), std::string::npos) << line;
    }
    EXPECT_EQ(RegistryShared(), L"ERR0R");
    EXPECT_EQ(host.StateJson()["wlansvc"]["running"], true);
}

}  // namespace
}  // namespace skyvane
