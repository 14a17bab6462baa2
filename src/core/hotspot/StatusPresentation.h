// What the window shows after a status parse, as data: the glue reads a few facts off the
// controls, asks these functions, and applies the answer. Text entries are numbers in the text
// table, so the glue renders them in the current language.
#pragma once

#include "core/hotspot/NetshParser.h"

namespace skyvane {

namespace text_entry {
inline constexpr int kStartWifi = 14;        // "Start Wi-Fi"
inline constexpr int kStopWifi = 15;         // "Stop Wi-Fi"
inline constexpr int kHotspotRunning = 56;   // "A hotspot is currently running on this computer"
inline constexpr int kNoHotspotActive = 72;  // "No Hotspot is active"
inline constexpr int kIsActive = 73;         // "<SSID> is active" (the SSID goes in front)
}  // namespace text_entry

// The window as the presentations find it.
struct WindowFacts {
    int statusTextEntry = 0;           // StatusTextEntry
    bool operationInProgress = false;  // OperationInProgress
    bool buttonReadsStart = false;     // the start/stop button's label equals text 14 exactly
    bool buttonReadsStop = false;      // ... equals text 15 exactly
    bool clientCountIsDash = false;    // the clients-count label reads "-"
    bool noHotspotLabelEmpty = true;   // the no-hotspot label's text is empty
};

// The started presentation. Always, first: active, HotspotState 1, HotspotRunning, RunningSsid :=
// the sighting's SSID. Then the steps below that are set, in this order.
struct StartedSteps {
    bool resetClientCount = false;     // count label "0", hide the no-hotspot label, show the count labels
    bool clearNoHotspotLabel = false;  // empty and hide the no-hotspot label, show the count labels
    bool showRunningMessage = false;   // ShowStatusInfo text 56; StatusTextEntry 56; StatusKind 1
    bool relabelStop = false;          // SetStartStopLabel text 15, disable that button, ShowLedGreen
};

// The stopped presentation, in this order: HotspotRunning false; enable the SSID and password
// fields and the internet-source choice; the step below when set; enable the refresh button;
// HotspotState -1; status line text 72 (StatusLineEntry 72); disable Details; not active.
// A stop is shown even while an operation is in progress.
struct StoppedSteps {
    bool relabelStart = false;  // SetStartStopLabel text 14, ShowLedRed
};

// A parse that arrives during a start or stop (from the clients refresh) leaves the status
// message and the button alone in the started case.
StartedSteps PlanStartedPresentation(const WindowFacts& facts);
StoppedSteps PlanStoppedPresentation(const WindowFacts& facts);

// After the last line: with a started hotspot the status line reads the SSID followed by text 73,
// Details is enabled and the lamp is green. After only stopped sightings the stopped presentation
// has already set text 72. Without any Status line (an error text) entry is 0: leave the status
// line, Details and the lamp as they are.
struct FinalStatusLine {
    int entry = 0;                // 73, 72 or 0
    bool detailsEnabled = false;  // with entry 73
    bool ledGreen = false;        // with entry 73
};
FinalStatusLine FinalStatusLineFor(const HostedNetworkReport& report);

}  // namespace skyvane
