// The services the hotspot leans on (sc, net start/stop, ctl set service), what a disabled one
// breaks, the Wi-Fi interface report with its radio, and a station that never gets an address.
#include "SimhostFixture.h"

namespace skyvane::simhost::testing {
namespace {

// Hands back the state as raw text, so the callers' searches depend on the exact spacing and key
// order that `ctl state` prints.
std::string StateJson(const RunResult& state) {
    return state.out;
}

// Each service is asked twice, by `sc query` directly and by `sc qc` through `cmd /d /c`, so both
// ways of running a command line are covered.
TEST_F(SimhostTest, FreshMachineServicesAsScReportsThem) {
    struct Case {
        const char* name;
        const char* state;
        const char* start;
    };
    const Case cases[] = {
        {"wlansvc", "4  RUNNING", "2   AUTO_START"},
        {"icssvc", "1  STOPPED", "3   DEMAND_START"},
        {"SharedAccess", "1  STOPPED", "3   DEMAND_START"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult query = Exec(std::string("sc query ") + c.name);
        EXPECT_EQ(query.exitCode, 0);
        EXPECT_TRUE(HasLine(query.out, std::string("SERVICE_NAME: ") + c.name)) << query.out;
        // The closing space belongs to the expected text: for wlansvc the state part reads "4
        // RUNNING ".
        EXPECT_TRUE(HasLine(query.out, std::string("        STATE              : ") + c.state + " "))
            << query.out;
        const RunResult config = Exec(std::string("cmd /d /c sc qc ") + c.name);
        EXPECT_EQ(config.exitCode, 0);
        EXPECT_TRUE(HasLine(config.out, "[SC] QueryServiceConfig SUCCESS")) << config.out;
        EXPECT_TRUE(HasLine(config.out, std::string("        START_TYPE         : ") + c.start))
            << config.out;
    }
    // An unknown name fails with 1060, and `sc` writes that to standard output, not to standard
    // error.
    const RunResult missing = Exec("sc query nosuchsvc");
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(HasLine(missing.out, "[SC] EnumQueryServicesStatus:OpenService FAILED 1060:")) << missing.out;
}

// Both starters must refuse while the service is disabled, and the same start must succeed once
// the start type is demand. The refusals come first because the later steps change the state they
// rely on.
TEST_F(SimhostTest, DisabledServiceRefusesToStartUntilItsStartTypeIsChanged) {
    MustCtl({"set", "service", "SharedAccess", "stopped", "disabled"});
    // `net` reports the refusal on standard error with exit code 2, while `sc` below reports the
    // same 1058 on standard output.
    RunResult net = Exec("net start SharedAccess");
    EXPECT_EQ(net.exitCode, 2);
    EXPECT_TRUE(HasLine(net.err, "System error 1058 has occurred.")) << net.err;
    RunResult sc = Exec("sc start SharedAccess");
    EXPECT_NE(sc.exitCode, 0);
    EXPECT_TRUE(HasLine(sc.out, "[SC] StartService FAILED 1058:")) << sc.out;

    // A POSIX exit status keeps only the low eight bits, so both sides are masked: 1639 is 6 * 256
    // + 103, and 103 is what gets compared.
    EXPECT_EQ(Exec("sc config SharedAccess start=demand").exitCode & 0xFF, 1639 & 0xFF);  // one word: usage
    // With the space, the value is an argument of its own, which is the form `sc` accepts.
    sc = Exec("sc config SharedAccess start= demand");
    EXPECT_EQ(sc.exitCode, 0);
    EXPECT_TRUE(HasLine(sc.out, "[SC] ChangeServiceConfig SUCCESS"));
    // The display name must find the same service as the short name; the state check below looks
    // under the key SharedAccess.
    net = Exec("net start \"Internet Connection Sharing (ICS)\"");
    EXPECT_EQ(net.exitCode, 0) << net.err;
    EXPECT_TRUE(HasLine(net.out, "The Internet Connection Sharing (ICS) service was started successfully."));
    EXPECT_NE(StateJson(Ctl({"state"})).find("\"SharedAccess\": {\"running\": true, \"start\": \"demand\"}"),
              std::string::npos);
}

TEST_F(SimhostTest, DisabledWlanServiceStopsTheNetworksAndAnswers1058) {
    StartHotspot();
    // The hotspot is already up here, so the service is taken away from under a running network.
    MustCtl({"set", "service", "wlansvc", "stopped", "disabled"});
    EXPECT_TRUE(HasLine(Exec("netsh wlan show hostednetwork").out,
                        "The Wireless AutoConfig Service (wlansvc) is not running."));
    const RunResult net = Exec("net start wlansvc");
    EXPECT_EQ(net.exitCode, 2);
    EXPECT_TRUE(HasLine(net.err, "System error 1058 has occurred.")) << net.err;
    // Nothing after this can work while the service is disabled, hence the ASSERT. The last query
    // is judged by its exit code alone, so this test does not settle whether the hotspot itself
    // comes back.
    ASSERT_EQ(Exec("sc config wlansvc start= auto").exitCode, 0);
    EXPECT_EQ(Exec("net start wlansvc").exitCode, 0);
    EXPECT_EQ(Exec("netsh wlan show hostednetwork").exitCode, 0);
}

TEST_F(SimhostTest, ServiceChangesNeedElevation) {
    MustCtl({"set", "elevated", "no"});
    // The refusal comes at opening the service, error 5, before any setting is changed.
    const RunResult sc = Exec("sc config icssvc start= disabled");
    EXPECT_NE(sc.exitCode, 0);
    EXPECT_TRUE(HasLine(sc.out, "[SC] OpenService FAILED 5:")) << sc.out;
    EXPECT_EQ(Exec("sc query icssvc").exitCode, 0);  // a query needs no rights
}

TEST_F(SimhostTest, DisabledSharingServiceMakesTheSharingScriptFail) {
    MustCtl({"set", "service", "SharedAccess", "stopped", "disabled"});
    WriteFile("ics.vbs", "");
    const RunResult result =
        Exec("cmd /d /c cscript //nologo ics.vbs \"Ethernet\" \"Local Area Connection* 12\" true");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    // The low half of 0x80070422 is 0x422, which is 1058: the same refusal `net` and `sc` give,
    // wrapped as an HRESULT.
    EXPECT_NE(result.err.find("0x80070422 The service cannot be started"), std::string::npos) << result.err;
    // A failed run must leave no sharing entry behind.
    EXPECT_NE(StateJson(Ctl({"state"})).find("\"sharing\": {}"), std::string::npos);

    // The service is left stopped on purpose: the "running": true checked at the end can then only
    // come from the script's run.
    MustCtl({"set", "service", "SharedAccess", "stopped", "demand"});
    EXPECT_EQ(
        Exec("cmd /d /c cscript //nologo ics.vbs \"Ethernet\" \"Local Area Connection* 12\" true").exitCode,
        0);
    EXPECT_NE(StateJson(Ctl({"state"})).find("\"SharedAccess\": {\"running\": true"), std::string::npos);
}

TEST_F(SimhostTest, InterfacesReportTheRadio) {
    RunResult shown = Exec("netsh wlan show interfaces");
    EXPECT_EQ(shown.exitCode, 0);
    EXPECT_TRUE(HasLine(shown.out, "    Radio status           : Hardware On")) << shown.out;
    EXPECT_TRUE(HasLine(shown.out, "                             Software On")) << shown.out;
    EXPECT_TRUE(HasLine(shown.out, "    Hosted network status  : Not started")) << shown.out;
    // Turning the radio off shows in the Software line and also moves the hosted network from "Not
    // started" to "Not available".
    MustCtl({"set", "wifi-radio", "off"});
    shown = Exec("cmd /d /c netsh wlan show interfaces");
    EXPECT_TRUE(HasLine(shown.out, "                             Software Off")) << shown.out;
    EXPECT_TRUE(HasLine(shown.out, "    Hosted network status  : Not available")) << shown.out;
    // Goes last, because without an adapter there is no radio report left to compare.
    MustCtl({"set", "wireless", "absent"});
    EXPECT_TRUE(
        HasLine(Exec("netsh wlan show interfaces").out, "There is no wireless interface on the system."));
}

TEST_F(SimhostTest, StationWithoutAddressIsListedButNeverInTheArpCache) {
    StartHotspot();
    // Only a hardware address is given, no IP address. The "Authenticated" line below proves the
    // station did join, so its absence from the ARP output is not just a failed join.
    MustCtl({"client-join", "02:aa:bb:cc:dd:01"});
    const RunResult shown = Exec("netsh wlan show hostednetwork");
    EXPECT_TRUE(HasLine(shown.out, "        02:aa:bb:cc:dd:01        Authenticated")) << shown.out;
    // `arp` writes hardware addresses with hyphens where `netsh` uses colons. Searching for the
    // colon form would pass even if the station were listed.
    EXPECT_EQ(Exec("arp -a").out.find("02-aa-bb-cc-dd-01"), std::string::npos);
}

}  // namespace
}  // namespace skyvane::simhost::testing
