// The troubleshooter on simulated machines broken one way each: what each check finds, the fix
// it offers, the commands the fix ran, and the check passing after it; a healthy machine passes
// every check; the report. No window: a recording view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/troubleshoot/TroubleshootReport.h"
#include "platform/CodePage.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using namespace test;
using Machine = std::vector<std::vector<std::string>>;

// Runs the troubleshooter against a simulated machine and compares its findings, its fixes and the
// commands it ran with what that machine should give. Boot builds the machine and a session on it,
// RunChecks clears the command log and drives the manual clock until the checks end, and Find
// picks out one result. A fix is then applied by its index in the results, and its effect is read
// from the recording view, the host's log and the host's state. Nothing moves until the clock is
// run, so each Run or ApplyFix needs a RunAll or Advance after it.
constexpr const char* kRestartKey = "HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedAccess";

class RecordingTroubleshooterView : public TroubleshooterView {
public:
    // Keeps a copy of the whole list at each call, so a test can count the showings and still see
    // an early state such as Running after the run has ended.
    void ShowChecks(const std::vector<CheckResult>& results) override { shown.push_back(results); }
    void ShowFixOutcome(FixKind fix, bool worked, const std::wstring& detail) override {
        fixes.push_back({fix, worked, detail});
    }
    void ShowBusy(bool isBusy) override { busy = isBusy; }

    struct Fixed {
        FixKind fix;
        bool worked;
        std::wstring detail;
    };
    // One full list of results per showing, oldest first.
    std::vector<std::vector<CheckResult>> shown;
    std::vector<Fixed> fixes;
    bool busy = false;
};

// The clock is declared before the launcher and runner that are built on it, and the session last,
// so that it is destroyed before anything it was given.
class TroubleshooterFlow : public testing::Test {
protected:
    // A machine that keeps sharing across restarts, plus `machine`'s changes.
    void Boot(const Machine& machine, bool mobile = false, const std::wstring& chosen = L"Ethernet") {
        // The old session goes first, because the helper and view it was given are replaced
        // further down.
        session.reset();
        host = std::make_unique<test::SimHost>();
        // This entry comes before the machine's own changes, so a case can undo it:
        // SharingNotKeptAcrossRestarts deletes this very value.
        std::vector<std::vector<std::string>> all = {
            {"reg-set", kRestartKey, "EnableRebootPersistConnection", "REG_DWORD", "1"}};
        // Without hosted network support the session uses the mobile hotspot, and that has to be
        // settled before the session boots.
        if (mobile) {
            all.push_back({"set", "hosted-network-supported", "no"});
        }
        all.insert(all.end(), machine.begin(), machine.end());
        for (const auto& ctl : all) {
            // A failed assertion leaves only Boot, not the test that called it. The message runs
            // the command a second time to get its error text.
            ASSERT_EQ(host->Ctl(ctl).exitCode, 0) << host->Ctl(ctl).err;
        }
        helper = test::MobileHotspotHelper(clock);
        view = FakeView();
        session = test::BootSession(view, clock, {&clock, &launcher, &runner, helper.get()});
        test::TypeInputs(*session, view, L"Fix-Net", kPassword);
        // Attached after the boot, so the recording holds only what is shown from here on. Boot
        // does not clear an earlier recording; a test that boots twice has to do that itself.
        session->Troubleshoot().SetView(&checks);
        // An empty name leaves the selection as the boot and the typed inputs made it.
        if (!chosen.empty()) {
            session->InternetSource().SelectByText(chosen);
        }
    }
    // Ends the session while the host, clock, launchers and views it works with still exist.
    void TearDown() override { session.reset(); }

