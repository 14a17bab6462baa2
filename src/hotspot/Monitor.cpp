#include "hotspot/Monitor.h"

#include "clients/ClientsPage.h"
#include "core/hotspot/HotspotSteps.h"
#include "engine/QueueRunner.h"
#include "engine/Scripts.h"
#include "hotspot/HotspotControl.h"
#include "platform/PowerEvents.h"
#include "sharing/InternetSourcePicker.h"
#include "sharing/Sharing.h"
#include "state/Screen.h"

namespace skyvane {

int Monitor::ElapsedSeconds() const {
    return screen_.State().elapsedSeconds;
}

void Monitor::MonitorTick() {
    screen_.State().elapsedSeconds = static_cast<int>(tickCount_);
    ++tickCount_;

    if (!platform::ToolkitReportsResume() && platform::SystemResumedSinceLastCall()) {
        OnPowerResume();
    }
    const HotspotView& view = screen_.View();
    // The join notice rides on the automatic refresh, so it keeps the refresh going by itself.
    if (screen_.State().options.autoRefreshClients || clients_.JoinNoticeOn()) {
        clients_.AutomaticRefresh(ElapsedSeconds(), view.WindowActive());
    }
    // The start-up actions wait for the first tick that finds the window shown.
    if (!firstTickSeen_ && view.WindowShown()) {
        firstTickSeen_ = true;
        if (firstTickAction_) {
            firstTickAction_();
        }
    }
    if (firstTickSeen_) {
        StartUpActions();
    }

    if (!UpkeepButtonAndLamp()) {
        return;
    }
    if (screen_.Presentation().hotspotState == kHotspotNone && screen_.State().options.autoRestart) {
        AutomaticRestart();
    }
}

void Monitor::StartUpActions() {
    Options& options = screen_.State().options;
    if (!options.autostartPending) {
        return;
    }
    if (screen_.Presentation().hotspotState != kHotspotNone) {
        options.autostartPending = false;  // one is running already: never a second start
        return;
    }
    const HotspotView& view = screen_.View();
    if (!view.OptionChecked(OptionBox::StartSavedHotspot) ||
        !view.OptionEnabled(OptionBox::StartSavedHotspot)) {
        options.autostartPending = false;
        return;
    }
    // The saved hotspot starts once the first inspection is through; until then (and for a
    // bounded time) the request waits, it is not dropped.
    const bool inspected =
        mainQueue_.IsDrained() && screen_.State().presentation.statusKind != kStatusChecking;
    if (!inspected || screen_.Presentation().operationInProgress || hotspot_.StartPending()) {
        if (--autostartTicksLeft_ <= 0) {
            options.autostartPending = false;
        }
        return;
    }
    options.autostartPending = false;
    if (!screen_.State().adapterApproved) {
        // The inspection refused the adapter and said why (a policy, no hosted network, no
        // rights): a start would only replace that reason with a bare failure.
        return;
    }
    hotspot_.StartHotspot();
}

bool Monitor::UpkeepButtonAndLamp() {
    const HotspotPresentation& state = screen_.Presentation();
    HotspotView& view = screen_.View();
    if (state.operationInProgress) {
        if (view.ControlEnabled(Control::StartStop)) {
            view.EnableControl(Control::StartStop, false);
        }
        return false;
    }
    if (!view.ControlEnabled(Control::StartStop) && screen_.State().adapterApproved) {
        view.EnableControl(Control::StartStop, true);
    }
    if (state.hotspotState == kHotspotStarted) {
        if (!screen_.StartStopReads(text_entry::kStopWifi)) {
            screen_.SetStartStopLabel(text_entry::kStopWifi);
        }
        screen_.ShowLedGreen();
    } else if (state.hotspotState == kHotspotNone) {
        if (!screen_.StartStopReads(text_entry::kStartWifi)) {
            screen_.SetStartStopLabel(text_entry::kStartWifi);
        }
        screen_.ShowLedRed();
    }
    return true;
}

void Monitor::AutomaticRestart() {
    // The connection script dispatches events while it runs; a restart from inside that wait
    // would start a second one. So would one while a click's start waits out its pause.
    // While a message box is open the user has not answered yet: no restart comes in behind it
    // (its failure would only bring the same box back after the OK).
    if (screen_.MessageBoxOpen()) {
        return;
    }
    if (restartCountdown_ < kRestartThreshold || scripts_.ScriptRunning() || hotspot_.StartPending()) {
        ++restartCountdown_;
        return;
    }
    restartCountdown_ = 0;
    if (screen_.Presentation().stoppedByUser) {
        return;
    }
    if (!ChooseRestartSource()) {
        return;
    }
    hotspot_.ClearHotspotArpCache();
    hotspot_.StartAfterPause();
}

bool Monitor::ChooseRestartSource() {
    HotspotView& view = screen_.View();
    // The restart starts with the source the user's start had, in either way: a sharing Windows
    // refused is tried again, and Windows' mobile hotspot shares the chosen connection again
    // rather than its default one.
    const std::wstring& chosen = screen_.State().startSourceItem;
    const std::vector<std::wstring> items = view.SourceItems();
    if (chosen.empty() || (!items.empty() && items.back() == chosen)) {
        // No sharing (the list's last entry), or nothing started by the user yet.
        internetSource_.Select(static_cast<int>(items.size()) - 1);
        return true;
    }
    internetSource_.Rediscover(PauseAfter(HotspotStep::ListingBeforeRestart));
    internetSource_.SelectByText(chosen);
    if (view.SourceSelection() < 0) {
        internetSource_.Select(0);
        return false;
    }
    return true;
}

void Monitor::OnPowerResume() {
    clients_.LoadClients();
    restartCountdown_ = kRestartCountdownStart;
}

}  // namespace skyvane
