// The troubleshooter's readers of sc, netsh, reg and arp output, its judgements and its report.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "core/hotspot/MobileHotspotReply.h"
#include "core/troubleshoot/ToolReports.h"
#include "core/troubleshoot/TroubleshootChecks.h"
#include "core/troubleshoot/TroubleshootReport.h"

namespace skyvane {
namespace {

const char* const kScRunning =
    "\r\nSERVICE_NAME: wlansvc\r\n        TYPE               : 20  WIN32_SHARE_PROCESS \r\n"
    "        STATE              : 4  RUNNING \r\n"
    "                                (STOPPABLE, NOT_PAUSABLE, ACCEPTS_SHUTDOWN)\r\n"
    "        WIN32_EXIT_CODE    : 0  (0x0)\r\n";
const char* const kScStopped = "\nSERVICE_NAME: SharedAccess\n        STATE              : 1  STOPPED \n";
const char* const kScPending = "SERVICE_NAME: x\n        STATE              : 2  START_PENDING \n";
const char* const kScMissing =
    "[SC] EnumQueryServicesStatus:OpenService FAILED 1060:\r\n\r\nThe specified service does not exist as an "
    "installed service.\r\n";

std::string Qc(const std::string& startType) {
    return "[SC] QueryServiceConfig SUCCESS\r\n\r\nSERVICE_NAME: wlansvc\r\n"
           "        TYPE               : 20  WIN32_SHARE_PROCESS \r\n"
           "        START_TYPE         : " +
           startType +
           "\r\n        ERROR_CONTROL      : 1   NORMAL\r\n"
           "        DISPLAY_NAME       : WLAN AutoConfig (START_TYPE : 4   DISABLED is not here)\r\n";
}

std::string Interfaces(const std::string& radioLines) {
    return "\r\nThere is 1 interface on the system:\r\n\r\n    Name                   : Wi-Fi\r\n"
           "    State                  : disconnected\r\n" +
           radioLines + "\r\n    Hosted network status  : Not started\r\n\r\n";
}

TEST(TroubleshootReaders, ServiceStateAndStartType) {
    EXPECT_EQ(ParseServiceState(kScRunning), ServiceState::Running);
    EXPECT_EQ(ParseServiceState(kScStopped), ServiceState::Stopped);
    EXPECT_EQ(ParseServiceState(kScPending), ServiceState::Changing);
    EXPECT_EQ(ParseServiceState(kScMissing), ServiceState::Unknown);
    EXPECT_EQ(ParseServiceState(""), ServiceState::Unknown);

    struct Case {
        const char* line;
        ServiceStart start;
    };
    const Case cases[] = {
        {"2   AUTO_START", ServiceStart::Automatic}, {"2   AUTO_START  (DELAYED)", ServiceStart::Automatic},
        {"3   DEMAND_START", ServiceStart::Manual},  {"4   DISABLED  ", ServiceStart::Disabled},
        {"9   SOMETHING", ServiceStart::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseServiceStart(Qc(c.line)), c.start) << c.line;
    }
    EXPECT_EQ(ParseServiceStart(kScMissing), ServiceStart::Unknown);
}

TEST(TroubleshootReaders, RadioFromBothSwitches) {
    struct Case {
        const char* lines;
        RadioState state;
    };
    const Case cases[] = {
        {"    Radio status           : Hardware On\r\n                             Software On\r\n",
         RadioState::On},
        {"    Radio status           : Hardware On\r\n                             Software Off\r\n",
         RadioState::Off},
        {"    Radio status           : Hardware Off\r\n                             Software On\r\n",
         RadioState::Off},
        {"    State                  : connected\r\n", RadioState::Unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseRadioState(Interfaces(c.lines)), c.state) << c.lines;
    }
    EXPECT_EQ(ParseRadioState("There is no wireless interface on the system.\r\n"), RadioState::NoInterface);
}

TEST(TroubleshootReaders, HostedModeRegistryDwordAndAddressedDevices) {
    EXPECT_EQ(
        ParseHostedMode("Hosted network settings\r\n-----\r\n    Mode                   : Allowed \r\n"),
        HostedMode::Allowed);
    EXPECT_EQ(ParseHostedMode("    Mode                   : Disallowed\n"), HostedMode::Disallowed);
    EXPECT_EQ(ParseHostedMode("The Wireless AutoConfig Service (wlansvc) is not running.\r\n"),
              HostedMode::Unknown);

    const std::string reg =
        "\r\nHKEY_LOCAL_MACHINE\\SOFTWARE\\Policies\\Microsoft\\Windows\\Network Connections\r\n"
        "    NC_ShowSharedAccessUI    REG_DWORD    0x0\r\n\r\n";
    EXPECT_EQ(ParseRegDword(reg, "NC_ShowSharedAccessUI"), 0u);
    EXPECT_EQ(ParseRegDword("    Persist    REG_DWORD    0x1\r\n", "Persist"), 1u);
    EXPECT_EQ(ParseRegDword("    Persist    REG_SZ    0x1\r\n", "Persist"), std::nullopt);
    EXPECT_EQ(ParseRegDword("    Persist    REG_DWORD    zz\r\n", "Persist"), std::nullopt);
    EXPECT_EQ(ParseRegDword(reg, "Other"), std::nullopt);

    const std::string arp =
        "\r\nInterface: 192.168.137.1 --- 0x11\r\n  Internet Address      Physical Address      Type\r\n"
        "  192.168.137.57        AA-BB-CC-DD-EE-01     dynamic   \r\n"
        "  192.168.137.255       ff-ff-ff-ff-ff-ff     static    \r\n"
        "  192.168.1.1           aa-bb-cc-dd-ee-02     dynamic   \r\n";
    EXPECT_EQ(MacsWithAddress(arp, "192.168.137."),
              (std::vector<std::string>{"aa:bb:cc:dd:ee:01", "ff:ff:ff:ff:ff:ff"}));
}

CommandRun Ran(const std::string& out, int exitCode = 0) {
    CommandRun run;
    run.out = out;
    run.exitCode = exitCode;
    return run;
}

TroubleshootFacts HostedFacts() {
    TroubleshootFacts facts;
    facts.chosenConnection = L"Ethernet";
    facts.hotspotConnection = L"Local Area Connection* 12";
    facts.scopeAddress = "192.168.137.1";
    facts.connections = {
        {L"[INTCON]", L"Ethernet", L"Intel(R) Ethernet Connection I219-V", L"2", L"1", L"25"},
        {L"[NETCON]", L"Wi-Fi", L"Intel(R) Wireless-N 7260", L"7", L"2", L"-1"},
        {L"[INTCON]", L"VirtualBox Host-Only Network", L"VirtualBox Host-Only Ethernet Adapter", L"2", L"14",
         L"25"},
    };
    return facts;
}

TEST(TroubleshootChecks, EachCheckJudgedFromItsAnswers) {
    struct Case {
        const char* name;
        CheckKind kind;
        std::vector<CommandRun> runs;
        CheckOutcome outcome;
        TextId explanation;
        FixKind fix;
    };
    const std::string restartKey = "    EnableRebootPersistConnection    REG_DWORD    0x1\r\n";
    const std::vector<Case> cases = {
        {"wlansvc fine",
         CheckKind::WlanService,
         {Ran(kScRunning), Ran(Qc("2   AUTO_START"))},
         CheckOutcome::Passed,
         text_entry::kCheckPassed,
         FixKind::None},
        {"wlansvc disabled",
         CheckKind::WlanService,
         {Ran(kScStopped), Ran(Qc("4   DISABLED"))},
         CheckOutcome::Problem,
         text_entry::kWlanServiceDisabled,
         FixKind::EnableWlanService},
        {"wlansvc stopped",
         CheckKind::WlanService,
         {Ran(kScStopped), Ran(Qc("2   AUTO_START"))},
         CheckOutcome::Problem,
         text_entry::kWlanServiceStopped,
         FixKind::EnableWlanService},
        {"wlansvc unknown",
         CheckKind::WlanService,
         {Ran(kScMissing, 1060), Ran(kScMissing, 1060)},
         CheckOutcome::NotChecked,
         text_entry::kCheckUnreadable,
         FixKind::None},
        {"icssvc manual",
         CheckKind::MobileHotspotService,
         {Ran(Qc("3   DEMAND_START"))},
         CheckOutcome::Passed,
         text_entry::kCheckPassed,
         FixKind::None},
        {"icssvc disabled",
         CheckKind::MobileHotspotService,
         {Ran(Qc("4   DISABLED"))},
         CheckOutcome::Problem,
         text_entry::kMobileServiceDisabled,
         FixKind::AllowMobileHotspotService},
        {"SharedAccess disabled",
         CheckKind::SharingService,
         {Ran(Qc("4   DISABLED"))},
         CheckOutcome::Problem,
         text_entry::kSharingServiceDisabled,
         FixKind::EnableSharingService},
        {"radio off",
         CheckKind::WifiRadio,
         {Ran(Interfaces(
             "    Radio status           : Hardware On\r\n                             Software Off\r\n"))},
         CheckOutcome::Problem,
         text_entry::kRadioOff,
         FixKind::None},
        {"mode disallowed",
         CheckKind::HostedNetworkMode,
         {Ran("    Mode                   : Disallowed\r\n")},
         CheckOutcome::Problem,
         text_entry::kHostedModeDisallowed,
         FixKind::AllowHostedNetwork},
        {"no policy",
         CheckKind::SharingPolicy,
         {Ran("ERROR: The system was unable to find the specified", 1)},
         CheckOutcome::Passed,
         text_entry::kCheckPassed,
         FixKind::None},
        {"policy forbids",
         CheckKind::SharingPolicy,
         {Ran("    NC_ShowSharedAccessUI    REG_DWORD    0x0\r\n")},
         CheckOutcome::Problem,
         text_entry::kSharingPolicyForbids,
         FixKind::None},
        {"policy allows",
         CheckKind::SharingPolicy,
         {Ran("    NC_ShowSharedAccessUI    REG_DWORD    0x1\r\n")},
         CheckOutcome::Passed,
         text_entry::kCheckPassed,
         FixKind::None},
        {"restart kept",
         CheckKind::RebootPersistence,
         {Ran(restartKey)},
         CheckOutcome::Passed,
         text_entry::kCheckPassed,
         FixKind::None},
        {"restart not kept",
         CheckKind::RebootPersistence,
         {Ran("", 1)},
         CheckOutcome::Problem,
         text_entry::kRebootNotPersisted,
         FixKind::KeepSharingOnRestart},
        {"capability refused",
         CheckKind::MobileHotspotCapability,
         {Ran("PROTO=1\r\nERROR=CapabilityNotEnabled\r\nCAPABILITY=DisabledByGroupPolicy\r\nRESULT=ERROR\r\n",
              1)},
         CheckOutcome::Problem,
         text_entry::kMobileCapabilityRefused,
         FixKind::None},
        {"capability garbled",
         CheckKind::MobileHotspotCapability,
         {Ran("nonsense", 0)},
         CheckOutcome::NotChecked,
         text_entry::kCheckUnreadable,
         FixKind::None},
    };
    const TroubleshootFacts facts = HostedFacts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckResult result = JudgeCheck(c.kind, c.runs, facts);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.explanation, c.explanation);
        EXPECT_EQ(result.fix, c.fix);
        EXPECT_EQ(result.runs.size(), c.runs.size());
    }
}

