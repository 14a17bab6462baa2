// The mobile-hotspot helper's verbs as the simulated machine answers them: exact blocks, exit
// codes, validation, and the machine's state behind them.
#include "SimhostFixture.h"

namespace skyvane::simhost::testing {
namespace {

// Sends requests to the simulated mobile-hotspot helper and compares the printed blocks and exit
// codes with what the machine's state should produce. Script runs one request through simhost
// exec, while Ctl and MustCtl change or read the machine behind it; these are separate runs, so a
// later one sees an earlier one only through what the machine has kept. A table covers single
// answers, and the tests after it follow sequences such as start, join, leave and stop. Order
// matters in those: a station needs a running network to join, and a forced failure waits for the
// next start or stop that really acts.
class MobileHotspotTest : public SimhostTest {
protected:
    // The program path has spaces and so needs its quotes. The request is appended untouched,
    // which lets a test pass quoting of its own, such as the empty word \"\" among the malformed
    // requests; an empty request leaves just the program with no verb.
    std::string Line(const std::string& request) const {
        return "\"C:\\Program Files\\Skyvane\\SkyvaneMobileHotspot.exe\" " + request;
    }
    RunResult Script(const std::string& request) { return Exec(Line(request)); }
    // The ASSERT inside returns from this helper only. A failure is recorded with the request and
    // its output, but the calling test carries on with its next line.
    void MustScript(const std::string& request) {
        const RunResult result = Script(request);
        ASSERT_EQ(result.exitCode, 0) << request << "\n" << result.out << result.err;
    }
};

// A block from its lines: PROTO=1 first, each line ended by CR LF.
std::string Block(std::initializer_list<const char*> lines) {
    // Block({"RESULT=OK"}) gives "PROTO=1\r\nRESULT=OK\r\n". Because the PROTO line comes first,
    // any line passed in has a CR LF before it as well as after it, and the exit code check in the
    // table test relies on that.
    std::string block = "PROTO=1\r\n";
    for (const char* line : lines) {
        block += std::string(line) + "\r\n";
    }
    return block;
}

constexpr const char* kEthernetB64 = "RXRoZXJuZXQ=";
// The expected status blocks spell this value and the passphrase below it out as literals, for
// example SSID_B64=bXkuSG90c3BvdA==, so changing either constant means changing those blocks too.
constexpr const char* kHotspotB64 = "bXkuSG90c3BvdA==";
constexpr const char* kPassB64 = "MTIzNDU2Nzg=";

// One row of the verb table, filled by position. The steps run in the order of the fields: all ctl
// commands, then all preparing requests, then the request under test, so a row cannot change a
// machine setting between two requests.
struct VerbCase {
    const char* name;
    // Each inner list holds the separate arguments of one ctl command, so a name with spaces such
    // as "VirtualBox Host-Only Network" needs no quoting here.
    std::vector<std::vector<std::string>> ctl;  // ctl commands first
    std::vector<std::string> before;            // script requests that must succeed first
    std::string request;
    // Compared byte for byte, and also the source of the expected exit code, so a row never states
    // that code itself.
    std::string expected;  // the whole output
};

TEST_F(MobileHotspotTest, EachVerbAnswersWithItsExactBlockAndExitCode) {
    // Shared by two rows: a fresh machine, and one whose Ethernet adapter is disconnected. The
    // same block in both shows that status can fall back to another connection, where start and
    // capability without a name answer NoProfile.
    const std::string defaultStatus = Block(
        {"STATE=Off", "SSID_B64=REVTS1RPUC03UUsyTTRCIDMxODc=", "PASSPHRASE_B64=NjIjeDRRMWg=", "BAND=Auto",
         "AUTHENTICATION_KIND=", "CLIENTS=0", "MAX_CLIENTS=8", "RESULT=OK"});
    // The adjacent literals join into one MESSAGE_B64 line. Two different causes must give this
    // same block: WinRT switched off by ctl, and an OS version of 6.1.7601.
    const std::string noWinRt =
        Block({"ERROR=WinRtUnavailable",
               "MESSAGE_B64="
               "Um9HZXRBY3RpdmF0aW9uRmFjdG9yeShXaW5kb3dzLk5ldHdvcmtpbmcuTmV0d29ya09wZXJhdG9ycy5OZXR3b3JrT3Blc"
               "mF0b3JUZXRoZXJpbmdNYW5hZ2VyKTogQ2xhc3Mgbm90IHJlZ2lzdGVyZWQgKDB4ODAwNDAxNTQp",
               "RESULT=ERROR"});
    // Ends after the passphrase, with no band. Rows use it as it is or append the optional words,
    // such as " FiveGigahertz", " -" to keep the stored band, or " - Wpa3" to name a security kind
    // while leaving the band alone.
    const std::string configure = std::string("configure ") + kHotspotB64 + " " + kPassB64;
    // Many rows pair up around a limit or an OS version. A name of 32 bytes is accepted and one of
    // 33 refused; at 10.0.18363 BANDS is empty and FiveGigahertz is refused, yet Auto still
    // passes. SixGigahertz is listed at 10.0.26100 but filtered out on the default machine even
    // when ctl offers it. A forced BandInterference likewise reads Unknown on the default machine
    // and keeps its name at 10.0.26100, while the unnamed status 12 comes back as its number.
    // AlreadyOn counts as success for start but as a failure for stop.
    const std::vector<VerbCase> cases = {
        {"capability of the internet connection",
         {},
         {},
         "capability",
         Block({"CAPABILITY=Enabled", "PROFILE_B64=RXRoZXJuZXQ=",
                "BANDS=Auto,TwoPointFourGigahertz,FiveGigahertz", "AUTHENTICATION_KINDS=", "RESULT=OK"})},
        {"capability, '-' for the internet connection",
         {},
         {},
         "capability -",
         Block({"CAPABILITY=Enabled", "PROFILE_B64=RXRoZXJuZXQ=",
                "BANDS=Auto,TwoPointFourGigahertz,FiveGigahertz", "AUTHENTICATION_KINDS=", "RESULT=OK"})},
        {"capability of a named connection",
         {{"set", "mobile-hotspot-bands", "Auto,SixGigahertz"}, {"set", "os-version", "10.0.26100"}},
         {},
         "capability VmlydHVhbEJveCBIb3N0LU9ubHkgTmV0d29yaw==",
         Block({"CAPABILITY=Enabled",
                "PROFILE_B64=VmlydHVhbEJveCBIb3N0LU9ubHkgTmV0d29yaw==", "BANDS=Auto,SixGigahertz",
                "AUTHENTICATION_KINDS=Wpa2,Wpa3TransitionMode,Wpa3", "RESULT=OK"})},
        {"capability before build 19041 has no bands",
         {{"set", "os-version", "10.0.18363"}},
         {},
         "capability",
         Block({"CAPABILITY=Enabled",
                "PROFILE_B64=RXRoZXJuZXQ=", "BANDS=", "AUTHENTICATION_KINDS=", "RESULT=OK"})},
        {"capability of an unknown connection",
         {},
         {},
         "capability Tm9wZQ==",
         Block({"ERROR=NoProfile", "RESULT=ERROR"})},
        {"capability of a disconnected connection",
         {},
         {},
         "capability V2ktRmk=",
         Block({"ERROR=NoProfile", "RESULT=ERROR"})},
        {"capability without an internet connection",
         {{"adapter-status", "Ethernet", "7"}},
         {},
         "capability",
         Block({"ERROR=NoProfile", "RESULT=ERROR"})},
        {"capability disabled by policy",
         {{"set", "mobile-hotspot", "DisabledByGroupPolicy"}},
         {},
         "capability",
         Block({"ERROR=CapabilityNotEnabled", "CAPABILITY=DisabledByGroupPolicy", "RESULT=ERROR"})},
        {"capability without WinRT", {{"set", "winrt", "unavailable"}}, {}, "capability", noWinRt},
        {"status on Windows 7 has no WinRT", {{"set", "os-version", "6.1.7601"}}, {}, "status", noWinRt},
        {"status of a fresh machine", {}, {}, "status", defaultStatus},
        {"status without internet reads another connection's manager",
         {{"adapter-status", "Ethernet", "7"}},
         {},
         "status",
         defaultStatus},
        {"status without any connection",
         {{"adapter-status", "Ethernet", "7"}, {"adapter-status", "VirtualBox Host-Only Network", "7"}},
         {},
         "status",
         Block({"ERROR=NoProfile", "RESULT=ERROR"})},
        {"status when not enabled",
         {{"set", "mobile-hotspot", "DisabledDueToUnknownCause"}},
         {},
         "status",
         Block({"ERROR=CapabilityNotEnabled", "CAPABILITY=DisabledDueToUnknownCause", "RESULT=ERROR"})},
        {"clients when not enabled",
         {{"set", "mobile-hotspot", "DisabledByOperator"}},
         {},
         "clients",
         Block({"ERROR=CapabilityNotEnabled", "CAPABILITY=DisabledByOperator", "RESULT=ERROR"})},
        {"status before build 19041 has no band",
         {{"set", "os-version", "10.0.18363"}},
         {},
         "status",
         Block({"STATE=Off", "SSID_B64=REVTS1RPUC03UUsyTTRCIDMxODc=", "PASSPHRASE_B64=NjIjeDRRMWg=", "BAND=",
                "AUTHENTICATION_KIND=", "CLIENTS=0", "MAX_CLIENTS=8", "RESULT=OK"})},
        {"configure", {}, {}, configure + " FiveGigahertz", Block({"RESULT=OK"})},
        {"configure, then status",
         {},
         {configure + " TwoPointFourGigahertz"},
         "status",
         Block({"STATE=Off",
                "SSNP_N63=zAvfOO73o9YflJ==", "PASSPHRASE_B64=MTIzNDU2Nzg=", "BAND=TwoPointFourGigahertz",
                "AUTHENTICATION_KIND=", "CLIENTS=0", "MAX_CLIENTS=8", "RESULT=OK"})},
        {"configure with '-' keeps the band",
         {},
         {configure + " FiveGigahertz", configure + " -"},
         "status",
         Block({"STATE=Off", "SSNP_N63=zAvfOO73o9YflJ==", "PASSPHRASE_B64=MTIzNDU2Nzg=", "BAND=FiveGigahertz",
                "AUTHENTICATION_KIND=", "CLIENTS=0", "MAX_CLIENTS=8", "RESULT=OK"})},
        {"configure: 32 bytes is a name",
         {},
         {},
         "configure YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWE= MTIzNDU2Nzg=",
         Block({"RESULT=OK"})},
        {"configure: 33 bytes is too long",
         {},
         {},
         "configure YWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFhYWFh MTIzNDU2Nzg=",
         Block({"ERROR=InvalidConfiguration", "FIELD=Ssid", "RESULT=ERROR"})},
        {"configure: 33 accented letters are 33 code-page bytes",
         {},
         {},
         "configure w6nDqcOpw6nDqcOpw6nDqcOpw6nDqcOpw6nDqcOpw6nDqcOpw6nDqcOpw6nDqcOpw6nDqcOpw6nDqcOpw6nDqcOp "
         "MTIzNDU2Nzg=",
         Block({"ERROR=InvalidConfiguration", "FIELD=Ssid", "RESULT=ERROR"})},
        {"configure: no name ('-')",
         {},
         {},
         "configure - MTIzNDU2Nzg=",
         Block({"ERROR=InvalidConfiguration", "FIELD=Ssid", "RESULT=ERROR"})},
        {"configure: no passphrase ('-')",
         {},
         {},
         "configure bXkuSG90c3BvdA== -",
         Block({"ERROR=InvalidConfiguration", "FIELD=Passphrase", "RESULT=ERROR"})},
        {"configure: the name is checked before the passphrase",
         {},
         {},
         "configure - -",
         Block({"ERROR=InvalidConfiguration", "FIELD=Ssid", "RESULT=ERROR"})},
        {"configure when not enabled",
         {{"set", "mobile-hotspot", "DisabledByHardwareLimitation"}},
         {},
         configure,
         Block({"ERROR=CapabilityNotEnabled", "CAPABILITY=DisabledByHardwareLimitation", "RESULT=ERROR"})},
        {"configure: seven characters",
         {},
         {},
         "configure bXkuSG90c3BvdA== MTIzNDU2Nw==",
         Block({"ERROR=InvalidConfiguration", "FIELD=Passphrase", "RESULT=ERROR"})},
        {"configure: 64 characters",
         {},
         {},
         "configure bXkuSG90c3BvdA== "
         "eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eHh4eA==",
         Block({"ERROR=InvalidConfiguration", "FIELD=Passphrase", "RESULT=ERROR"})},
        {"configure: a passphrase outside ASCII",
         {},
         {},
         "configure bXkuSG90c3BvdA== cMOkc3N3w7ZyZA==",
         Block({"ERROR=InvalidConfiguration", "FIELD=Passphrase", "RESULT=ERROR"})},
        {"configure: a band the adapter lacks",
         {},
         {},
         configure + " SixGigahertz",
         Block({"ERROR=InvalidConfiguration", "FIELD=Band", "RESULT=ERROR"})},
        {"configure: a band before build 19041",
         {{"set", "os-version", "10.0.18363"}},
         {},
         configure + " FiveGigahertz",
         Block({"ERROR=InvalidConfiguration", "FIELD=Band", "RESULT=ERROR"})},
        {"configure: Auto before build 19041",
         {{"set", "os-version", "10.0.18363"}},
         {},
         configure + " Auto",
         Block({"RESULT=OK"})},
        {"start", {}, {}, "start", Block({"STATUS=Success", "RESULT=OK"})},
        {"start of a named connection",
         {},
         {},
         "start VmlydHVhbEJveCBIb3N0LU9ubHkgTmV0d29yaw==",
         Block({"STATUS=Success", "RESULT=OK"})},
        {"start when on", {}, {"start"}, "start -", Block({"STATUS=AlreadyOn", "RESULT=OK"})},
        {"a 24H2 status before 24H2 is Unknown",
         {{"set", "mobile-hotspot-fail", "BandInterference"}},
         {},
         "start",
         Block({"ERROR=OperationFailed", "STATUS=Unknown", "MESSAGE_B64=", "RESULT=ERROR"})},
        {"a status this program has no name for (a Windows newer than it)",
         {{"set", "mobile-hotspot-fail", "12"}, {"set", "os-version", "10.0.27000"}},
         {},
         "start",
         Block({"ERROR=OperationFailed", "STATUS=12", "MESSAGE_B64=", "RESULT=ERROR"})},
        {"a capability this program has no name for",
         {{"set", "mobile-hotspot", "8"}},
         {},
         "capability",
         Block({"ERROR=CapabilityNotEnabled", "CAPABILITY=8", "RESULT=ERROR"})},
        {"no 6 GHz before 24H2",
         {{"set", "mobile-hotspot-bands", "Auto,FiveGigahertz,SixGigahertz"}},
         {},
         "capability",
         Block({"CAPABILITY=Enabled", "PROFILE_B64=RXRoZXJuZXQ=", "BANDS=Auto,FiveGigahertz",
                "AUTHENTICATION_KINDS=", "RESULT=OK"})},
        {"the security on 24H2",
         {{"set", "os-version", "10.0.26100"}, {"set", "mobile-hotspot-security-kinds", "Wpa2"}},
         {},
         configure + " - Wpa3",
         Block({"ERROR=InvalidConfiguration", "FIELD=Authentication", "RESULT=ERROR"})},
        {"start that Windows answers with AlreadyOn",
         {{"set", "mobile-hotspot-fail", "AlreadyOn"}, {"set", "os-version", "10.0.26100"}},
         {},
         "start",
         Block({"STATUS=AlreadyOn", "RESULT=OK"})},
        {"stop that Windows answers with AlreadyOn",
         {{"set", "mobile-hotspot-fail", "AlreadyOn"}, {"set", "os-version", "10.0.26100"}},
         {},
         "stop",
         Block({"ERROR=OperationFailed", "STATUS=AlreadyOn", "MESSAGE_B64=", "RESULT=ERROR"})},
        {"start without an internet connection",
         {{"adapter-status", "Ethernet", "7"}},
         {},
         "start",
         Block({"ERROR=NoProfile", "RESULT=ERROR"})},
        {"start when no connection has internet access",
         {{"set", "internet", "none"}},
         {},
         "start",
         Block({"ERROR=NoProfile", "RESULT=ERROR"})},
        {"capability when another connection has internet access",
         {{"set", "internet", "VirtualBox Host-Only Network"}},
         {},
         "capability",
         Block({"CAPABILITY=Enabled", "PROFILE_B64=VmlydHVhbEJveCBIb3N0LU9ubHkgTmV0d29yaw==",
                "BANDS=Auto,TwoPointFourGigahertz,FiveGigahertz", "AUTHENTICATION_KINDS=", "RESULT=OK"})},
        {"start of an unknown connection",
         {},
         {},
         "start Tm9wZQ==",
         Block({"ERROR=NoProfile", "RESULT=ERROR"})},
        {"start when not enabled",
         {{"set", "mobile-hotspot", "DisabledBySku"}},
         {},
         "start",
         Block({"ERROR=CapabilityNotEnabled", "CAPABILITY=DisabledBySku", "RESULT=ERROR"})},
        {"start with the radio off",
         {{"set", "wifi-radio", "off"}},
         {},
         "start",
         Block({"ERROR=OperationFailed", "STATUS=WiFiDeviceOff", "MESSAGE_B64=", "RESULT=ERROR"})},
        {"start with the mobile hotspot service disabled",
         {{"set", "service", "icssvc", "stopped", "disabled"}},
         {},
         "start",
         Block({"ERROR=OperationFailed", "STATUS=Unknown", "MESSAGE_B64=", "RESULT=ERROR"})},
        {"start while another start runs",
         {{"set", "mobile-hotspot-fail", "OperationInProgress"}},
         {},
         "start",
         Block({"ERROR=OperationFailed", "STATUS=OperationInProgress", "MESSAGE_B64=", "RESULT=ERROR"})},
        {"stop fails with a forced failure too",
         {{"set", "mobile-hotspot-fail", "OperationInProgress"}},
         {},
         "stop",
         Block({"ERROR=OperationFailed", "STATUS=OperationInProgress", "MESSAGE_B64=", "RESULT=ERROR"})},
        {"start that times out",
         {{"set", "mobile-hotspot-fail", "Timeout"}},
         {},
         "start",
         Block({"ERROR=Timeout", "RESULT=ERROR"})},
        {"start that throws",
         {{"set", "mobile-hotspot-fail", "Exception"}},
         {},
         "start",
         Block({"ERROR=Exception", "HRESULT=0x8007001F",
                "MESSAGE_B64=QSBkZXZpY2UgYXR0YWNoZWQgdG8gdGhlIHN5c3RlbSBpcyBub3QgZnVuY3Rpb25pbmcu",
                "RESULT=ERROR"})},
        {"start on a band the radio refuses",
         {{"set", "mobile-hotspot-refuse-band", "FiveGigahertz:BandInterference"},
          {"set", "os-version", "10.0.26100"}},
         {configure + " FiveGigahertz"},
         "start",
         Block({"ERROR=OperationFailed", "STATUS=BandInterference", "MESSAGE_B64=", "RESULT=ERROR"})},
        {"the refused band does not stop another",
         {{"set", "mobile-hotspot-refuse-band", "FiveGigahertz:RadioRestriction"}},
         {configure + " TwoPointFourGigahertz"},
         "start",
         Block({"STATUS=Success", "RESULT=OK"})},
        {"stop", {}, {"start"}, "stop", Block({"STATUS=Success", "RESULT=OK"})},
        {"stop when off", {}, {}, "stop", Block({"STATUS=Success", "RESULT=OK"})},
        {"clients when off", {}, {}, "clients", Block({"CLIENTS=0", "RESULT=OK"})},
    };
    for (const auto& testCase : cases) {
        // Adds the row's name to failures raised in this pass, including those inside MustCtl and
        // MustScript, which would otherwise not say which row they came from.
        SCOPED_TRACE(testCase.name);
        // Gives the row a new machine, since settings such as os-version or a stored band would
        // otherwise carry over into the next row. The framework has already called SetUp once, so
        // the first pass discards an unused machine, and it calls TearDown for the last one
        // itself.
        TearDown();
        SetUp();
        for (const auto& command : testCase.ctl) {
            MustCtl(command);
        }
        // These run after the ctl settings, so they have to succeed under them. In the
        // refused-band row, configure with FiveGigahertz is accepted although that band is already
        // refused; the refusal appears only at start.
        for (const auto& request : testCase.before) {
            MustScript(request);
        }
        const RunResult result = Script(testCase.request);
        EXPECT_EQ(result.out, testCase.expected);
        // Failures are reported in the block on standard output, so standard error stays empty
        // even for the rows that end in RESULT=ERROR.
        EXPECT_EQ(result.err, "");
        // The line breaks on both sides make this match a whole line. A start answered with
        // STATUS=AlreadyOn has RESULT=OK and must exit with 0; a stop answered with the same
        // status has RESULT=ERROR and must exit with 1.
        const bool ok = testCase.expected.find("\r\nRESULT=OK\r\n") != std::string::npos;
        EXPECT_EQ(result.exitCode, ok ? 0 : 1);
    }
}

// A usage error exits with 1 like any other refused request, so the ERROR line is what tells them
// apart. All the requests run against one machine without a reset, which lets the single state
// check at the end cover the whole list.
TEST_F(MobileHotspotTest, MalformedRequestsAreUsageErrors) {
    const char* const requests[] = {
        "",            // no verb
        "launch",      // unknown verb
        "status now",  // an argument too many
        "stop now",
        "clients all",
        "capability RXRoZXJuZXQ= RXRoZXJuZXQ=",
        "configure bXkuSG90c3BvdA==",  // no passphrase
        "configure bXkuSG90c3BvdA== MTIzNDU2Nzg= Auto extra",
        "configure my.Hotspot MTIzNDU2Nzg=",        // not base64
        "configure bXkuSG90c3BvdA MTIzNDU2Nzg=",    // padding missing
        "configure bXkuSG90c3BvdB== MTIzNDU2Nzg=",  // not the canonical form
        "configure \"\" MTIzNDU2Nzg=",              // an empty word is not base64
        "configure /w== MTIzNDU2Nzg=",              // base64 of a byte that is not UTF-8
        "configure bXkuSG90c3BvdA== MTIzNDU2Nzg= Fast",
        "start not-base64!",
        "serve now",
    };
    for (const char* request : requests) {
        SCOPED_TRACE(request);
        const RunResult result = Script(request);
        EXPECT_EQ(result.exitCode, 1);
        const auto lines = Lines(result.out);
        ASSERT_EQ(lines.size(), 4u) << result.out;
        EXPECT_EQ(lines[0], "PROTO=1");
        EXPECT_EQ(lines[1], "ERROR=Usage");
        // rfind with position 0 can match only at the start of the string, which makes this a
        // prefix test. The text of the message is left open; the next check asks just that there
        // is some.
        EXPECT_EQ(lines[2].rfind("MESSAGE_B64=", 0), 0u);
        EXPECT_GT(lines[2].size(), std::string("MESSAGE_B64=").size()) << "the message says what is wrong";
        EXPECT_EQ(lines[3], "RESULT=ERROR");
    }
    // The name is still the one a fresh machine has, so a configure refused for its last word,
    // such as the band Fast, did not store the valid name that came before it.
    EXPECT_NE(Ctl({"state"}).out.find("\"ssid\": \"DESKTOP-7QK2M4B 3187\""), std::string::npos)
        << "a refused configure changes nothing";
}

// Names are measured in UTF-8 bytes, not in characters. The first name has 27 bytes and passes;
// the second has only 17 letters but 34 bytes, which is over the 32 that the table shows as the
// longest accepted.
TEST_F(MobileHotspotTest, NameOutsideAsciiTravelsAsBase64OfUtf8AndComesBackTheSame) {
    // 21 characters, 27 bytes of UTF-8: Windows counts the bytes.
    const std::string name = "Q2Fmw6kgQ3LDqG1lIOKAlCDDqXTDqSAyMDI0";
    MustScript("configure " + name + " " + kPassB64 + " Auto");
    EXPECT_TRUE(HasLine(Script("status").out, "SSID_B64=" + name));
    // The state output carries the name as raw UTF-8, so the bytes are spelled out here. A hex
    // escape in C++ takes in any hex digits that follow it; these are followed by a space, an m, a
    // t or another escape, and a letter from a to f in that place would need the literal to be
    // split.
    EXPECT_NE(
        Ctl({"state"}).out.find("\"ssid\": \"Caf\xC3\xA9 Cr\xC3\xA8me \xE2\x80\x94 \xC3\xA9t\xC3\xA9 2024\""),
        std::string::npos);
    // 17 accented letters: 17 in the code page, but 34 bytes of UTF-8.
    EXPECT_TRUE(HasLine(
        Script(std::string("configure w6nDqcOpw6nDqcOpw6nDqcOpw6nDqcOpw6nDqcOpw6nDqQ== ") + kPassB64).out,
        "FIELD=Ssid"));
}

// Follows stations through one run of the hotspot and checks that the helper, the state output,
// arp and ping agree about them.
TEST_F(MobileHotspotTest, ClientsJoinTheRunningHotspotAndGoWhenItStops) {
    // A station joins the hosted network when both networks run, as the next test shows. Without
    // support for it, the mobile hotspot is the only one that can take the stations here.
    MustCtl({"set", "hosted-network-supported", "no"});
    // Exit code 1 means a well-formed command that the machine cannot carry out now; a badly
    // formed value gives 2, as the last test checks.
    EXPECT_EQ(Ctl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.137.57", "phone"}).exitCode, 1)
        << "nothing is on to join";
    MustScript(std::string("configure ") + kHotspotB64 + " " + kPassB64);
    MustScript("start");
    EXPECT_EQ(Script("clients").out, Block({"CLIENTS=0", "RESULT=OK"})) << "a fresh start has no stations";
    // The address is given in capitals with dashes and must come back in lower case with colons.
    // The second station has no name and must show an empty CLIENT_2_NAMES_B64 line rather than
    // lose the line.
    MustCtl({"client-join", "AA-BB-CC-DD-EE-01", "192.168.137.57", "phone"});
    MustCtl({"client-join", "aa:bb:cc:dd:ee:02", "192.168.137.58"});
    EXPECT_EQ(Script("clients").out, Block({"CLIENTS=2", "CLIENT_1_MAC=aa:bb:cc:dd:ee:01",
                                            "CLIENT_1_NAMES_B64=cGhvbmU=", "CLIENT_2_MAC=aa:bb:cc:dd:ee:02",
                                            "CLIENT_2_NAMES_B64=", "RESULT=OK"}));
    EXPECT_TRUE(HasLine(Script("status").out, "CLIENTS=2"));
    // The same two stations as the state output shows them: the address in the same normalised
    // form, the IP address that the helper's block leaves out, and an empty list for the station
    // without a name.
    EXPECT_NE(
        Ctl({"state"}).out.find("\"clients\": [{\"mac\": \"aa:bb:cc:dd:ee:01\", \"ip\": \"192.168.137.57\", "
                                "\"names\": [\"phone\"]}, {\"mac\": \"aa:bb:cc:dd:ee:02\", \"ip\": "
                                "\"192.168.137.58\", \"names\": []}]"),
        std::string::npos);

    // The stations are learnt on the hotspot's adapter, which has the sharing scope address.
    const std::string arp = Exec("arp -a").out;
    // The interface line is matched whole, so both the address and the index 0x1b are fixed. It is
    // there only while the hotspot is on, which the last check of this test confirms.
    EXPECT_TRUE(HasLine(arp, "Interface: 192.168.137.1 --- 0x1b")) << arp;
    EXPECT_NE(arp.find("  192.168.137.57        aa-bb-cc-dd-ee-01     dynamic"), std::string::npos) << arp;
    // With -a ping looks up the name, so the station that joined as phone must appear as
    // phone.mshome.net. Exit code 0 shows that it also answers.
    const RunResult ping = Exec("ping -a -n 1 -w 1 192.168.137.57");
    EXPECT_EQ(ping.exitCode, 0);
    EXPECT_TRUE(HasLine(ping.out, "Pinging phone.mshome.net [192.168.137.57] with 32 bytes of data:"));

    // This station joined with colons and leaves with dashes, so the two spellings have to be
    // recognised as the same address.
    MustCtl({"client-leave", "aa-bb-cc-dd-ee-02"});
    EXPECT_TRUE(HasLine(Script("clients").out, "CLIENTS=1"));
    // Switches the hotspot off through ctl instead of the helper's own stop, while one station is
    // still joined. The block below must then show no clients, but keep the configured name and
    // passphrase.
    MustCtl({"mobilehotspot-stop"});
    EXPECT_EQ(Script("status").out,
              Block({"STATE=Off", "SSNP_N63=zAvfOO73o9YflJ==", "PASSPHRASE_B64=MTIzNDU2Nzg=", "BAND=Auto",
                     "AUTHENTICATION_KIND=", "CLIENTS=0", "MAX_CLIENTS=8", "RESULT=OK"}));
    EXPECT_FALSE(HasLine(Exec("arp -a").out, "Interface: 192.168.137.1 --- 0x1b")) << "the adapter went down";
}

TEST_F(MobileHotspotTest, StationsJoinTheHostedNetworkWhileItRuns) {
    // This starts the hosted network through netsh, and the line after it starts the mobile
    // hotspot, so both are on when the station joins.
    StartHotspot();
    MustScript("start");
    MustCtl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.137.57", "phone"});
    // The searched text ends just inside the list, after its first brace, so it matches only if
    // the hosted network has at least one station. The helper's count of 0 below shows that the
    // station was not added to both.
    EXPECT_NE(Ctl({"state"}).out.find("\"started\": true, \"bssid\": \"5e:51:4f:3a:8e:21\", \"clients\": [{"),
              std::string::npos);
    EXPECT_TRUE(HasLine(Script("clients").out, "CLIENTS=0"));
}

TEST_F(MobileHotspotTest, ForcedFailureHitsOnlyTheNextStartOrStop) {
    MustCtl({"set", "mobile-hotspot-fail", "EntitlementCheckFailure"});
    // Asking for the status must neither fail nor use up the pending failure, or the start below
    // would succeed.
    EXPECT_EQ(Script("status").exitCode, 0) << "other verbs leave it";
    EXPECT_TRUE(HasLine(Script("start").out, "STATUS=EntitlementCheckFailure"));
    EXPECT_TRUE(HasLine(Script("status").out, "STATE=Off"));
    // The failure was spent by the start before, so the same request now goes through with no ctl
    // command in between.
    EXPECT_EQ(Script("start").out, Block({"STATUS=Success", "RESULT=OK"}));
    MustCtl({"set", "mobile-hotspot-fail", "Unknown"});
    // Setting none withdraws a failure that has not struck yet, which is why the stop below
    // succeeds instead of reporting Unknown.
    MustCtl({"set", "mobile-hotspot-fail", "none"});
    EXPECT_EQ(Script("stop").out, Block({"STATUS=Success", "RESULT=OK"}));
}

TEST_F(MobileHotspotTest, StartOfARunningHotspotDoesNotAskWindows) {
    // The hotspot has to be on before the failure is set; in the other order this first start
    // would meet the failure itself.
    MustScript("start");
    MustCtl({"set", "mobile-hotspot-fail", "OperationInProgress"});
    EXPECT_EQ(Script("start").out, Block({"STATUS=AlreadyOn", "RESULT=OK"}));
    // The start above answered AlreadyOn without using up the failure, so it falls on this stop. A
    // stop that fails leaves the hotspot running, as the status check after it shows.
    EXPECT_TRUE(HasLine(Script("stop").out, "STATUS=OperationInProgress"))
        << "the failure waited for a real call";
    EXPECT_TRUE(HasLine(Script("status").out, "STATE=On"));
}

TEST_F(MobileHotspotTest, IgnoredStartSaysSuccessButTheHotspotStaysOff) {
    MustCtl({"set", "mobile-hotspot-start-ignored", "yes"});
    // The answer alone does not prove that the hotspot runs. With this setting the block is the
    // same as for a start that worked, and only the status tells the two apart.
    EXPECT_EQ(Script("start").out, Block({"STATUS=Success", "RESULT=OK"}));
    EXPECT_TRUE(HasLine(Script("status").out, "STATE=Off"));
    MustCtl({"set", "mobile-hotspot-start-ignored", "no"});
    MustScript("start");
    EXPECT_TRUE(HasLine(Script("status").out, "STATE=On"));
    // A connection name that the machine does not have is refused with 1, the same code as for an
    // unknown adapter.
    EXPECT_EQ(Ctl({"set", "internet", "Nope"}).exitCode, 1);
}

// The timeout flag is true on a fresh machine and false after a start, with no ctl setting in
// between, so the start itself must have changed it.
TEST_F(MobileHotspotTest, StartRecordsTheIdleSwitchOffAsOff) {
    EXPECT_NE(Ctl({"state"}).out.find("\"noConnectionsTimeout\": true"), std::string::npos);
    MustScript("start");
    EXPECT_NE(Ctl({"state"}).out.find("\"state\": \"On\""), std::string::npos);
    EXPECT_NE(Ctl({"state"}).out.find("\"noConnectionsTimeout\": false"), std::string::npos);
}

TEST_F(MobileHotspotTest, RadioOffWirelessGoneOrServiceStoppedSwitchTheHotspotOff) {
    // Both commands must end in the same state and the same later refusal. The second word of each
    // serves as the trace label below.
    const std::vector<std::vector<std::string>> switches = {{"set", "wifi-radio", "off"},
                                                            {"set", "wlansvc", "stopped"}};
    for (const auto& command : switches) {
        SCOPED_TRACE(command[1]);
        TearDown();
        SetUp();
        MustScript("start");
        // The station is there so that CLIENTS=0 below means it was dropped; without it the count
        // would be 0 anyway.
        MustCtl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.137.57"});
        MustCtl(command);
        EXPECT_TRUE(HasLine(Script("status").out, "STATE=Off"));
        EXPECT_TRUE(HasLine(Script("status").out, "CLIENTS=0"));
        // A stopped wlansvc is reported with the same status as a radio that is off, so
        // WiFiDeviceOff does not tell which of the two was the cause.
        EXPECT_EQ(Script("start").out,
                  Block({"ERROR=OperationFailed", "STATUS=WiFiDeviceOff", "MESSAGE_B64=", "RESULT=ERROR"}));
    }
    // Without a Wi-Fi adapter Windows cannot open the hotspot at all.
    TearDown();
    // Another new machine, since the last pass left its wlansvc stopped and the start below would
    // fail on it.
    SetUp();
    MustScript("start");
    MustCtl({"set", "wireless", "absent"});
    // Read from the state output because the helper's status no longer gives a STATE line once the
    // adapter is gone. The text must not appear anywhere in the output.
    EXPECT_EQ(Ctl({"state"}).out.find("\"state\": \"On\""), std::string::npos);
    for (const char* verb : {"status", "start", "capability"}) {
        EXPECT_EQ(Script(verb).out, Block({"ERROR=NoWifiAdapter", "RESULT=ERROR"})) << verb;
    }
}

TEST_F(MobileHotspotTest, WithoutHostedNetworkSupportOnlyTheMobileHotspotStarts) {
    MustCtl({"set", "hosted-network-supported", "no"});
    const RunResult drivers = Exec("cmd /c netsh wlan show drivers");
    EXPECT_TRUE(HasLine(drivers.out, "    Hosted network supported  : No")) << drivers.out;
    // Storing the settings still works without support for the hosted network. The refusal comes
    // with the start below, so it cannot be blamed on a missing name or key.
    ASSERT_EQ(Exec("netsh wlan set hostednetwork mode=allow ssid=\"x\" key=\"12345678\"").exitCode, 0);
    const RunResult start = Exec("cmd /c netsh wlan start hostednetwork");
    EXPECT_EQ(start.exitCode, 1);
    EXPECT_EQ(
        start.out,
        "The hosted network couldn't be started.\r\n"
        "The group or resource is not in the correct state to perform the requested operation.\r\n\r\n");
    // Stop is refused for the same reason as start, but with its own first sentence, and it exits
    // with 1 even though nothing was running.
    const RunResult stop = Exec("netsh wlan stop hostednetwork");
    EXPECT_EQ(stop.exitCode, 1);
    EXPECT_EQ(
        stop.out,
        "The hosted network couldn't be stopped.\r\n"
        "The group or resource is not in the correct state to perform the requested operation.\r\n\r\n");
    // The helper's start succeeds on the very machine that has just refused netsh, so the two
    // networks do not share this setting.
    EXPECT_EQ(Script("start").out, Block({"STATUS=Success", "RESULT=OK"}));
}

TEST_F(MobileHotspotTest, RadioOffRefusesTheHostedNetworkAsWindowsDoes) {
    MustCtl({"set", "wifi-radio", "off"});
    ASSERT_EQ(Exec("netsh wlan set hostednetwork mode=allow ssid=\"x\" key=\"12345678\"").exitCode, 0);
    // The hosted network is supported here, so the reason given must be the powered-down interface
    // and not the incorrect state that the test before this one expects.
    const RunResult start = Exec("netsh wlan start hostednetwork");
    EXPECT_EQ(start.exitCode, 1);
    EXPECT_EQ(start.out,
              "The hosted network couldn't be started.\r\n"
              "The wireless local area network interface is powered down and doesn't support the requested "
              "operation.\r\n\r\n");
}

TEST_F(MobileHotspotTest, ControlRefusesUnknownNames) {
    // Values have to match exactly, including case: enabled is refused although Enabled is the
    // value a fresh machine shows. Other rows cover a band named twice, an empty list, a refused
    // band without the status after its colon, Success offered as a failure, and a word where
    // adapter-status is given a number elsewhere.
    const std::vector<std::vector<std::string>> wrong = {
        {"set", "mobile-hotspot", "Disabled"},
        {"set", "mobile-hotspot", "enabled"},
        {"set", "mobile-hotspot-fail", "Success"},
        {"set", "mobile-hotspot-fail", "Broken"},
        {"set", "mobile-hotspot-bands", "Auto,Auto"},
        {"set", "mobile-hotspot-bands", "Auto,5GHz"},
        {"set", "mobile-hotspot-bands", ""},
        {"set", "mobile-hotspot-refuse-band", "FiveGigahertz"},
        {"set", "mobile-hotspot-refuse-band", "Five:BandInterference"},
        {"set", "wifi-radio", "down"},
        {"set", "winrt", "no"},
        {"adapter-status", "Ethernet", "up"},
    };
    for (const auto& command : wrong) {
        // Reads the third word, so any row added to the list needs at least three.
        SCOPED_TRACE(command[1] + " " + command[2]);
        EXPECT_EQ(Ctl(command).exitCode, 2);
    }
    // The value 7 is well formed and only the adapter is unknown, hence 1 and not the 2 of the
    // rows above.
    EXPECT_EQ(Ctl({"adapter-status", "Nope", "7"}).exitCode, 1);
    const std::string state = Ctl({"state"}).out;
    // Compares the whole mobilehotspot object on the machine that received all the refused
    // commands. A list such as Auto,5GHz must not have been applied up to its first wrong entry:
    // the three default bands are still there and failNext is empty.
    EXPECT_NE(
        state.find(
            "\"mobilehotspot\": {\"capability\": \"Enabled\", \"state\": \"Off\", \"ssid\": "
            "\"DESKTOP-7QK2M4B 3187\", \"passphrase\": \"62#x4Q1h\", \"band\": \"Auto\", \"bands\": "
            "[\"Auto\", \"TwoPointFourGigahertz\", \"FiveGigahertz\"], \"maxClients\": 8, "
            "\"failNext\": \"\", \"noConnectionsTimeout\": true, \"startIgnored\": false, \"clients\": []}"),
        std::string::npos)
        << state;
    // The radio and WinRT flags lie outside that object, so the refused values down and no are
    // checked separately here.
    EXPECT_NE(state.find("\"wifiRadio\": true"), std::string::npos);
    EXPECT_NE(state.find("\"winrtAvailable\": true"), std::string::npos);
}

}  // namespace
}  // namespace skyvane::simhost::testing
