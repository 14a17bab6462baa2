// The hotspot's lifecycle, for either way: one phase, changed only by the events below, and what
// each event may do to the window's picture of the hotspot.
//
//   Idle --StartTaken--> Starting --StartSucceeded--> Running --StopTaken--> Stopping --StopEnded--> Idle
//   Starting --StartFailed / StartGroupFailed / StartRefused--> Idle
//   Stopping --StopFailed--> Running
//   Idle --SeenStarted--> Running (started outside the program)    Running --SeenStopped--> Idle
//
// A status read in the middle of a start or a stop (the clients refresh runs its own) reports
// what netsh says at that moment, which may be the stop between the sequence's two starts: it
// never ends the transition. Only the transition's own results do.
#pragma once

namespace skyvane {

enum class LifecyclePhase {
    Idle,      // nothing started by us, or stopped
    Starting,  // a start's commands are under way: any of them may have started something
    Running,
    Stopping,  // the stop is under way
};

enum class LifecycleEvent {
    StartTaken,        // a start's commands were queued, whole
    StartRefused,      // a start was not taken (nothing of it runs)
    StartSucceeded,    // the start's sequence ended with the hotspot up
    StartFailed,       // a step of the start failed: nothing is up
    StartGroupFailed,  // the sequence failed after its first start: the status read behind it decides
    StopTaken,         // the stop was queued
    StopEnded,         // the stop's command ended (whatever its result)
    StopFailed,        // Windows refused the stop: the hotspot runs on
    SeenStarted,       // a status read found the hotspot started
    SeenStopped,       // a status read found it not started
};

// HotspotState as the window keeps it: -1 none, 0 being created, 1 started.
constexpr int kPresentNone = -1;
constexpr int kPresentCreating = 0;
constexpr int kPresentStarted = 1;
// The answer leaves HotspotState as it is.
constexpr int kPresentUnchanged = 2;

struct LifecycleStep {
    LifecyclePhase next = LifecyclePhase::Idle;
    // HotspotState from now on (kPresentUnchanged: as it was).
    int present = kPresentUnchanged;
    // A status read may redraw the started or stopped presentation; false while a transition
    // owns it (the read still renews what it may: clients, keys, the SSID).
    bool statusMayPresent = true;
};

LifecycleStep StepLifecycle(LifecyclePhase phase, LifecycleEvent event);

// Whether anything of ours may be up in this phase: what an end must stop.
bool MayBeUp(LifecyclePhase phase);

}  // namespace skyvane