TEST(TroubleshootChecks, CommandThatHungOrNeverStartedIsNotChecked) {
    CommandRun hung = Ran(kScRunning);
    hung.commandLine = "sc query wlansvc";
    hung.timedOut = true;
    CheckResult result = JudgeCheck(CheckKind::WlanService, {hung, Ran(Qc("2   AUTO_START"))}, HostedFacts());
    EXPECT_EQ(result.outcome, CheckOutcome::NotChecked);
    EXPECT_EQ(result.explanation, text_entry::kCheckTimedOut);
    EXPECT_EQ(result.first, L"sc query wlansvc");
    CommandRun lost;
    lost.started = false;
    result = JudgeCheck(CheckKind::SharingService, {lost}, HostedFacts());
    EXPECT_EQ(result.explanation, text_entry::kCheckNoAnswer);
}

TEST(TroubleshootChecks, InternetConnectionAndVirtualSwitchFromTheConnectionList) {
    TroubleshootFacts facts = HostedFacts();
    EXPECT_EQ(JudgeCheck(CheckKind::InternetConnection, {}, facts).outcome, CheckOutcome::Passed);
    EXPECT_EQ(JudgeCheck(CheckKind::HyperVSwitch, {}, facts).outcome, CheckOutcome::Passed);

    facts.chosenConnection = L"Wi-Fi";  // not connected; the host-only network does not count
    CheckResult result = JudgeCheck(CheckKind::InternetConnection, {}, facts);
    EXPECT_EQ(result.outcome, CheckOutcome::Problem);
    EXPECT_EQ(result.explanation, text_entry::kInternetNotConnected);
    EXPECT_EQ(result.second, L"\"Ethernet\"");
    facts.connections[0].status = L"7";
    EXPECT_EQ(JudgeCheck(CheckKind::InternetConnection, {}, facts).explanation,
              text_entry::kInternetNoneConnected);

    facts = HostedFacts();
    facts.connections.push_back(
        {L"[INTCON]", L"vEthernet (External)", L"Hyper-V Virtual Ethernet Adapter", L"2", L"20", L"15"});
    result = JudgeCheck(CheckKind::HyperVSwitch, {}, facts);
    EXPECT_EQ(result.outcome, CheckOutcome::Advice);
    EXPECT_EQ(result.first, L"Ethernet");
    EXPECT_EQ(result.second, L"vEthernet (External)");
    facts.chosenConnection = L"vEthernet (External)";
    EXPECT_EQ(JudgeCheck(CheckKind::HyperVSwitch, {}, facts).outcome, CheckOutcome::Passed);
}

