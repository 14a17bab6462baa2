// How the hotspot is presented: the state values the features share.
#pragma once

#include <optional>

#include "core/hotspot/HotspotLifecycle.h"
#include "core/text/TextEntries.h"
#include "state/HotspotView.h"

namespace skyvane {

// Values of HotspotState.
enum HotspotStateValue : int { kHotspotNone = -1, kHotspotCreating = 0, kHotspotStarted = 1 };

// Values of LedState.
enum LedStateValue : int { kLedNone = 0, kLedRed = 1, kLedGreen = 2 };

struct HotspotPresentation {
    // The one owner of where the hotspot stands; hotspotState is its picture, set only through
    // Screen::Feed.
    LifecyclePhase lifecycle = LifecyclePhase::Idle;
    int hotspotState = kHotspotNone;
    bool hotspotRunning = false;
    bool operationInProgress = false;
    bool stoppedByUser = true;
    int ledState = kLedNone;
    // The status-bar message as last recorded (none before the first).
    std::optional<TextId> statusTextEntry;
    int statusKind = kStatusNormal;
    // kNoHotspotActive, or kIsActive for the running SSID followed by that text.
    TextId statusLineEntry = text_entry::kNoHotspotActive;
    // The start/stop button's label as last set (kStartWifi or kStopWifi; none before the first).
    std::optional<TextId> startStopEntry;
};

}  // namespace skyvane
