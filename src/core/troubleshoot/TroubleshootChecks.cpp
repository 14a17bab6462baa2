/*
 * Decides which checks a troubleshooting pass makes, which command lines each one needs and what
 * the answers mean. A caller takes the kinds from ChecksFor, runs the lines from CheckCommands and
 * hands the runs, in the same order, to JudgeCheck, which picks the judge for that kind. Both
 * calls need the same facts, because JudgeCheck works out the expected number of runs from them
 * again. A result may name a fix, for which FixCommands gives the commands and FixDoneText the
 * closing text. Nothing here starts a process or keeps state between calls.
 */
#include "core/troubleshoot/TroubleshootChecks.h"

#include <algorithm>

#include "core/clients/ArpTable.h"
#include "core/hotspot/MobileHotspotReply.h"
#include "core/hotspot/MobileHotspotTexts.h"
#include "core/hotspot/MobileHotspotTypes.h"
#include "core/hotspot/NetshParser.h"
#include "core/sharing/SharingCommand.h"
#include "core/troubleshoot/ToolReports.h"

namespace skyvane {
namespace {

// JudgePolicy repeats the value name after /v, and ParseRegDword matches it by exact spelling, so
// the two have to change together.
constexpr const char* kPolicyQuery =
    "reg query \"HKLM\\SOFTWARE\\Policies\\Microsoft\\Windows\\Network Connections\" /v "
    "NC_ShowSharedAccessUI";
// FixCommands writes this same key and value. If only one of them changed, the check would go on
// reporting a problem after its fix had run.
constexpr const char* kRestartQuery =
    "reg query \"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedAccess\" /v "
    "EnableRebootPersistConnection";
constexpr const char* kArpTable = "arp -a";

// The default explanation suits a pass only; a caller with another outcome has to name its own.
CheckResult Result(CheckKind kind, CheckOutcome outcome, TextId explanation = text_entry::kCheckPassed,
                   FixKind fix = FixKind::None) {
    CheckResult result;
    result.kind = kind;
    result.outcome = outcome;
    result.explanation = explanation;
    result.fix = fix;
    return result;
}

CheckResult Passed(CheckKind kind) {
    return Result(kind, CheckOutcome::Passed);
}

// Each char becomes one wide character with no code page conversion, which gives the right text
// for ASCII only.
std::wstring Widen(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// A run that could not be started, ran out of time, or whose answer cannot be read.
CheckResult NotChecked(CheckKind kind, const CommandRun& run, TextId why) {
    CheckResult result = Result(kind, CheckOutcome::NotChecked, why);
    // `first` holds a command line here, while other results put connection names or MACs into it:
    // its meaning depends on the explanation beside it.
    result.first = Widen(run.commandLine);
    return result;
}

// Both marks have to match. Users can rename connections in Windows, so the name alone could
// belong to an ordinary adapter; in turn, a switch connection that was renamed is not recognised.
bool IsVirtualSwitch(const ConnectionEntry& entry) {
    return entry.name.rfind(L"vEthernet (", 0) == 0 && entry.product.find(L"Hyper-V") != std::wstring::npos;
}

// The pointer leads into facts.connections and holds only as long as that list is unchanged. Names
// are compared exactly, including case, and no match gives nullptr.
const ConnectionEntry* FindConnection(const TroubleshootFacts& facts, const std::wstring& name) {
    for (const auto& entry : facts.connections) {
        if (entry.name == name) {
            return &entry;
        }
    }
    return nullptr;
}

// Gives -1 for text that does not start with a number, such as an empty metric. JudgeVirtualSwitch
// relies on that negative value to tell "unknown" from a real metric.
long Metric(const ConnectionEntry& entry) {
    try {
        return std::stol(entry.metric);
    } catch (const std::exception&) {
        return -1;
    }
}

// Reads the runs by position: first `sc query`, then `sc qc`, as CheckCommands lists them.
// JudgeCheck has made sure that both are there.
CheckResult JudgeWlanService(const std::vector<CommandRun>& runs) {
    const ServiceState state = ParseServiceState(runs[0].out);
    const ServiceStart start = ParseServiceStart(runs[1].out);
    // Tested before the stopped state, because a disabled service is normally stopped as well and
    // the start type is then the cause worth reporting.
    if (start == ServiceStart::Disabled) {
        return Result(CheckKind::WlanService, CheckOutcome::Problem, text_entry::kWlanServiceDisabled,
                      FixKind::EnableWlanService);
    }
    if (state == ServiceState::Stopped) {
        return Result(CheckKind::WlanService, CheckOutcome::Problem, text_entry::kWlanServiceStopped,
                      FixKind::EnableWlanService);
    }
    // Comes after both problems, so that one clear finding counts even when the other answer is
    // unreadable: a stopped service with an unknown start type is still a problem. When both are
    // unknown, the first run is the one named. A service that is changing state passes if its
    // start type is known.
    if (state == ServiceState::Unknown || start == ServiceStart::Unknown) {
        return NotChecked(CheckKind::WlanService, runs[state == ServiceState::Unknown ? 0 : 1],
                          text_entry::kCheckUnreadable);
    }
    return Passed(CheckKind::WlanService);
}

// A service that must not be disabled: its start type alone decides.
CheckResult JudgeNotDisabled(CheckKind kind, const CommandRun& run, TextId problem, FixKind fix) {
    switch (ParseServiceStart(run.out)) {
        case ServiceStart::Disabled:
            return Result(kind, CheckOutcome::Problem, problem, fix);
        case ServiceStart::Unknown:
            return NotChecked(kind, run, text_entry::kCheckUnreadable);
        // Manual passes along with Automatic, since such a service can still be started when it is
        // needed.
        default:
            return Passed(kind);
    }
}

CheckResult JudgeRadio(const CommandRun& run) {
    switch (ParseRadioState(run.out)) {
        case RadioState::On:
            return Passed(CheckKind::WifiRadio);
        // Neither radio problem carries a fix, so FirstFixable passes over both.
        case RadioState::Off:
            return Result(CheckKind::WifiRadio, CheckOutcome::Problem, text_entry::kRadioOff);
        case RadioState::NoInterface:
            return Result(CheckKind::WifiRadio, CheckOutcome::Problem, text_entry::kNoWirelessInterface);
        default:
            return NotChecked(CheckKind::WifiRadio, run, text_entry::kCheckUnreadable);
    }
}

CheckResult JudgeHostedMode(const CommandRun& run) {
    switch (ParseHostedMode(run.out)) {
        case HostedMode::Allowed:
            return Passed(CheckKind::HostedNetworkMode);
        case HostedMode::Disallowed:
            return Result(CheckKind::HostedNetworkMode, CheckOutcome::Problem,
                          text_entry::kHostedModeDisallowed, FixKind::AllowHostedNetwork);
        default:
            return NotChecked(CheckKind::HostedNetworkMode, run, text_entry::kCheckUnreadable);
    }
}

// reg query ends with 1 when the value is not there: Windows' default holds then.
std::optional<std::uint32_t> RegistryDword(const CommandRun& run, const std::string& name) {
    return run.exitCode == 0 ? ParseRegDword(run.out, name) : std::nullopt;
}

CheckResult JudgePolicy(const CommandRun& run) {
    const auto value = RegistryDword(run, "NC_ShowSharedAccessUI");
    // Only an explicit 0 forbids sharing. A missing value, a failed query or a value of another
    // type all arrive as nullopt and count as a pass.
    if (value && *value == 0) {
        return Result(CheckKind::SharingPolicy, CheckOutcome::Problem, text_entry::kSharingPolicyForbids);
    }
    return Passed(CheckKind::SharingPolicy);
}

CheckResult JudgeRestart(const CommandRun& run) {
    const auto value = RegistryDword(run, "EnableRebootPersistConnection");
    // The opposite default to JudgePolicy: only an explicit 1 passes, so a missing value is
    // reported as a problem, with the fix that writes it.
    if (value && *value == 1) {
        return Passed(CheckKind::RebootPersistence);
    }
    return Result(CheckKind::RebootPersistence, CheckOutcome::Problem, text_entry::kRebootNotPersisted,
                  FixKind::KeepSharingOnRestart);
}

CheckResult JudgeCapability(const CommandRun& run) {
    const auto reply = ParseMobileHotspotReply(run.out, run.exitCode);
    if (!reply) {
        return NotChecked(CheckKind::MobileHotspotCapability, run, text_entry::kCheckUnreadable);
    }
    if (reply->ok) {
        return Passed(CheckKind::MobileHotspotCapability);
    }
    // A refusal whose reason cannot be read drops out of this block and ends as not checked,
    // rather than as a problem without an explanation.
    if (reply->error == MobileHotspotError::CapabilityNotEnabled) {
        if (const auto refused = ReadRefusedCapability(*reply)) {
            CheckResult result = Result(CheckKind::MobileHotspotCapability, CheckOutcome::Problem,
                                        text_entry::kMobileCapabilityRefused);
            // An entry instead of finished text, which leaves the choice of language to whoever
            // shows the result.
            result.firstEntry = CapabilityReasonEntry(*refused);
            return result;
        }
    }
    // Other refusals (no connection to share, WinRT missing) are the other checks' or the status
    // line's to explain.
    return NotChecked(CheckKind::MobileHotspotCapability, run, text_entry::kCheckUnreadable);
}

CheckResult JudgeInternet(const TroubleshootFacts& facts) {
    // With no connection chosen there is nothing that could be disconnected.
    if (facts.chosenConnection.empty()) {
        return Passed(CheckKind::InternetConnection);
    }
    const ConnectionEntry* chosen = FindConnection(facts, facts.chosenConnection);
    // A chosen connection that is no longer in the list is treated like one that is disconnected.
    if (chosen && chosen->IsConnected()) {
        return Passed(CheckKind::InternetConnection);
    }
    std::wstring connected;
    // Collects what could be chosen instead, each name in quotes: "Ethernet", "Wi-Fi". If nothing
    // qualifies, the text stays empty and that selects the explanation for no connection at all.
    for (const auto& entry : facts.connections) {
        // VirtualBox's host-only network looks connected but leads nowhere.
        if (entry.IsConnected() && entry.product.find(L"VirtualBox Host-Only") == std::wstring::npos) {
            connected += (connected.empty() ? L"\"" : L", \"") + entry.name + L"\"";
        }
    }
    CheckResult result =
        Result(CheckKind::InternetConnection, CheckOutcome::Problem,
               connected.empty() ? text_entry::kInternetNoneConnected : text_entry::kInternetNotConnected);
    result.first = facts.chosenConnection;
    result.second = connected;
    return result;
}

// Windows shares one public connection with one private one at a time. Another program, a VPN
// client or Hyper-V's default switch may have taken sharing over for another pair, and then the
// hotspot's devices get nothing through the chosen connection, even where this program believes
// it shared it.
CheckResult JudgeSharedPair(const CommandRun& run, const TroubleshootFacts& facts) {
    const auto shared = ParseSharedConnections(run.out);
    if (!shared) {
        return NotChecked(CheckKind::SharedPair, run, text_entry::kCheckUnreadable);
    }
    // Keeps the names that differ from ours; whatever is left on either side belongs to another
    // pair.
    auto others = [](const std::vector<std::wstring>& side, const std::wstring& ours) {
        std::vector<std::wstring> found;
        for (const auto& name : side) {
            if (name != ours) {
                found.push_back(name);
            }
        }
        return found;
    };
    auto otherPublic = others(shared->publicSide, facts.chosenConnection);
    // A second pass removes this name too. With "Ethernet" chosen, "Wi-Fi" as ownSharedConnection
    // and both on the public side, nothing is left over and that side raises no conflict.
    if (!facts.ownSharedConnection.empty()) {
        otherPublic = others(otherPublic, facts.ownSharedConnection);
    }
    const auto otherPrivate = others(shared->privateSide, facts.hotspotConnection);
    // Also true when Windows shares nothing at all: a missing share is no conflict, only a foreign
    // name is.
    if (otherPublic.empty() && otherPrivate.empty()) {
        return Passed(CheckKind::SharedPair);
    }
    // Sharing the chosen pair takes the public side over from any other (Windows switches the
    // previous one off itself), and the private side likewise.
    const bool canShare = !facts.hotspotConnection.empty() && IsSafeScriptArgument(facts.chosenConnection) &&
                          IsSafeScriptArgument(facts.hotspotConnection);
    CheckResult result =
        Result(CheckKind::SharedPair, CheckOutcome::Problem, text_entry::kSharingHeldElsewhere,
               canShare ? FixKind::ShareChosenPair : FixKind::None);
    // Lists a whole side, our own names included, so the result shows the pairing as Windows
    // reports it; "-" stands for an empty side.
    auto names = [](const std::vector<std::wstring>& side) {
        std::wstring text;
        for (const auto& name : side) {
            text += (text.empty() ? L"\"" : L", \"") + name + L"\"";
        }
        return text.empty() ? std::wstring(L"-") : text;
    };
    result.first = names(shared->publicSide);
    result.second = names(shared->privateSide);
    return result;
}

// Hyper-V's external switch takes the physical adapter over: its traffic, and its address, go
// through "vEthernet (<switch>)" from then on, so sharing the physical adapter shares nothing.
CheckResult JudgeVirtualSwitch(const TroubleshootFacts& facts) {
    const ConnectionEntry* chosen = FindConnection(facts, facts.chosenConnection);
    // A chosen connection that is not in the list passes here, because JudgeInternet already
    // reports it. One that is itself a virtual switch is the right one to share.
    if (!chosen || IsVirtualSwitch(*chosen)) {
        return Passed(CheckKind::HyperVSwitch);
    }
    for (const auto& entry : facts.connections) {
        if (!IsVirtualSwitch(entry) || !entry.IsConnected()) {
            continue;
        }
        const long switchMetric = Metric(entry);
        const long chosenMetric = Metric(*chosen);
        // Windows prefers the route with the lower metric. A switch at 15 against a chosen
        // connection at 25 gives the advice, and 25 against 15 does not. If the chosen connection
        // has no readable metric, a connected switch is enough; a switch without one never wins
        // against a known metric.
        if (chosenMetric < 0 || (switchMetric >= 0 && switchMetric < chosenMetric)) {
            CheckResult result =
                Result(CheckKind::HyperVSwitch, CheckOutcome::Advice, text_entry::kHyperVBound);
            result.first = chosen->name;
            result.second = entry.name;
            return result;
        }
    }
    return Passed(CheckKind::HyperVSwitch);
}

}  // namespace

// FirstFixable takes the earliest problem in the results, so this order also sets which fix comes
// first when results are kept in it. The two kinds of hotspot depend on different services, hence
// the separate lists.
std::vector<CheckKind> ChecksFor(const TroubleshootFacts& facts) {
    if (facts.mobileHotspot) {
        return {CheckKind::WlanService,   CheckKind::MobileHotspotService,    CheckKind::WifiRadio,
                CheckKind::SharingPolicy, CheckKind::MobileHotspotCapability, CheckKind::InternetConnection,
                CheckKind::HyperVSwitch,  CheckKind::ClientsWithoutAddress};
    }
    std::vector<CheckKind> checks = {CheckKind::WlanService, CheckKind::SharingService, CheckKind::WifiRadio,
                                     CheckKind::HostedNetworkMode, CheckKind::SharingPolicy};
    // Which pair Windows shares matters only when this start is to share one.
    if (!facts.chosenConnection.empty()) {
        checks.push_back(CheckKind::SharedPair);
    }
    checks.insert(checks.end(), {CheckKind::InternetConnection, CheckKind::HyperVSwitch,
                                 CheckKind::RebootPersistence, CheckKind::ClientsWithoutAddress});
    return checks;
}

// The order of the lines is a contract: the judges and DevicesWithoutAddress read the runs by
// index. An empty list means that there is nothing to run for this kind.
std::vector<std::string> CheckCommands(CheckKind kind, const TroubleshootFacts& facts) {
    switch (kind) {
        case CheckKind::WlanService:
            return {"sc query wlansvc", "sc qc wlansvc"};
        case CheckKind::MobileHotspotService:
            return {"sc qc icssvc"};
        case CheckKind::SharingService:
            return {"sc qc SharedAccess"};
        case CheckKind::WifiRadio:
            // The /d switch keeps cmd from running AutoRun commands set in the registry, whose
            // output would mix with that of netsh.
            return {"cmd /d /c netsh wlan show interfaces"};
        case CheckKind::HostedNetworkMode:
            return {"cmd /d /c netsh wlan show hostednetwork"};
        case CheckKind::SharingPolicy:
            return {kPolicyQuery};
        case CheckKind::SharedPair:
            // Started without cmd: only a quote or a control character could split the line.
            if (facts.sharingScript.empty() ||
                std::any_of(facts.sharingScript.begin(), facts.sharingScript.end(),
                            [](char ch) { return ch == '"' || static_cast<unsigned char>(ch) < 0x20; })) {
                return {};
            }
            return {"cscript //NoLogo \"" + facts.sharingScript + "\" list"};
        case CheckKind::MobileHotspotCapability:
            return {facts.capabilityCommand};
        case CheckKind::RebootPersistence:
            return {kRestartQuery};
        case CheckKind::ClientsWithoutAddress:
            // The joined devices come first and the ARP table second. DevicesWithoutAddress picks
            // its parser by the same mobileHotspot flag, so both need the same facts.
            return {facts.mobileHotspot ? facts.clientsCommand : "cmd /d /c netsh wlan show hostednetwork",
                    kArpTable};
        case CheckKind::InternetConnection:
        case CheckKind::HyperVSwitch:
            break;
    }
    return {};
}

CheckResult JudgeCheck(CheckKind kind, const std::vector<CommandRun>& runs, const TroubleshootFacts& facts) {
    const auto expected = CheckCommands(kind, facts).size();
    // One failed run settles the whole check, even if the others went well, so the judges never
    // read output that was cut short or never produced.
    for (const auto& run : runs) {
        if (!run.started) {
            return NotChecked(kind, run, text_entry::kCheckNoAnswer);
        }
        if (run.timedOut) {
            return NotChecked(kind, run, text_entry::kCheckTimedOut);
        }
    }
    // The judges index runs[0] and runs[1] without looking at the size; this guard is what makes
    // that valid.
    if (runs.size() < expected) {
        CommandRun missing;
        return NotChecked(kind, missing, text_entry::kCheckNoAnswer);
    }
    CheckResult result;
    switch (kind) {
        case CheckKind::WlanService:
            result = JudgeWlanService(runs);
            break;
        case CheckKind::MobileHotspotService:
            result = JudgeNotDisabled(kind, runs[0], text_entry::kMobileServiceDisabled,
                                      FixKind::AllowMobileHotspotService);
            break;
        case CheckKind::SharingService:
            result = JudgeNotDisabled(kind, runs[0], text_entry::kSharingServiceDisabled,
                                      FixKind::EnableSharingService);
            break;
        case CheckKind::WifiRadio:
            result = JudgeRadio(runs[0]);
            break;
        case CheckKind::HostedNetworkMode:
            result = JudgeHostedMode(runs[0]);
            break;
        case CheckKind::SharingPolicy:
            result = JudgePolicy(runs[0]);
            break;
        case CheckKind::SharedPair:
            // Reached only when CheckCommands gave no line, since a run missing against the
            // expected count has already returned above. The label stands in for the command line
            // that was never built.
            if (runs.empty()) {
                // The script could not be written where it may run.
                CommandRun missing;
                missing.commandLine = "ics.vbs list";
                result = NotChecked(kind, missing, text_entry::kCheckNoAnswer);
            } else {
                result = JudgeSharedPair(runs[0], facts);
            }
            break;
        case CheckKind::MobileHotspotCapability:
            result = JudgeCapability(runs[0]);
            break;
        case CheckKind::RebootPersistence:
            result = JudgeRestart(runs[0]);
            break;
        case CheckKind::InternetConnection:
            result = JudgeInternet(facts);
            break;
        case CheckKind::HyperVSwitch:
            result = JudgeVirtualSwitch(facts);
            break;
        case CheckKind::ClientsWithoutAddress:
            // The empty list makes this a pass whatever the runs contain. A caller that has found
            // devices through DevicesWithoutAddress calls JudgeDevicesWithoutAddress with them
            // itself.
            result = JudgeDevicesWithoutAddress({}, runs, facts);
            break;
    }
    result.runs = runs;
    return result;
}

std::vector<std::string> DevicesWithoutAddress(const std::vector<CommandRun>& runs,
                                               const TroubleshootFacts& facts) {
    // Without a usable ARP table every joined device would seem to lack an address. An empty
    // result can therefore also mean that nothing could be told.
    if (runs.size() < 2 || !runs[0].started || runs[0].timedOut || !runs[1].started || runs[1].timedOut) {
        return {};
    }
    std::vector<std::string> joined;
    if (facts.mobileHotspot) {
        if (const auto reply = ParseMobileHotspotReply(runs[0].out, runs[0].exitCode)) {
            if (const auto clients = ReadClients(*reply)) {
                for (const auto& client : *clients) {
                    // Taken over as it is. The search below is an exact comparison with lower-case
                    // MACs separated by colons, so client.mac has to come in that form.
                    joined.push_back(client.mac);
                }
            }
        }
    } else {
        HotspotStatus status;
        for (const auto& client : ParseHostedNetworkStatus(runs[0].out, status).clients) {
            std::string mac = client.mac;
            // Lowers the hex digits, "AA:BB:0C" to "aa:bb:0c" for instance, to match what
            // MacsWithAddress returns.
            std::transform(mac.begin(), mac.end(), mac.begin(), [](char ch) {
                return ch >= 'A' && ch <= 'F' ? static_cast<char>(ch - 'A' + 'a') : ch;
            });
            joined.push_back(mac);
        }
    }
    // The closing dot ends the prefix at a whole number: without it, 192.168.1 would also match
    // 192.168.137.5.
    const auto addressed = MacsWithAddress(runs[1].out, ArpFilterPrefix(facts.scopeAddress) + ".");
    std::vector<std::string> without;
    for (const auto& mac : joined) {
        if (std::find(addressed.begin(), addressed.end(), mac) == addressed.end()) {
            without.push_back(mac);
        }
    }
    return without;
}

CheckResult JudgeDevicesWithoutAddress(const std::vector<std::string>& refusedMacs,
                                       const std::vector<CommandRun>& runs, const TroubleshootFacts& facts) {
    CheckResult result = Passed(CheckKind::ClientsWithoutAddress);
    if (!refusedMacs.empty()) {
        // Advice, not a problem, and without a fix, so FirstFixable never selects it. `first`
        // receives the MACs separated by commas, `second` the hotspot's connection.
        result = Result(CheckKind::ClientsWithoutAddress, CheckOutcome::Advice,
                        text_entry::kClientsWithoutAddress);
        for (const auto& mac : refusedMacs) {
            result.first += (result.first.empty() ? L"" : L", ") + Widen(mac);
        }
        result.second = facts.hotspotConnection;
    }
    result.runs = runs;
    return result;
}

// The commands are meant to run in the order given: a disabled service cannot be started, so its
// start type is set before `net start`. The blank after "start=" is part of sc's syntax and has to
// stay.
std::vector<std::string> FixCommands(FixKind fix) {
    switch (fix) {
        case FixKind::EnableWlanService:
            return {"sc config wlansvc start= auto", "net start wlansvc"};
        case FixKind::AllowMobileHotspotService:
            return {"sc config icssvc start= demand"};
        case FixKind::EnableSharingService:
            return {"sc config SharedAccess start= demand", "net start SharedAccess"};
        case FixKind::AllowHostedNetwork:
            return {"cmd /d /c netsh wlan set hostednetwork mode=allow"};
        case FixKind::KeepSharingOnRestart:
            // The /f switch overwrites an existing value without a prompt, which would otherwise
            // wait for an answer.
            return {
                "reg add \"HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\SharedAccess\" /v "
                "EnableRebootPersistConnection /t REG_DWORD /d 1 /f"};
        // Sharing a pair needs the connections' names, which this function does not receive. An
        // empty list for this fix therefore does not mean that there is nothing to do.
        case FixKind::ShareChosenPair:
        case FixKind::None:
            break;
    }
    return {};
}

TextId FixDoneText(FixKind fix) {
    switch (fix) {
        case FixKind::EnableWlanService:
            return text_entry::kFixedWlanService;
        case FixKind::AllowMobileHotspotService:
            return text_entry::kFixedMobileService;
        case FixKind::EnableSharingService:
            return text_entry::kFixedSharingService;
        case FixKind::AllowHostedNetwork:
            return text_entry::kFixedHostedMode;
        case FixKind::ShareChosenPair:
            return text_entry::kFixedSharedPair;
        // None ends at the same text as this fix, so ask for the text only after a real fix has
        // run.
        case FixKind::KeepSharingOnRestart:
        case FixKind::None:
            break;
    }
    return text_entry::kFixedRestartSharing;
}

// The switch has no default, so a compiler can warn when a new kind lacks a title. The last kind
// leaves through the final return, which gives every path a value.
TextId CheckTitle(CheckKind kind) {
    switch (kind) {
        case CheckKind::WlanService:
            return text_entry::kCheckWlanService;
        case CheckKind::MobileHotspotService:
            return text_entry::kCheckMobileService;
        case CheckKind::SharingService:
            return text_entry::kCheckSharingService;
        case CheckKind::WifiRadio:
            return text_entry::kCheckWifiRadio;
        case CheckKind::HostedNetworkMode:
            return text_entry::kCheckHostedMode;
        case CheckKind::SharingPolicy:
            return text_entry::kCheckSharingPolicy;
        case CheckKind::SharedPair:
            return text_entry::kCheckSharedPair;
        case CheckKind::MobileHotspotCapability:
            return text_entry::kCheckMobileCapability;
        case CheckKind::InternetConnection:
            return text_entry::kCheckInternetConnection;
        case CheckKind::HyperVSwitch:
            return text_entry::kCheckVirtualSwitch;
        case CheckKind::RebootPersistence:
            return text_entry::kCheckRestartSharing;
        case CheckKind::ClientsWithoutAddress:
            break;
    }
    return text_entry::kCheckClientAddresses;
}

TextId OutcomeText(CheckOutcome outcome) {
    switch (outcome) {
        case CheckOutcome::Running:
            return text_entry::kCheckRunning;
        case CheckOutcome::Passed:
            return text_entry::kCheckPassed;
        case CheckOutcome::Problem:
            return text_entry::kCheckProblem;
        case CheckOutcome::Advice:
            return text_entry::kCheckAdvice;
        case CheckOutcome::NotChecked:
            break;
    }
    return text_entry::kCheckNotChecked;
}

std::vector<TextId> FailuresToTroubleshoot() {
    std::vector<TextId> failures = {text_entry::kHotspotNotStarted,          text_entry::kHotspotNotCreated,
                                    text_entry::kHotspotFirstStartFailed,    text_entry::kHotspotNotStopped,
                                    text_entry::kWirelessServiceNotStarted,  text_entry::kNoWirelessAdapter,
                                    text_entry::kSharingFailedHotspotRunning};
    // Adds one entry for each refusal reason, trying the values from 0 up to the count. Values
    // that stand for no capability are skipped, and so is Enabled, which is no failure.
    for (int value = 0; value < kTetheringCapabilityCount; ++value) {
        const auto capability = TetheringCapabilityFromValue(value);
        if (capability && *capability != TetheringCapability::Enabled) {
            failures.push_back(CapabilityReasonEntry(*capability));
        }
    }
    return failures;
}

// Gives an index into `results`, or -1 when no problem has a fix. For a pass, a problem without a
// fix and a problem with one, the answer is 2.
int FirstFixable(const std::vector<CheckResult>& results) {
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i].outcome == CheckOutcome::Problem && results[i].fix != FixKind::None) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace skyvane