// ics.vbs list's lines for these names.
std::string SharedList(const std::vector<std::pair<std::string, std::wstring>>& shared) {
    std::string out;
    for (const auto& [side, name] : shared) {
        out += "Shared_" + side + ":";
        for (const wchar_t unit : name) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "%04X", static_cast<unsigned>(unit));
            out += hex;
        }
        out += "\r\n";
    }
    return out + "Listed.\r\n";
}

TEST(TroubleshootChecks, SharedConnectionsReadAsUtf16UnitsWhateverTheConsoleCodePage) {
    const auto shared = ParseSharedConnections(
        "Shared_public:014101050063007A006500202603\r\nShared_private:004C0041004E0020\r\nListed.\r\n");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->publicSide, std::vector<std::wstring>{L"\u0141\u0105cze \u2603"});
    EXPECT_EQ(shared->privateSide, std::vector<std::wstring>{L"LAN "});  // its trailing blank kept
    EXPECT_TRUE(ParseSharedConnections("Listed.\r\n"));
    for (const char* broken :
         {"", "Shared_public:0045\r\n", "Error_001x2: Connection Sharing is not available",
          "Shared_public:004\r\nListed.\r\n", "Shared_public:00G5\r\nListed.\r\n",
          "Shared_public:0000\r\nListed.\r\n"}) {
        SCOPED_TRACE(broken);
        EXPECT_FALSE(ParseSharedConnections(broken));
    }
}