    // Returns the session's own list, not a copy, so a later run or fix changes what the caller
    // sees through it.
    const std::vector<CheckResult>& RunChecks() {
        host->Ctl({"log-clear"});
        session->Troubleshoot().Run();
        clock.RunAll();
        EXPECT_FALSE(session->Troubleshoot().Busy());
        return session->Troubleshoot().Results();
    }
    // Gives null when the way in use has no check of this kind. The pointer leads into the
    // session's list: callers subtract the list's start from it to get the index for ApplyFix, and
    // call Find again after a fix or a new run.
    const CheckResult* Find(CheckKind kind) const {
        const auto& results = session->Troubleshoot().Results();
        const auto found = std::find_if(results.begin(), results.end(),
                                        [kind](const CheckResult& r) { return r.kind == kind; });
        return found == results.end() ? nullptr : &*found;
    }
    // Built in the language with index 0. The password is handed over so that a test can prove it
    // does not turn up in the text.
    std::wstring Report() const {
        return TroubleshootReport(session->Troubleshoot().Results(), session->State().texts, 0, L"Skyvane",
                                  kPassword, platform::FromSystemCodePage);
    }

    // Typed in as the hotspot's password by Boot and searched for in the report, so both must use
    // this one value.
    static constexpr const wchar_t* kPassword = L"pass-Word-771";
    // Held by pointer so that each Boot can put a fresh machine in place of the last one.
    std::unique_ptr<test::SimHost> host;
    ManualScheduler clock;
    SimhostLauncher launcher{clock};
    SimhostHiddenRunner runner{clock};
    std::unique_ptr<SimhostServeHelper> helper;
    FakeView view;
    RecordingTroubleshooterView checks;
    std::unique_ptr<HotspotSession> session;
};

TEST_F(TroubleshooterFlow, HealthyMachinePassesEveryCheckOfEitherWay) {
    // Both ways go through one test, and the trace tells which of them a failure belongs to.
    for (const bool mobile : {false, true}) {
        SCOPED_TRACE(mobile ? "mobile hotspot" : "hosted network");
        Boot({}, mobile);
        const auto& results = RunChecks();
        ASSERT_FALSE(results.empty());
        for (const auto& result : results) {
            EXPECT_EQ(result.outcome, CheckOutcome::Passed)
                << static_cast<int>(result.kind) << ": "
                << std::string(ExplanationText(result, session->State().texts, 0).begin(),
                               ExplanationText(result, session->State().texts, 0).end());
        }
        // Each result was shown as it came: one showing for the start, one per check.
        EXPECT_EQ(checks.shown.size(), results.size() + 1);
        // The showing for the start already has its first check marked as running, before any
        // result is in.
        EXPECT_EQ(checks.shown.front().front().outcome, CheckOutcome::Running);
        // -1 stands for no fix on offer, so it must not be used as an index.
        EXPECT_EQ(session->Troubleshoot().FirstFix(), -1);
        EXPECT_NE(Report().find(L"No problem found."), std::wstring::npos);
        // Empties the recording so that the second way's showings are counted from zero. The
        // object is assigned in place, so the address given to SetView stays the same.
        checks = RecordingTroubleshooterView();
    }
}

// One row of the table below: how to break the machine, which way to use, what the check must
// report and what its fix must run. A row with FixKind::None leaves fixCommands empty, since the
// test ends before applying anything.
struct Broken {
    const char* name;
    Machine machine;
    bool mobile;
    CheckKind kind;
    CheckOutcome outcome;
    TextId explanation;
    FixKind fix;
    std::vector<std::string> fixCommands;  // what the fix must run, in order
};

// Joins the fixture with the table's rows, so the parameterized test can use Boot, RunChecks and
// Find.
class BrokenMachine : public TroubleshooterFlow, public testing::WithParamInterface<Broken> {};

