#include "hotspot/Monitor.h"

#include <wx/button.h>

#include "ui/HotspotFrame.h"

namespace skyvane {

void Monitor::MonitorTick() {
    elapsedSeconds_ = static_cast<int>(tickCount_);
    ++tickCount_;
    if (frame_.IsShown() && firstTick_) {
        // Start-up actions that wait for the window to be on screen come here.
    }
    firstTick_ = false;
    UpkeepButtonAndLamp();
}

bool Monitor::UpkeepButtonAndLamp() {
    const HotspotPresentation& state = frame_.Presentation();
    wxButton* button = frame_.Controls().startStop;
    if (state.operationInProgress) {
        if (button->IsEnabled()) {
            button->Disable();
        }
        return false;
    }
    if (!button->IsEnabled() && frame_.AdapterApproved()) {
        button->Enable();
    }
    if (state.hotspotState == kHotspotStarted) {
        if (button->GetLabel() != frame_.Text(15)) {
            frame_.Status().SetStartStopLabel(frame_.Text(15));
        }
        frame_.Status().ShowLedGreen();
    } else if (state.hotspotState == kHotspotNone) {
        if (button->GetLabel() != frame_.Text(14)) {
            frame_.Status().SetStartStopLabel(frame_.Text(14));
        }
        frame_.Status().ShowLedRed();
    }
    return true;
}

}  // namespace skyvane
