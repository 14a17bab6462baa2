// A start of the hotspot step by step, in the order it runs, with the pause that follows each
// step; and the few other pauses of the hotspot's flows (a stop, the connection listings, the
// mobile hotspot's). This table is the one place both live: the start's queued commands are built
// from its rows, and every flow that pauses asks it for how long.
//
// The pauses give Windows' adapter, its status and its connection list time to settle before the
// next step reads or changes them. None blocks: each goes through the scheduler, and the guards
// keep a second flow out meanwhile.
#pragma once

#include "core/engine/OperationNames.h"

namespace skyvane {

enum class HotspotStep {
    // A start of the hosted network, in the order it runs.
    Click,                  // the button's click (also a stop's, a restart's): after the ARP cache is cleared
    Create,                 // set hostednetwork mode=allow ssid=... key=...
    FirstStart,             // the first start; when it succeeded, the two steps below run first
    ListingBeforeSharing,   //   the connections listed again: the hotspot's own connection is new
    SharingScript,          //   sharing switched on (or, before the start, off for another source)
    FirstStartFailed,       // the first start failed: the queue gives the adapter a moment,
    FirstStartFailedShown,  //   and so does its reaction before the queue goes on
    StopBetweenStarts,      // the adapter must be down before the second start
    SecondStart,            // the end of op::kCreateAndStart: sharing takes hold; then the running window
    Status,                 // show hostednetwork, after its output is read (also every refresh's)
    Security,               // show hostednetwork setting=security
    // The other flows' pauses.
    StopShown,              // the stop button's stop, before the stopped window
    ListingAtStartUp,       // the program's first listing
    ListingOnRefresh,       // the refresh button's listing
    ListingBeforeRestart,   // an automatic restart's listing, to find the source again
    MobileTransitionCheck,  // Windows' mobile hotspot still in transition: its status asked again
    MobileStopShown,        // the mobile hotspot's stop, before the stopped window
};

struct HotspotStepRow {
    HotspotStep step;
    // The queued command of a start's step and its line (nullptr: the create command, built from
    // the inputs); nullptr for a step that is not a queued command.
    const char* operation;
    const char* commandLine;
    // The group this command ends (its marker follows it), or nullptr.
    const char* endsGroup;
    int pauseMs;  // how long the flow waits after the step before the next one
};

// Every cmd line passes /d: without it cmd first runs the AutoRun commands kept under HKCU, which
// any unelevated program of the user can set, with our elevation.
inline constexpr const char* kStartHostedNetwork = "cmd /d /c netsh wlan start hostednetwork";
inline constexpr const char* kStopHostedNetwork = "cmd /d /c netsh wlan stop hostednetwork";
inline constexpr const char* kShowHostedNetwork = "cmd /d /c netsh wlan show hostednetwork";
inline constexpr const char* kShowHostedNetworkSecurity = "netsh wlan show hostednetwork setting=security";

// Starting twice is deliberate: sharing can only be switched on once the hosted network's adapter
// is up (after the first start), and takes hold at the restart.
inline constexpr HotspotStepRow kHotspotSteps[] = {
    {HotspotStep::Click, nullptr, nullptr, nullptr, 500},
    {HotspotStep::Create, op::kCreate, nullptr, nullptr, 0},
    {HotspotStep::FirstStart, op::kFirstStart, kStartHostedNetwork, nullptr, 0},
    {HotspotStep::ListingBeforeSharing, nullptr, nullptr, nullptr, 400},
    {HotspotStep::SharingScript, nullptr, nullptr, nullptr, 500},
    {HotspotStep::FirstStartFailed, nullptr, nullptr, nullptr, 400},
    {HotspotStep::FirstStartFailedShown, nullptr, nullptr, nullptr, 500},
    {HotspotStep::StopBetweenStarts, op::kStopBetweenStarts, kStopHostedNetwork, nullptr, 1000},
    {HotspotStep::SecondStart, op::kSecondStart, kStartHostedNetwork, op::kCreateAndStart, 250},
    {HotspotStep::Status, op::kStatus, kShowHostedNetwork, op::kStatus, 900},
    {HotspotStep::Security, op::kSecurity, kShowHostedNetworkSecurity, op::kSecurity, 0},
    {HotspotStep::StopShown, nullptr, nullptr, nullptr, 200},
    {HotspotStep::ListingAtStartUp, nullptr, nullptr, nullptr, 50},
    {HotspotStep::ListingOnRefresh, nullptr, nullptr, nullptr, 250},
    {HotspotStep::ListingBeforeRestart, nullptr, nullptr, nullptr, 50},
    {HotspotStep::MobileTransitionCheck, nullptr, nullptr, nullptr, 1000},
    {HotspotStep::MobileStopShown, nullptr, nullptr, nullptr, 200},
};

constexpr int PauseAfter(HotspotStep step) {
    for (const HotspotStepRow& row : kHotspotSteps) {
        if (row.step == step) {
            return row.pauseMs;
        }
    }
    return 0;
}

}  // namespace skyvane