TEST_P(BrokenMachine, CheckNamesTheCauseAndItsFixMendsIt) {
    const Broken& broken = GetParam();
    Boot(broken.machine, broken.mobile);
    RunChecks();
    const CheckResult* found = Find(broken.kind);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->outcome, broken.outcome);
    EXPECT_EQ(found->explanation, broken.explanation);
    EXPECT_EQ(found->fix, broken.fix);
    // Nothing else on this machine is broken, apart from what follows from the cause.
    const int index = static_cast<int>(found - session->Troubleshoot().Results().data());
    // Some causes are only explained, such as a radio that is switched off; there is no fix to
    // apply or to verify.
    if (broken.fix == FixKind::None) {
        return;
    }
    // No earlier check may offer a fix. With the sharing service disabled, for example, that check
    // is at position 1 on the hosted network, so FirstFix must give 1 and not 0.
    EXPECT_EQ(session->Troubleshoot().FirstFix(), index);

    // Drops the commands of the checks, so that the first logged line is the fix's first command.
    host->Ctl({"log-clear"});
    session->Troubleshoot().ApplyFix(index);
    clock.RunAll();
    // "<exit code>\t<command line>": each of the fix's commands ran, in order, and succeeded.
    std::vector<std::string> logged;
    {
        std::istringstream log(host->Ctl({"log"}).out);
        for (std::string line; std::getline(log, line);) {
            logged.push_back(line);
        }
    }
    // More lines than expected are fine, as the fix is followed by commands that check again.
    // Fewer would make the loop below read past the end.
    ASSERT_GE(logged.size(), broken.fixCommands.size());
    for (std::size_t i = 0; i < broken.fixCommands.size(); ++i) {
        EXPECT_NE(logged[i].find(broken.fixCommands[i]), std::string::npos) << logged[i];
    }
    ASSERT_EQ(checks.fixes.size(), 1u);
    EXPECT_TRUE(checks.fixes[0].worked)
        << std::string(checks.fixes[0].detail.begin(), checks.fixes[0].detail.end());
    // Looked up again without a new run in between: applying the fix must itself have brought this
    // result up to date.
    EXPECT_EQ(Find(broken.kind)->outcome, CheckOutcome::Passed);
    // A fresh run agrees.
    RunChecks();
    EXPECT_EQ(Find(broken.kind)->outcome, CheckOutcome::Passed);
}

// Each row's name becomes part of the test's name, so it must be unique and hold only letters,
// digits or underscores. Most expected commands begin with the exit code, but the one for
// ShareChosenPair starts in the middle of the script's path, so there the success shows only in
// the reported outcome and the repeated check.
INSTANTIATE_TEST_SUITE_P(
    Causes, BrokenMachine,
    testing::Values(Broken{"WlanServiceDisabled",
                           {{"set", "service", "wlansvc", "stopped", "disabled"}},
                           false,
                           CheckKind::WlanService,
                           CheckOutcome::Problem,
                           text_entry::kWlanServiceDisabled,
                           FixKind::EnableWlanService,
                           {"0\tsc config wlansvc start= auto", "0\tnet start wlansvc"}},
                    Broken{"SharingServiceDisabled",
                           {{"set", "service", "SharedAccess", "stopped", "disabled"}},
                           false,
                           CheckKind::SharingService,
                           CheckOutcome::Problem,
                           text_entry::kSharingServiceDisabled,
                           FixKind::EnableSharingService,
                           {"0\tsc config SharedAccess start= demand", "0\tnet start SharedAccess"}},
                    Broken{"MobileHotspotServiceDisabled",
                           {{"set", "service", "icssvc", "stopped", "disabled"}},
                           true,
                           CheckKind::MobileHotspotService,
                           CheckOutcome::Problem,
                           text_entry::kMobileServiceDisabled,
                           FixKind::AllowMobileHotspotService,
                           {"0\tsc config icssvc start= demand"}},
                    Broken{"HostedNetworkDisallowed",
                           {{"set", "hostednetwork-mode", "disallow"}},
                           false,
                           CheckKind::HostedNetworkMode,
                           CheckOutcome::Problem,
                           text_entry::kHostedModeDisallowed,
                           FixKind::AllowHostedNetwork,
                           {"0\tcmd /d /c netsh wlan set hostednetwork mode=allow"}},
                    Broken{
                        "SharingNotKeptAcrossRestarts",
                        {{"reg-delete", kRestartKey, "EnableRebootPersistConnection"}},
                        false,
                        CheckKind::RebootPersistence,
                        CheckOutcome::Problem,
                        text_entry::kRebootNotPersisted,
                        FixKind::KeepSharingOnRestart,
                        {"0\treg add \"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedAccess\" /v "
                         "EnableRebootPersistConnection /t REG_DWORD /d 1 /f"}},
                    Broken{"RadioOff",
                           {{"set", "wifi-radio", "off"}},
                           false,
                           CheckKind::WifiRadio,
                           CheckOutcome::Problem,
                           text_entry::kRadioOff,
                           FixKind::None,
                           {}},
                    Broken{"PolicyForbidsSharing",
                           {{"reg-set", "HKLM\\SOFTWARE\\Policies\\Microsoft\\Windows\\Network Connections",
                             "NC_ShowSharedAccessUI", "REG_DWORD", "0"}},
                           false,
                           CheckKind::SharingPolicy,
                           CheckOutcome::Problem,
                           text_entry::kSharingPolicyForbids,
                           FixKind::None,
                           {}},
                    // Hyper-V's default switch holds sharing, as its own NAT, on the private side.
                    Broken{"SharingHeldByAnotherPair",
                           {{"adapter-add", "vEthernet (Default Switch)", "Hyper-V Virtual Ethernet Adapter",
                             "2", "5000"},
                            {"sharing-set", "Ethernet", "public"},
                            {"sharing-set", "vEthernet (Default Switch)", "private"}},
                           false,
                           CheckKind::SharedPair,
                           CheckOutcome::Problem,
                           text_entry::kSharingHeldElsewhere,
                           FixKind::ShareChosenPair,
                           {"ics.vbs\" \"Ethernet\" \"Local Area Connection* 12\" true"}},
                    Broken{"HyperVSwitchOverTheChosenConnection",
                           {{"adapter-add", "vEthernet (External)", "Hyper-V Virtual Ethernet Adapter", "2",
                             "15", "--internet"}},
                           false,
                           CheckKind::HyperVSwitch,
                           CheckOutcome::Advice,
                           text_entry::kHyperVBound,
                           FixKind::None,
                           {}}),
    [](const testing::TestParamInfo<Broken>& param) { return std::string(param.param.name); });

