// How the hotspot is presented: the state values the features share.
#pragma once

#include "state/HotspotView.h"

namespace skyvane {

// Values of HotspotState.
enum HotspotStateValue : int { kHotspotNone = -1, kHotspotCreating = 0, kHotspotStarted = 1 };

// Values of LedState.
enum LedStateValue : int { kLedNone = 0, kLedRed = 1, kLedGreen = 2 };

// Entries of the status line: 72 "No Hotspot is active", 73 "<SSID> is active".
inline constexpr int kStatusLineIdle = 72;
inline constexpr int kStatusLineActive = 73;

// Entries of the start/stop button.
inline constexpr int kStartLabel = 14;  // "Start Wi-Fi"
inline constexpr int kStopLabel = 15;   // "Stop Wi-Fi"

struct HotspotPresentation {
    int hotspotState = kHotspotNone;
    bool hotspotRunning = false;
    bool operationInProgress = false;
    bool stoppedByUser = true;
    int ledState = kLedNone;
    int statusTextEntry = 0;
    int statusKind = kStatusNormal;
    int statusLineEntry = kStatusLineIdle;
    // The start/stop button's label as last set (entry 14 or 15; 0 before the first).
    int startStopEntry = 0;
};

}  // namespace skyvane
