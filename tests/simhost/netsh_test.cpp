// netsh wlan and net as the program relies on them: labels, exit codes, and the state behind.
#include "SimhostFixture.h"

namespace skyvane::simhost::testing {
namespace {

// Both fragments have to sit on the same line; found on two different lines they don't count. The
// search is by plain substring and case-sensitive, in either order, so padding between label and
// value doesn't matter.
bool HasLineWithBoth(const std::string& text, const std::string& a, const std::string& b) {
    for (const auto& line : Lines(text)) {
        if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The same line is checked twice: loosely, as a label and a value with whatever spacing lies
// between them, then exactly, with its indent and column padding. A change of layout alone breaks
// only the exact check.
TEST_F(SimhostTest, DriversReportHostedNetworkSupport) {
    const RunResult result = Exec("cmd /c netsh wlan show drivers");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(HasLineWithBoth(result.out, "Hosted network supported", "Yes")) << result.out;
    EXPECT_TRUE(HasLine(result.out, "    Hosted network supported  : Yes")) << result.out;
}

// The settings pile up, none is reset, so the test also fixes which message wins: a missing
// interface hides the support line, and a stopped service hides the missing interface. In the
// opposite order the service message would cover the other two.
TEST_F(SimhostTest, DriversReportMissingSupportStoppedServiceAndNoInterface) {
    MustCtl({"set", "hosted-network-supported", "no"});
    EXPECT_TRUE(HasLine(Exec("cmd /c netsh wlan show drivers").out, "    Hosted network supported  : No"));
    MustCtl({"set", "wireless", "absent"});
    EXPECT_TRUE(
        HasLine(Exec("cmd /c netsh wlan show drivers").out, "There is no wireless interface on the system."));
    // The interface is still absent here, so this answer shows that the service is looked at
    // before the interface.
    MustCtl({"set", "wlansvc", "stopped"});
    EXPECT_TRUE(HasLine(Exec("cmd /c netsh wlan show drivers").out,
                        "The Wireless AutoConfig Service (wlansvc) is not running."));
}

// The column padding is compared exactly, because the table has no other separator: "Local Area
// Connection* 12" contains blanks itself, so a row can't simply be split at each blank.
TEST_F(SimhostTest, InterfacesTableFollowsTheCableAndTheHostedNetwork) {
    const RunResult plugged = Exec("netsh interface show interface");
    EXPECT_EQ(plugged.exitCode, 0);
    EXPECT_EQ(plugged.err, "");
    EXPECT_TRUE(HasLine(plugged.out, "Admin State    State          Type             Interface Name"))
        << plugged.out;
    EXPECT_TRUE(HasLine(plugged.out, "Enabled        Connected      Dedicated        Ethernet"))
        << plugged.out;
    EXPECT_TRUE(
        HasLine(plugged.out, "Enabled        Disconnected   Dedicated        Local Area Connection* 12"))
        << plugged.out;
    // Both rows change between the two listings, in opposite directions: Ethernet goes from
    // Connected to Disconnected with status 7, and the hosted adapter from Disconnected to
    // Connected when the hotspot starts. A table with fixed states, or one state shared by both
    // rows, would fail.
    MustCtl({"adapter-status", "Ethernet", "7"});
    StartHotspot("my.Hotspot", "secret-pass");
    const RunResult pulled = Exec("cmd /c netsh interface show interface");
    EXPECT_TRUE(HasLine(pulled.out, "Enabled        Disconnected   Dedicated        Ethernet")) << pulled.out;
    EXPECT_TRUE(
        HasLine(pulled.out, "Enabled        Connected      Dedicated        Local Area Connection* 12"))
        << pulled.out;
    // Status 2 brings the Ethernet row back to Connected, so pulling the cable is reversible
    // within one test.
    MustCtl({"adapter-status", "Ethernet", "2"});
    EXPECT_TRUE(HasLine(Exec("netsh interface show interface").out,
                        "Enabled        Connected      Dedicated        Ethernet"));
}

// Outside quotes cmd takes & as a command separator, | as a pipe and the parentheses as grouping.
// Inside the quoted key they have to reach netsh as plain characters; if the line were cut at the
// &, the key could not arrive as a&b|c(d).
TEST_F(SimhostTest, CreateCommandStoresKeyWithCmdSpecialCharacters) {
    const RunResult result =
        Exec("cmd /c netsh wlan set hostednetwork mode=allow ssid=\"x\" key=\"a&b|c(d)\"");
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.err, "");
    // One command with three settings answers with three sentences, in the order mode, SSID, key.
    // The whole text is compared, so the CRLF endings and the closing empty line count too.
    EXPECT_EQ(result.out,
              "The hosted network mode has been set to allow.\r\n"
              "The SSID of the hosted network has been successfully changed.\r\n"
              "The user key passphrase of the hosted network has been successfully changed.\r\n\r\n");
    // The state dump shows what was stored, the security view below what netsh reports back.
    // Checking both tells a key damaged on the way in from one damaged when printed.
    const RunResult state = Ctl({"state"});
    EXPECT_NE(state.out.find("\"key\": \"a&b|c(d)\""), std::string::npos) << state.out;
    EXPECT_NE(state.out.find("\"ssid\": \"x\""), std::string::npos) << state.out;
    const RunResult security = Exec("netsh wlan show hostednetwork setting=security");
    EXPECT_TRUE(HasLine(security.out, "    User security key      : a&b|c(d)")) << security.out;
}

TEST_F(SimhostTest, StartedNetworkListsItsClients) {
    StartHotspot("my.Hotspot", "secret-pass");
    // The clients join with differently written addresses, one in upper case with colons, one with
    // hyphens. The listing below expects both in lower case with colons. The name is optional: the
    // second client has none.
    MustCtl({"client-join", "AA:BB:CC:DD:EE:01", "192.168.173.57", "phone"});
    MustCtl({"client-join", "aa-bb-cc-dd-ee-02", "192.168.173.88"});
    const RunResult show = Exec("cmd /c netsh wlan show hostednetwork");
    EXPECT_EQ(show.exitCode, 0);
    for (const char* line :
         {"    SSID name              : \"my.Hotspot\"", "    Status                 : Started",
          "    Number of clients      : 2", "        aa:bb:cc:dd:ee:01        Authenticated",
          "        aa:bb:cc:dd:ee:02        Authenticated"}) {
        // One statement serves five expected lines, so the failure message has to name the line
        // that is missing.
        EXPECT_TRUE(HasLine(show.out, line)) << "missing: " << line << "\n" << show.out;
    }

    // Stopping has to drop the clients as well as change the status: afterwards no client row may
    // be printed and the stored list must be empty.
    const RunResult stop = Exec("cmd /c netsh wlan stop hostednetwork");
    EXPECT_EQ(stop.exitCode, 0);
    EXPECT_TRUE(HasLine(stop.out, "The hosted network stopped."));
    const RunResult after = Exec("cmd /c netsh wlan show hostednetwork");
    EXPECT_TRUE(HasLine(after.out, "    Status                 : Not started")) << after.out;
    EXPECT_EQ(after.out.find("Authenticated"), std::string::npos) << after.out;
    EXPECT_NE(Ctl({"state"}).out.find("\"clients\": []"), std::string::npos);
}

TEST_F(SimhostTest, StartFailsWhenDisallowed) {
    // The hotspot runs first so that mode=disallow has something to end: the state must read not
    // started without any separate stop command.
    StartHotspot();
    const RunResult disallow = Exec("cmd /c netsh wlan set hostednetwork mode=disallow");
    EXPECT_EQ(disallow.exitCode, 0);
    EXPECT_NE(Ctl({"state"}).out.find("\"started\": false"), std::string::npos);
    const RunResult start = Exec("cmd /c netsh wlan start hostednetwork");
    // netsh reports this failure on stdout, with exit code 1 and an empty stderr. Code that looks
    // for the reason in stderr alone would find nothing.
    EXPECT_EQ(start.exitCode, 1);
    EXPECT_EQ(start.err, "");
    EXPECT_TRUE(HasLine(start.out, "The hosted network couldn't be started."));
    EXPECT_TRUE(HasLine(
        start.out, "The group or resource is not in the correct state to perform the requested operation."));
    EXPECT_TRUE(
        HasLine(Exec("cmd /c netsh wlan show hostednetwork").out, "    Mode                   : Disallowed"));
}

TEST_F(SimhostTest, StartReportsStoppedServiceAndMissingInterface) {
    // Mode, name and key are set beforehand, so a disallowed mode can't be the reason why the
    // starts below fail.
    Exec("cmd /c netsh wlan set hostednetwork mode=allow ssid=\"x\" key=\"12345678\"");
    MustCtl({"set", "wireless", "absent"});
    RunResult start = Exec("cmd /c netsh wlan start hostednetwork");
    EXPECT_EQ(start.exitCode, 1);
    EXPECT_TRUE(HasLine(start.out, "There is no wireless interface on the system.")) << start.out;
    // As with the drivers query, the interface stays absent and the service message still comes
    // first.
    MustCtl({"set", "wlansvc", "stopped"});
    start = Exec("cmd /c netsh wlan start hostednetwork");
    EXPECT_EQ(start.exitCode, 1);
    EXPECT_TRUE(HasLine(start.out, "The Wireless AutoConfig Service (wlansvc) is not running.")) << start.out;
}

TEST_F(SimhostTest, StoppingFromOutsideDropsClients) {
    StartHotspot();
    MustCtl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.173.57"});
    MustCtl({"hostednetwork-stop"});
    EXPECT_TRUE(HasLine(Exec("cmd /c netsh wlan show hostednetwork").out,
                        "    Status                 : Not started"));
    // The address differs from that of the dropped client, so the refusal can't be put down to a
    // duplicate. It has to come from the network being down.
    EXPECT_NE(Ctl({"client-join", "aa:bb:cc:dd:ee:03", "192.168.173.60"}).exitCode, 0);
}

TEST_F(SimhostTest, WirelessServiceStartAndStop) {
    // The simulated machine begins with the service running, so a start without a stop before it
    // is refused. Unlike netsh, net writes this refusal to stderr and ends with 2.
    RunResult again = Exec("cmd /c net start wlansvc");
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_TRUE(HasLine(again.err, "The requested service has already been started.")) << again.err;
    EXPECT_TRUE(HasLine(again.err, "More help is available by typing NET HELPMSG 2182."));

    // A running hotspot gives the service stop something to take down; the state is checked below
    // without any netsh stop in between.
    StartHotspot();
    const RunResult stop = Exec("cmd /c net stop wlansvc");
    EXPECT_EQ(stop.exitCode, 0);
    EXPECT_TRUE(HasLine(stop.out, "The WLAN AutoConfig service was stopped successfully."));
    EXPECT_NE(Ctl({"state"}).out.find("\"started\": false"), std::string::npos);

    // The same command that failed with 2 at the top succeeds now, because the service was really
    // stopped in between.
    const RunResult start = Exec("cmd /c net start wlansvc");
    EXPECT_EQ(start.exitCode, 0);
    EXPECT_EQ(start.out,
              "The WLAN AutoConfig service is starting.\r\nThe WLAN AutoConfig service was started "
              "successfully.\r\n\r\n");
}

TEST_F(SimhostTest, ElevationIsRequiredForChangesButNotForQueries) {
    MustCtl({"set", "elevated", "no"});
    const RunResult set = Exec("cmd /c netsh wlan set hostednetwork mode=allow ssid=\"x\" key=\"12345678\"");
    EXPECT_EQ(set.exitCode, 1);
    EXPECT_TRUE(
        HasLine(set.out, "You must run this command from a command prompt with administrator privilege."));
    // net answers missing rights with 2, where netsh uses 1. A start of a running service also
    // gives 2, so the code alone doesn't tell the two cases apart.
    EXPECT_EQ(Exec("cmd /c net stop wlansvc").exitCode, 2);
    EXPECT_EQ(Exec("cmd /c netsh wlan show drivers").exitCode, 0);

    // A process started through an accepted elevation prompt carries the elevated token.
    const RunResult elevated =
        Run({"exec", "cmd /c netsh wlan set hostednetwork mode=allow ssid=\"x\" key=\"12345678\""}, "",
            {"SKYVANE_SIM_ELEVATED=1"});
    // The machine setting is still "no" here. Only the SKYVANE_SIM_ELEVATED=1 handed to this one
    // run differs, and the same command is now accepted.
    EXPECT_EQ(elevated.exitCode, 0) << elevated.out;
}

TEST_F(SimhostTest, WirelessProfilesAreDeleted) {
    const RunResult result = Exec("cmd /c netsh wlan delete profile name=* i=*");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(HasLine(result.out, "Profile \"HomeNet-5G\" is deleted from interface \"Wi-Fi\"."))
        << result.out;
    // The first run removed what the wildcards match, so a repeat finds nothing and ends with 1. A
    // caller that clears profiles has to expect this code when there are none.
    EXPECT_EQ(Exec("cmd /c netsh wlan delete profile name=* i=*").exitCode, 1);
    // The wired profile stays.
    const std::string profiles = "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkList\\Profiles\\";
    EXPECT_EQ(Ctl({"reg-get", profiles + "{E2C7B590-48F1-4A3D-86B2-5D9F0E1A7C34}", "ProfileName"}).out,
              "1\tNetwork\n");
    // Deleting the wireless profile must also leave no readable entry for it in the network list
    // of the registry.
    EXPECT_EQ(Ctl({"reg-get", profiles + "{5B1E8C47-2D9A-4F36-8B70-E14C3A9D6F28}", "ProfileName"}).exitCode,
              1);
}

}  // namespace
}  // namespace skyvane::simhost::testing