TEST_F(TroubleshooterFlow, MobileHotspotRefusedByPolicySaysWhoCanChangeIt) {
    Boot({}, true);
    ASSERT_TRUE(session->Ways().MobileHotspotInUse());
    // Set only after the boot, so that the session has already settled on the mobile hotspot when
    // Windows begins to refuse it.
    ASSERT_EQ(host->Ctl({"set", "mobile-hotspot", "DisabledByGroupPolicy"}).exitCode, 0);
    RunChecks();
    const CheckResult* found = Find(CheckKind::MobileHotspotCapability);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->outcome, CheckOutcome::Problem);
    EXPECT_EQ(found->explanation, text_entry::kMobileCapabilityRefused);
    const std::wstring text = ExplanationText(*found, session->State().texts, 0);
    EXPECT_NE(text.find(L"Windows refuses the mobile hotspot: "), std::wstring::npos);
    // The explanation has a placeholder for Windows' reason; none may be left unfilled in the text
    // the user reads.
    EXPECT_EQ(text.find(L"%1"), std::wstring::npos);
}

TEST_F(TroubleshooterFlow, DeviceWithoutAnAddressAfterItsGraceTimeGetsTheFirewallAdvice) {
    // Stopped but startable on demand, unlike the disabled service of the other cases, so the
    // hotspot can still start and share.
    Boot({{"set", "service", "SharedAccess", "stopped", "demand"}});
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    ASSERT_TRUE(host->StateJson()["hostednetwork"]["started"].get<bool>());
    ASSERT_EQ(host->Ctl({"client-join", "02:aa:bb:cc:dd:01"}).exitCode, 0);  // never an address
    ASSERT_EQ(host->Ctl({"client-join", "02:aa:bb:cc:dd:02", "192.168.137.40"}).exitCode, 0);  // fine
    // RunChecks would run the clock to the end, and this test has to look at the troubleshooter
    // while it is still waiting.
    session->Troubleshoot().Run();
    // Stops one second short of the grace time. The run must still be busy here, and only the
    // RunAll below lets the wait expire.
    clock.Advance(kAddressGraceMs - 1000);
    EXPECT_TRUE(session->Troubleshoot().Busy()) << "the grace time is waited out, not cut short";
    clock.RunAll();
    const CheckResult* found = Find(CheckKind::ClientsWithoutAddress);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->outcome, CheckOutcome::Advice);
    // Only the device without an address is named; the second one, which has an address, must not
    // appear.
    EXPECT_EQ(found->first, L"02:aa:bb:cc:dd:01");
    EXPECT_EQ(found->second, session->State().adapter.connectionName);
    const std::wstring report = Report();
    // DHCP uses these two ports, so a firewall that blocks them would leave a device connected
    // without an address.
    EXPECT_NE(report.find(L"UDP ports 67 and 68"), std::wstring::npos);
    EXPECT_EQ(report.find(kPassword), std::wstring::npos);
}

