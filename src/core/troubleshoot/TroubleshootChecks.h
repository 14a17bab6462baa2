// The troubleshooter's checks: which ones apply, the console commands each reads, how its
// answer is judged, and the fix it may offer with the commands that make it. Pure: the feature
// runs the commands and hands their results back here.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/sharing/ConnectionList.h"
#include "core/text/TextEntries.h"

namespace skyvane {

enum class CheckKind {
    WlanService,
    MobileHotspotService,
    SharingService,
    WifiRadio,
    HostedNetworkMode,
    SharingPolicy,
    SharedPair,
    MobileHotspotCapability,
    InternetConnection,
    HyperVSwitch,
    RebootPersistence,
    ClientsWithoutAddress,
};

enum class CheckOutcome { Running, Passed, Problem, Advice, NotChecked };

enum class FixKind {
    None,
    EnableWlanService,
    AllowMobileHotspotService,
    EnableSharingService,
    AllowHostedNetwork,
    KeepSharingOnRestart,
    // Shares the chosen connection with the hotspot's, through the program's own sharing (no
    // commands of its own here: see FixCommands).
    ShareChosenPair
};

// What the program knows that the checks need besides the commands' answers.
struct TroubleshootFacts {
    bool mobileHotspot = false;     // Windows' mobile hotspot is the way in use
    std::wstring chosenConnection;  // the internet connection chosen to share (empty: none)
    std::vector<ConnectionEntry> connections;
    std::wstring hotspotConnection;  // the hosted network's connection name
    std::string scopeAddress;        // what sharing gives the hotspot side, e.g. 192.168.137.1
    std::string capabilityCommand;   // the mobile hotspot's capability request
    std::string clientsCommand;      // the mobile hotspot's clients request
    std::string sharingScript;       // the sharing script's path (system code page), freshly written
    // The internet connection this program has shared with the hotspot (empty: none); the next
    // start moves sharing from it to the chosen one by itself.
    std::wstring ownSharedConnection;
};

// A command's end as the feature saw it.
struct CommandRun {
    std::string commandLine;
    int exitCode = -1;
    std::string out;  // system code page
    std::string err;
    bool started = true;    // false: it could not be started
    bool timedOut = false;  // it did not end within its time limit
};

struct CheckResult {
    CheckKind kind = CheckKind::WlanService;
    CheckOutcome outcome = CheckOutcome::Running;
    // The plain-words explanation of a problem or advice (unset when passed), with its %1 and %2.
    TextId explanation = text_entry::kCheckPassed;
    // %1 is this text when set (a reason the text table holds), else `first`.
    std::optional<TextId> firstEntry;
    std::wstring first;
    std::wstring second;
    FixKind fix = FixKind::None;
    std::vector<CommandRun> runs;  // what the check ran
};

// Time limits: a query, and a change (a service start can take Windows a while).
inline constexpr int kCheckCommandLimitMs = 10000;
inline constexpr int kFixCommandLimitMs = 30000;
// A device that has been associated this long without an address has been refused one.
inline constexpr int kAddressGraceMs = 30000;

// The checks that apply to the way in use, in the order they run (the services first: a
// disabled one explains most of what follows).
std::vector<CheckKind> ChecksFor(const TroubleshootFacts& facts);

// The commands a check reads, in order; empty for a check judged from the facts alone.
std::vector<std::string> CheckCommands(CheckKind kind, const TroubleshootFacts& facts);

// The check's result from its commands' runs (all of them, in CheckCommands' order).
// ClientsWithoutAddress is judged by JudgeDevicesWithoutAddress, since it needs the time.
CheckResult JudgeCheck(CheckKind kind, const std::vector<CommandRun>& runs, const TroubleshootFacts& facts);

// The devices a ClientsWithoutAddress check saw associated without an address (lower-case MACs).
std::vector<std::string> DevicesWithoutAddress(const std::vector<CommandRun>& runs,
                                               const TroubleshootFacts& facts);
// That check's result once the feature knows which of them are past their grace time.
CheckResult JudgeDevicesWithoutAddress(const std::vector<std::string>& refusedMacs,
                                       const std::vector<CommandRun>& runs, const TroubleshootFacts& facts);

// The commands of a fix, in order (each an elevated change; full paths come from the launcher).
// Empty for ShareChosenPair, which the program's sharing carries out as it does at a start.
std::vector<std::string> FixCommands(FixKind fix);
// What a fix that worked changed, in plain words.
TextId FixDoneText(FixKind fix);

TextId CheckTitle(CheckKind kind);
TextId OutcomeText(CheckOutcome outcome);

// The failures in the status bar that the checks look into (a start, a stop, the wireless
// service, the mobile hotspot refused): these end with the hint that a click finds out why. A
// message that begins with one of them counts too ("Hotspot couldn't be started: <reason>").
std::vector<TextId> FailuresToTroubleshoot();

// The first check with a fix, or -1.
int FirstFixable(const std::vector<CheckResult>& results);

}  // namespace skyvane