TEST(TroubleshootChecks, SharingHeldByAnotherPairIsFoundAndTheChosenPairOffered) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::wstring>> shared;
        std::wstring ownShared;
        CheckOutcome outcome;
        FixKind fix;
        std::wstring first;
        std::wstring second;
    };
    const std::vector<Case> cases = {
        {"nothing shared", {}, L"", CheckOutcome::Passed, FixKind::None, L"", L""},
        {"the chosen pair",
         {{"public", L"Ethernet"}, {"private", L"Local Area Connection* 12"}},
         L"Ethernet",
         CheckOutcome::Passed,
         FixKind::None,
         L"",
         L""},
        {"a VPN shared with the hotspot",
         {{"public", L"Office VPN"}, {"private", L"Local Area Connection* 12"}},
         L"",
         CheckOutcome::Problem,
         FixKind::ShareChosenPair,
         L"\"Office VPN\"",
         L"\"Local Area Connection* 12\""},
        {"Hyper-V's default switch as the private side",
         {{"public", L"Ethernet"}, {"private", L"vEthernet (Default Switch)"}},
         L"",
         CheckOutcome::Problem,
         FixKind::ShareChosenPair,
         L"\"Ethernet\"",
         L"\"vEthernet (Default Switch)\""},
        {"another public side alone",
         {{"public", L"Office VPN"}},
         L"",
         CheckOutcome::Problem,
         FixKind::ShareChosenPair,
         L"\"Office VPN\"",
         L"-"},
        {"what this program shared before the choice changed: the next start moves it",
         {{"public", L"Wi-Fi"}, {"private", L"Local Area Connection* 12"}},
         L"Wi-Fi",
         CheckOutcome::Passed,
         FixKind::None,
         L"",
         L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TroubleshootFacts facts = HostedFacts();
        facts.sharingScript = "C:\\ProgramData\\Skyvane\\ics.vbs";
        facts.ownSharedConnection = c.ownShared;
        EXPECT_EQ(CheckCommands(CheckKind::SharedPair, facts),
                  std::vector<std::string>{"cscript //NoLogo \"C:\\ProgramData\\Skyvane\\ics.vbs\" list"});
        const CheckResult result = JudgeCheck(CheckKind::SharedPair, {Ran(SharedList(c.shared))}, facts);
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.fix, c.fix);
        EXPECT_EQ(result.first, c.first);
        EXPECT_EQ(result.second, c.second);
        if (c.outcome == CheckOutcome::Problem) {
            EXPECT_EQ(result.explanation, text_entry::kSharingHeldElsewhere);
        }
    }

    TroubleshootFacts facts = HostedFacts();
    facts.sharingScript = "C:\\ProgramData\\Skyvane\\ics.vbs";
    const auto vpn = Ran(SharedList({{"public", L"Office VPN"}}));
    // No fix without a hotspot connection to share with, nor for a name the script cannot take.
    facts.hotspotConnection.clear();
    EXPECT_EQ(JudgeCheck(CheckKind::SharedPair, {vpn}, facts).fix, FixKind::None);
    facts = HostedFacts();
    facts.chosenConnection = L"Eth\"ernet";
    EXPECT_EQ(JudgeCheck(CheckKind::SharedPair, {vpn}, facts).fix, FixKind::None);
    // A script that fails, or one that could not be written, is no pass.
    EXPECT_EQ(JudgeCheck(CheckKind::SharedPair, {Ran("", 1)}, facts).outcome, CheckOutcome::NotChecked);
    facts.sharingScript.clear();
    EXPECT_TRUE(CheckCommands(CheckKind::SharedPair, facts).empty());
    EXPECT_EQ(JudgeCheck(CheckKind::SharedPair, {}, facts).outcome, CheckOutcome::NotChecked);
    facts.sharingScript = "C:\\Pro\"gram\\ics.vbs";
    EXPECT_TRUE(CheckCommands(CheckKind::SharedPair, facts).empty());
    // Only where this start shares: not for an ad-hoc hotspot, not in the mobile way.
    facts = HostedFacts();
    auto has = [](const std::vector<CheckKind>& kinds) {
        return std::find(kinds.begin(), kinds.end(), CheckKind::SharedPair) != kinds.end();
    };
    EXPECT_TRUE(has(ChecksFor(facts)));
    facts.chosenConnection.clear();
    EXPECT_FALSE(has(ChecksFor(facts)));
    facts = HostedFacts();
    facts.mobileHotspot = true;
    EXPECT_FALSE(has(ChecksFor(facts)));
}