TEST_F(TroubleshooterFlow, AfterTheSharingServiceFixTheNextStartShares) {
    Boot({{"set", "service", "SharedAccess", "stopped", "disabled"}});
    RunChecks();
    // Makes sure that the fix applied below is the one for the sharing service and not that of
    // another check.
    ASSERT_EQ(
        session->Troubleshoot().Results()[static_cast<std::size_t>(session->Troubleshoot().FirstFix())].kind,
        CheckKind::SharingService);
    session->Troubleshoot().ApplyFix(session->Troubleshoot().FirstFix());
    clock.RunAll();
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    // Goes beyond the check's own verdict: after the fix, an ordinary start has to bring up the
    // network and share the chosen connection.
    EXPECT_TRUE(host->StateJson()["hostednetwork"]["started"].get<bool>()) << host->Ctl({"log"}).out;
    EXPECT_EQ(host->StateJson()["sharing"]["Ethernet"], "public") << host->StateJson()["sharing"].dump();
}

TEST_F(TroubleshooterFlow, SharingTakenOverByAVpnIsSharedBackAndKeptByTheProgram) {
    // The program shared Ethernet at its last run; a VPN client has since shared itself instead.
    Boot({{"adapter-add", "Office VPN", "WAN Miniport (IKEv2)", "2", "35"},
          {"reg-set", "SOFTWARE\\Skyvane", "SharedConnection", "REG_SZ", "Ethernet"},
          {"sharing-set", "Office VPN", "public"},
          {"sharing-set", "Local Area Connection* 12", "private"}});
    // The saved connection name alone makes the program believe that it shares, although the
    // machine now shares the VPN. The check has to notice this difference.
    ASSERT_TRUE(session->SharingState().SharingApplied());
    RunChecks();
    const CheckResult* found = Find(CheckKind::SharedPair);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->outcome, CheckOutcome::Problem);
    // Holds the connections on the internet side, each in quotes, as they are put into the
    // explanation.
    EXPECT_EQ(found->first, L"\"Office VPN\"");
    const std::wstring text = ExplanationText(*found, session->State().texts, 0);
    EXPECT_NE(text.find(L"internet side \"Office VPN\", local side \"Local Area Connection* 12\""),
              std::wstring::npos);
    const int index = static_cast<int>(found - session->Troubleshoot().Results().data());
    ASSERT_EQ(session->Troubleshoot().FirstFix(), index);
    session->Troubleshoot().ApplyFix(index);
    clock.RunAll();
    ASSERT_EQ(checks.fixes.size(), 1u);
    EXPECT_TRUE(checks.fixes[0].worked);
    // Compares the whole sharing state, so the VPN's entry must be gone and not merely joined by
    // Ethernet.
    EXPECT_EQ(host->StateJson()["sharing"],
              (nlohmann::json{{"Ethernet", "public"}, {"Local Area Connection* 12", "private"}}));
    EXPECT_EQ(session->SharingState().SharedConnectionName(), L"Ethernet");
    // The program knows it shares: the start adds nothing, and the exit switches it off.
    host->Ctl({"log-clear"});
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    EXPECT_TRUE(host->StateJson()["hostednetwork"]["started"].get<bool>());
    // The fix must have left the program's record right: since Ethernet counts as shared already,
    // the start has no reason to run the sharing script.
    EXPECT_EQ(host->Ctl({"log"}).out.find("ics.vbs"), std::string::npos) << host->Ctl({"log"}).out;
    EXPECT_EQ(host->StateJson()["sharing"]["Ethernet"], "public");
}

