/*
 * Derives the window's next changes from the facts and report passed in, touching no control
 * itself, so equal input gives equal steps.
 */
#include "core/hotspot/StatusPresentation.h"

namespace skyvane {

StartedSteps PlanStartedPresentation(const WindowFacts& facts) {
    StartedSteps steps;
    steps.resetClientCount = facts.clientCountIsDash;
    steps.clearNoHotspotLabel = !facts.noHotspotLabelEmpty;
    // A hotspot that runs without the sharing it was started with keeps saying so.
    steps.showRunningMessage = facts.statusTextEntry != text_entry::kHotspotRunning &&
                               facts.statusTextEntry != text_entry::kSharingFailedHotspotRunning &&
                               !facts.operationInProgress;
    // The step also disables the button, so a repeated parse that already finds the stop label
    // skips it.
    steps.relabelStop = !facts.buttonReadsStop && !facts.operationInProgress;
    return steps;
}

StoppedSteps PlanStoppedPresentation(const WindowFacts& facts) {
    StoppedSteps steps;
    steps.relabelStart = !facts.buttonReadsStart;
    return steps;
}

FinalStatusLine FinalStatusLineFor(const HostedNetworkReport& report) {
    FinalStatusLine line;
    // `report.started` stays set once a Status line read "Started", so a later stopped line still
    // ends in kIsActive.
    if (report.started) {
        line.entry = text_entry::kIsActive;
        line.detailsEnabled = true;
        line.ledGreen = true;
    } else if (!report.statusLines.empty()) {
        line.entry = text_entry::kNoHotspotActive;
    }
    return line;
}

}  // namespace skyvane