TEST(TroubleshootChecks, DevicesWithoutAnAddressInTheSharingScope) {
    const TroubleshootFacts facts = HostedFacts();
    const std::vector<CommandRun> runs = {
        Ran("Hosted network status\r\n---------------------\r\n    Status                 : Started\r\n"
            "    Number of clients      : 2\r\n        aa:bb:cc:dd:ee:01        Authenticated\r\n"
            "        aa:bb:cc:dd:ee:02        Authenticated\r\n"),
        Ran("  192.168.137.57        aa-bb-cc-dd-ee-01     dynamic\r\n"
            "  192.168.173.9         aa-bb-cc-dd-ee-02     dynamic\r\n")};
    EXPECT_EQ(DevicesWithoutAddress(runs, facts), std::vector<std::string>{"aa:bb:cc:dd:ee:02"});
    EXPECT_EQ(JudgeDevicesWithoutAddress({}, runs, facts).outcome, CheckOutcome::Passed);
    const CheckResult late = JudgeDevicesWithoutAddress({"aa:bb:cc:dd:ee:02"}, runs, facts);
    EXPECT_EQ(late.outcome, CheckOutcome::Advice);
    EXPECT_EQ(late.first, L"aa:bb:cc:dd:ee:02");
    EXPECT_EQ(late.second, L"Local Area Connection* 12");
}