TEST_F(TroubleshooterFlow, SharingFixThatWindowsRefusesSaysSoAndRecordsNothing) {
    Boot({{"adapter-add", "Office VPN", "WAN Miniport (IKEv2)", "2", "35"},
          {"sharing-set", "Office VPN", "public"}});
    RunChecks();
    // Set between the checks and the fix, so the problem is found normally and only the attempt to
    // mend it is refused.
    ASSERT_EQ(host->Ctl({"set", "sharing-refuses", "yes"}).exitCode, 0);
    session->Troubleshoot().ApplyFix(session->Troubleshoot().FirstFix());
    clock.RunAll();
    ASSERT_EQ(checks.fixes.size(), 1u);
    EXPECT_FALSE(checks.fixes[0].worked);
    // The user gets to see the command that failed, with both connection names in it.
    EXPECT_NE(checks.fixes[0].detail.find(L"ics.vbs \"Ethernet\" \"Local Area Connection* 12\" true"),
              std::wstring::npos);
    EXPECT_EQ(Find(CheckKind::SharedPair)->outcome, CheckOutcome::Problem);
    // A refused fix must not be remembered as sharing, or the next start would take the connection
    // as shared and skip the script.
    EXPECT_FALSE(session->SharingState().SharingApplied());
}

// A launcher whose children matching `hangs` never end (nor say so).
class HangingLauncher : public ProcessLauncher {
public:
    // Keeps only a reference to the inner launcher, which therefore has to outlive this one.
    HangingLauncher(ProcessLauncher& inner, std::string hangs) : inner_(inner), hangs_(std::move(hangs)) {}
    bool Launch(const std::string& commandLine, EndHandler onEnd) override {
        if (commandLine.find(hangs_) != std::string::npos) {
            // Reports a successful launch but drops the end handler, so the caller hears nothing
            // more and only its own time limit can get it going again.
            return true;
        }
        return inner_.Launch(commandLine, std::move(onEnd));
    }

private:
    ProcessLauncher& inner_;
    std::string hangs_;
};

TEST_F(TroubleshooterFlow, HungCommandIsNotCheckedAndTheRestGoOn) {
    Boot({});
    HangingLauncher hanging(launcher, "sc qc SharedAccess");
    // A second troubleshooter on the same clock, with its commands going through the hanging
    // launcher. It takes its facts from the session's own troubleshooter, which is why that one
    // runs first. It is declared after the launcher and so is destroyed before it.
    Troubleshooter troubleshooter(hanging, clock, [this] { return session->Troubleshoot().Facts(); });
    session->Troubleshoot().Run();  // for its facts
    clock.RunAll();
    troubleshooter.Run();
    // One millisecond before the limit the run must still be waiting for the hung command; the
    // RunAll below takes the clock past it.
    clock.Advance(kCheckCommandLimitMs - 1);
    EXPECT_TRUE(troubleshooter.Busy());
    clock.RunAll();
    EXPECT_FALSE(troubleshooter.Busy());
    const auto& results = troubleshooter.Results();
    ASSERT_GE(results.size(), 3u);
    EXPECT_EQ(results[1].kind, CheckKind::SharingService);
    // A command that never ended proves nothing about the service, so the result is neither a pass
    // nor a problem. The explanation names the command that hung.
    EXPECT_EQ(results[1].outcome, CheckOutcome::NotChecked);
    EXPECT_EQ(results[1].explanation, text_entry::kCheckTimedOut);
    EXPECT_EQ(results[1].first, L"sc qc SharedAccess");
    // The check after the hung one ran normally, so a timeout costs a single result and not the
    // rest of the run.
    EXPECT_EQ(results[2].outcome, CheckOutcome::Passed);
}

}  // namespace
}  // namespace skyvane
