// What the window shows after a status parse, as data: the glue reads a few facts off the
// controls, asks these functions, and applies the answer. Texts are named by their entries of the
// text table, so the glue renders them in the current language.
#pragma once

#include <optional>

#include "core/hotspot/NetshParser.h"
#include "core/text/TextEntries.h"

namespace skyvane {

// The window as the presentations find it.
struct WindowFacts {
    std::optional<TextId> statusTextEntry;  // StatusTextEntry
    bool operationInProgress = false;       // OperationInProgress
    bool buttonReadsStart = false;          // the start/stop button's label is kStartWifi
    bool buttonReadsStop = false;           // ... is kStopWifi
    bool clientCountIsDash = false;         // the clients-count label reads "-"
    bool noHotspotLabelEmpty = true;        // the no-hotspot label's text is empty
};

// The started presentation. Always, first: active, HotspotState 1, HotspotRunning, RunningSsid :=
// the sighting's SSID. Then the steps below that are set, in this order.
struct StartedSteps {
    bool resetClientCount = false;     // count label "0", hide the no-hotspot label, show the count labels
    bool clearNoHotspotLabel = false;  // empty and hide the no-hotspot label, show the count labels
    bool showRunningMessage = false;   // ShowStatusInfo kHotspotRunning, recorded; StatusKind 1
    bool relabelStop = false;          // SetStartStopLabel kStopWifi, disable that button, ShowLedGreen
};

// The stopped presentation, in this order: HotspotRunning false; enable the SSID and password
// fields and the internet-source choice; the step below when set; enable the refresh button;
// HotspotState -1; status line kNoHotspotActive (recorded); disable Details; not active.
// A stop is shown even while an operation is in progress.
struct StoppedSteps {
    bool relabelStart = false;  // SetStartStopLabel kStartWifi, ShowLedRed
};

// A parse that arrives during a start or stop (from the clients refresh) leaves the status
// message and the button alone in the started case.
StartedSteps PlanStartedPresentation(const WindowFacts& facts);
StoppedSteps PlanStoppedPresentation(const WindowFacts& facts);

// After the last line: with a started hotspot the status line reads the SSID followed by
// kIsActive, Details is enabled and the lamp is green. After only stopped sightings the stopped
// presentation has already set kNoHotspotActive. Without any Status line (an error text) there is
// no entry: leave the status line, Details and the lamp as they are.
struct FinalStatusLine {
    std::optional<TextId> entry;  // kIsActive, kNoHotspotActive or none
    bool detailsEnabled = false;  // with kIsActive
    bool ledGreen = false;        // with kIsActive
};
FinalStatusLine FinalStatusLineFor(const HostedNetworkReport& report);

}  // namespace skyvane