TEST(TroubleshootChecks, EachWayHasItsChecksAndEveryFixItsCommands) {
    TroubleshootFacts facts = HostedFacts();
    auto hosted = ChecksFor(facts);
    EXPECT_EQ(hosted.front(), CheckKind::WlanService);
    EXPECT_NE(std::find(hosted.begin(), hosted.end(), CheckKind::SharingService), hosted.end());
    EXPECT_EQ(std::find(hosted.begin(), hosted.end(), CheckKind::MobileHotspotService), hosted.end());
    facts.mobileHotspot = true;
    auto mobile = ChecksFor(facts);
    EXPECT_NE(std::find(mobile.begin(), mobile.end(), CheckKind::MobileHotspotService), mobile.end());
    EXPECT_EQ(std::find(mobile.begin(), mobile.end(), CheckKind::HostedNetworkMode), mobile.end());
    for (const FixKind fix :
         {FixKind::EnableWlanService, FixKind::AllowMobileHotspotService, FixKind::EnableSharingService,
          FixKind::AllowHostedNetwork, FixKind::KeepSharingOnRestart}) {
        const auto commands = FixCommands(fix);
        ASSERT_FALSE(commands.empty());
        for (const auto& line : commands) {
            // Every change names a system tool first, and a cmd line never without /d.
            EXPECT_TRUE(line.rfind("sc ", 0) == 0 || line.rfind("net ", 0) == 0 ||
                        line.rfind("reg ", 0) == 0 || line.rfind("cmd /d /c ", 0) == 0)
                << line;
        }
    }
    EXPECT_TRUE(FixCommands(FixKind::None).empty());
}

std::wstring Widen(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

TEST(TroubleshootReport, NamesEachResultAndNeverThePassword) {
    TextTable texts;
    texts.FillTextTable();
    TroubleshootFacts facts = HostedFacts();
    facts.chosenConnection = L"Wi-Fi";
    const std::wstring password = L"Secret#2027";
    facts.hotspotConnection = L"Hotspot " + password;  // a name can hold anything
    std::vector<CheckResult> results = {
        JudgeCheck(CheckKind::SharingService, {Ran(Qc("4   DISABLED"))}, facts),
        JudgeCheck(CheckKind::InternetConnection, {}, facts),
        JudgeDevicesWithoutAddress({"aa:bb:cc:dd:ee:02"}, {}, facts),
    };
    results[0].runs[0].commandLine = "sc qc SharedAccess";
    const std::wstring report =
        TroubleshootReport(results, texts, language::kEnglish, L"Skyvane 3.3", password, Widen);
    EXPECT_EQ(report.find(password), std::wstring::npos) << std::string(report.begin(), report.end());
    EXPECT_NE(report.find(L"[Problem] Internet Connection Sharing service"), std::wstring::npos);
    EXPECT_NE(report.find(L"The Internet Connection Sharing service (SharedAccess) is disabled"),
              std::wstring::npos);
    EXPECT_NE(report.find(L"    > sc qc SharedAccess  (0)"), std::wstring::npos);
    EXPECT_NE(report.find(L"\"Wi-Fi\" is not connected. Connected now: \"Ethernet\""), std::wstring::npos);
    EXPECT_EQ(report.find(L"No problem found."), std::wstring::npos);

    const std::wstring clean =
        TroubleshootReport({JudgeCheck(CheckKind::SharingService, {Ran(Qc("3   DEMAND_START"))}, facts)},
                           texts, language::kFrench, L"Skyvane 3.3", password, Widen);
    EXPECT_NE(clean.find(L"[Réussi]"), std::wstring::npos);
    EXPECT_NE(clean.find(L"Aucun problème trouvé."), std::wstring::npos);
}

}  // namespace
}  // namespace skyvane
