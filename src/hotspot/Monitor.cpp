#include "hotspot/Monitor.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>

#include "engine/Pause.h"
#include "platform/PowerEvents.h"
#include "ui/HotspotFrame.h"

namespace skyvane {

void Monitor::MonitorTick() {
    elapsedSeconds_ = static_cast<int>(tickCount_);
    ++tickCount_;

    if (!platform::ToolkitReportsResume() && platform::SystemResumedSinceLastCall()) {
        OnPowerResume();
    }
    if (frame_.Settings().autoRefreshClients) {
        frame_.Clients().AutomaticRefresh(elapsedSeconds_, frame_.IsActive());
    }
    if (firstTick_ && frame_.IsShown()) {
        StartUpActions();
    }
    firstTick_ = false;

    if (!UpkeepButtonAndLamp()) {
        return;
    }
    if (frame_.Presentation().hotspotState == kHotspotNone && frame_.Settings().autoRestart) {
        AutomaticRestart();
    }
}

void Monitor::StartUpActions() {
    Options& options = frame_.Settings();
    if (options.autostartPending && frame_.Presentation().hotspotState != kHotspotNone) {
        options.autostartPending = false;
    }
    // The saved hotspot starts only once the first inspection is through: the queue holds at
    // most its last entry. A start that cannot happen now does not happen later.
    const wxCheckBox* startSaved = frame_.Controls().startSavedHotspot;
    if (options.autostartPending && startSaved->IsChecked() && startSaved->IsEnabled() &&
        frame_.MainQueue().LastIndex() <= 0) {
        frame_.Hotspot().StartHotspot();
        options.autostartPending = false;
    }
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

void Monitor::AutomaticRestart() {
    // The connection script dispatches events while it runs; a restart from inside that wait
    // would start a second one.
    if (restartCountdown_ < kRestartThreshold || frame_.ScriptFiles().ScriptRunning()) {
        ++restartCountdown_;
        return;
    }
    restartCountdown_ = 0;
    if (frame_.Presentation().stoppedByUser) {
        return;
    }
    if (!ChooseRestartSource()) {
        return;
    }
    frame_.Hotspot().ClearHotspotArpCache();
    frame_.Pauses().Pause(500);
    frame_.Hotspot().StartHotspot();
}

bool Monitor::ChooseRestartSource() {
    const Sharing& sharing = frame_.SharingState();
    wxChoice* choice = frame_.Controls().internetSource;
    if (!sharing.SharingApplied() && sharing.SharedConnectionName().empty()) {
        choice->SetSelection(static_cast<int>(choice->GetCount()) - 1);
        return true;
    }
    frame_.InternetSource().Rediscover(50);
    frame_.InternetSource().SelectByText(sharing.SharedConnectionName());
    if (choice->GetSelection() == wxNOT_FOUND) {
        choice->SetSelection(0);
        return false;
    }
    return true;
}

void Monitor::OnPowerResume() {
    frame_.Clients().LoadClients();
    restartCountdown_ = kRestartCountdownStart;
}

}  // namespace skyvane
