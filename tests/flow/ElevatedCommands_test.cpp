// Everything the program starts runs with its elevation. A cmd started without /d first runs the
// AutoRun commands under HKCU, which any unelevated program of the user can set: a whole session
// must leave no such cmd line on the simulated host, and an AutoRun planted there must never run.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/Ending.h"
#include "platform/ProtectedFolder.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using test::FakeView;

// The program a Windows command line starts: its first word, any path and ".exe" dropped.
std::string ProgramOf(const std::string& line) {
    std::string program;
    bool quoted = false;
    for (const char ch : line) {
        if (ch == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && ch == ' ') {
            break;
        }
        program += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    program = program.substr(program.find_last_of("\\/") + 1);
    if (program.size() > 4 && program.compare(program.size() - 4, 4, ".exe") == 0) {
        program.resize(program.size() - 4);
    }
    return program;
}

// Whether cmd's switches before /c (or /k) include /d.
bool PassesSlashD(const std::string& line) {
    std::size_t at = line.find(' ');
    while (at != std::string::npos && at + 2 < line.size() && line[at + 1] == '/') {
        const char option = static_cast<char>(std::tolower(static_cast<unsigned char>(line[at + 2])));
        if (option == 'd') {
            return true;
        }
        if (option == 'c' || option == 'k') {
            return false;
        }
        at = line.find(' ', at + 1);
    }
    return false;
}

TEST(ElevatedCommandsCheck, TellsACmdLineWithSlashDFromOneWithout) {
    EXPECT_TRUE(PassesSlashD("cmd /d /c netsh wlan show drivers"));
    EXPECT_TRUE(PassesSlashD("C:\\Windows\\System32\\cmd.exe /s /D /c \"echo a\""));
    EXPECT_FALSE(PassesSlashD("cmd /c netsh wlan show drivers /d"));
    EXPECT_FALSE(PassesSlashD("cmd /c \"\"C:\\A\\reset.bat\" r\""));
    EXPECT_EQ(ProgramOf("\"C:\\Program Files\\x\\CMD.EXE\" /d /c ver"), "cmd");
    EXPECT_EQ(ProgramOf("netsh interface ip delete arpcache"), "netsh");
}

// The reset as the page carries it out: where the page asks first, the answer is yes.
template <typename Reset>
auto ResetAndConfirm(Reset& reset, int) -> decltype(reset.ConfirmReset(), void()) {
    reset.ResetClicked();
    reset.ConfirmReset();
}
template <typename Reset>
void ResetAndConfirm(Reset& reset, long) {
    reset.ResetClicked();
}

class ElevatedCommands : public testing::Test {
protected:
    void SetUp() override {
        mark = host.Root() + "/autorun-ran.txt";
        host.Ctl({"reg-set", "HKCU\\Software\\Microsoft\\Command Processor", "AutoRun", "REG_SZ",
                  "echo planted>>\"" + mark + "\""});
        // A stopped wireless service: the first inspection starts it.
        host.Ctl({"set", "wlansvc", "stopped"});
        session = test::BootSession(view, clock, {&clock, &launcher, &runner});
        test::TypeInputs(*session, view, L"Elevated", L"12345678");
    }
    void TearDown() override { session.reset(); }

    bool Started() const { return host.StateJson()["hostednetwork"]["started"] == true; }
    int Count(const std::string& fragment) const {
        int count = 0;
        for (const std::string& line : host.LoggedCommands()) {
            count += line.find(fragment) != std::string::npos;
        }
        return count;
    }

    test::SimHost host;
    test::ManualScheduler clock;
    test::SimhostLauncher launcher{clock};
    test::SimhostHiddenRunner runner{clock};
    FakeView view;
    std::unique_ptr<HotspotSession> session;
    std::string mark;
};

TEST_F(ElevatedCommands, NoCmdOfAWholeSessionRunsTheUsersAutoRun) {
    // Start with Ethernet shared.
    view.selection = 0;
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    ASSERT_TRUE(Started());
    ASSERT_EQ(host.StateJson()["sharing"]["Ethernet"], "public");

    // The clients page: the address table and a name query.
    host.Ctl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.137.20", "phone"});
    view.page = 1;
    view.active = true;
    session->Clients().RefreshClients();
    clock.RunAll();
    EXPECT_EQ(view.header.count, L"1");

    // Stop, the Wi-Fi reset, the end.
    session->MonitorTick();
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    ASSERT_FALSE(Started());
    ResetAndConfirm(session->Reset(), 0);
    session->ExitCleanup(Ending::TrayClose, session->PlanEnd(Ending::TrayClose, false));
    clock.RunAll();
    session.reset();

    // Every kind of cmd line the session builds ran...
    for (const char* fragment : {"net start wlansvc", "netsh wlan show drivers",
                                 "set hostednetwork mode=allow", "start hostednetwork", "stop hostednetwork",
                                 "cscript", "arp -a | findstr", "ping -a", "reset.bat"}) {
        EXPECT_GE(Count(fragment), 1) << fragment;
    }
    // ...and every one of them passed /d.
    int cmdLines = 0;
    for (const std::string& line : host.LoggedCommands()) {
        if (ProgramOf(line) == "cmd") {
            ++cmdLines;
            EXPECT_TRUE(PassesSlashD(line)) << line;
        }
    }
    EXPECT_GE(cmdLines, 9);
    EXPECT_FALSE(std::ifstream(mark).good()) << "the user's AutoRun ran";
}

// What the elevated program runs, reads and imports lies where only administrators can write: a
// whole session (a listing, the fixed address on and off, a start with sharing, a clients
// refresh, the reset, the end) names nothing under the user's profile, and every script runs by
// the script host's full path, never through the .vbs association.
TEST_F(ElevatedCommands, NothingOfAWholeSessionLiesInTheUsersProfileAndEveryScriptRunsByItsHost) {
    session->InternetSource().RefreshConnections();
    clock.RunAll();
    view.SetOption(OptionBox::FixedAddress, true);
    ASSERT_EQ(session->HotspotAddress().SelfAssignIpToggled(true), FixedAddress::Toggle::NeedsConfirmation);
    session->HotspotAddress().ConfirmSelfAssignIp();
    view.SetOption(OptionBox::FixedAddress, false);
    ASSERT_EQ(session->HotspotAddress().SelfAssignIpToggled(false), FixedAddress::Toggle::Applied);
    clock.RunAll();

    view.selection = 0;
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    ASSERT_TRUE(Started());
    ASSERT_EQ(host.StateJson()["sharing"]["Ethernet"], "public");
    host.Ctl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.137.20", "phone"});
    view.page = 1;
    view.active = true;
    session->Clients().RefreshClients();
    clock.RunAll();
    session->MonitorTick();
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    ResetAndConfirm(session->Reset(), 0);
    session->ExitCleanup(Ending::TrayClose, session->PlanEnd(Ending::TrayClose, false));
    clock.RunAll();
    session.reset();

    const std::string profile = host.Root() + "/Users/";
    const std::string data = platform::ProtectedDataFolder();
    const std::string engine = "C:\\Windows\\System32\\cscript.exe";
    for (const char* fragment :
         {"lconn.vbs", "ics.vbs\" \"Ethernet\" \"Local Area Connection* 12\" true",
          "ics.vbs\" \"Ethernet\" \"Local Area Connection* 12\" \"false\"", "reg export", "reg import"}) {
        EXPECT_GE(Count(fragment), 1) << fragment;
    }
    for (const std::string& line : host.LoggedCommands()) {
        EXPECT_EQ(line.find(profile), std::string::npos) << line;
        if (line.find(".vbs") != std::string::npos) {
            // "C:\...\cscript.exe //B ..." itself, or cmd's line whose program is it by that path.
            const bool byHost = line.rfind(engine + " ", 0) == 0 ||
                                line.find("/c \"\"" + engine + "\" ") != std::string::npos;
            EXPECT_TRUE(byHost) << line;
            EXPECT_NE(line.find("\"" + data), std::string::npos) << line;
        }
        if (line.find("reg export") != std::string::npos || line.find("reg import") != std::string::npos) {
            EXPECT_NE(line.find("\"" + data + "backup-tcpip-"), std::string::npos) << line;
        }
    }
}

}  // namespace
}  // namespace skyvane
