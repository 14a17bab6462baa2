/*
 * Works out from a phase and an event the next phase, what HotspotState becomes and whether a
 * status read may redraw it. Nothing is stored here, so the caller keeps the returned phase and
 * passes it to the next call. An event that fits its phase returns at once; the others break out
 * to one shared answer.
 */
#include "core/hotspot/HotspotLifecycle.h"

namespace skyvane {

LifecycleStep StepLifecycle(LifecyclePhase phase, LifecycleEvent event) {
    using P = LifecyclePhase;
    using E = LifecycleEvent;
    const bool inTransition = phase == P::Starting || phase == P::Stopping;
    switch (event) {
        case E::StartTaken:
            // Only from rest: the click, tray and restart guards keep a second start out.
            if (phase == P::Idle) {
                return {P::Starting, kPresentCreating, false};
            }
            break;
        case E::StartRefused:
        case E::StartFailed:
            if (phase == P::Starting) {
                return {P::Idle, kPresentNone, true};
            }
            break;
        // Back in Idle, the status read that follows counts again: SeenStarted moves on to
        // Running, SeenStopped clears the picture.
        case E::StartGroupFailed:
            if (phase == P::Starting) {
                return {P::Idle, kPresentUnchanged, true};
            }
            break;
        case E::StartSucceeded:
            if (phase == P::Starting || phase == P::Idle) {
                return {P::Running, kPresentStarted, true};
            }
            break;
        case E::StopTaken:
            if (phase == P::Running || phase == P::Idle) {
                return {P::Stopping, kPresentUnchanged, false};
            }
            break;
        case E::StopEnded:
            // Starting is left out, so a late stop result cannot end a start that is under way.
            if (phase == P::Stopping || phase == P::Running || phase == P::Idle) {
                return {P::Idle, kPresentNone, true};
            }
            break;
        case E::StopFailed:
            if (phase == P::Stopping) {
                return {P::Running, kPresentStarted, true};
            }
            break;
        case E::SeenStarted:
            if (!inTransition) {
                return {P::Running, kPresentStarted, true};
            }
            break;
        case E::SeenStopped:
            if (!inTransition) {
                return {P::Idle, kPresentNone, true};
            }
            break;
    }
    // Not this phase's event: nothing changes, and a transition keeps the presentation.
    return {phase, kPresentUnchanged, !inTransition};
}

// Stopping counts too, because StopFailed can still lead back to Running.
bool MayBeUp(LifecyclePhase phase) {
    return phase != LifecyclePhase::Idle;
}

}  // namespace skyvane
