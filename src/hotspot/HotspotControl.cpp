#include "hotspot/HotspotControl.h"

#include <memory>
#include <optional>
#include <vector>

#include <wx/log.h>

#include "core/hotspot/HotspotCommands.h"
#include "core/hotspot/HotspotSteps.h"
#include "core/hotspot/Validation.h"
#include "engine/ProcessLauncher.h"
#include "engine/QueueRunner.h"
#include "engine/Scheduler.h"
#include "hotspot/HotspotWay.h"
#include "platform/CodePage.h"
#include "sharing/InternetSourcePicker.h"
#include "state/Screen.h"

namespace skyvane {
namespace {

// The adapter is given a moment between the cache clearing and the start or stop.
constexpr int kStartStopPauseMs = PauseAfter(HotspotStep::Click);

}  // namespace

void ClearArpCache(ProcessLauncher& launcher, const std::wstring& connectionName,
                   const std::string& address) {
    std::string line =
        "netsh interface ip delete arpcache name=\"" + platform::ToSystemCodePage(connectionName) + "\"";
    if (!address.empty()) {
        line += " address=" + address;
    }
    const bool started = launcher.Launch(line, [](int, const std::string&, const std::string&) {});
    (void)started;  // a cache that stays is refilled by the devices' next packets anyway
}

void HotspotControl::InspectHotspot() {
    // "Checking" is not redrawn by a language switch: its entry is left as it was.
    screen_.ShowStatusText(screen_.Text(text_entry::kCheckingWireless), kStatusChecking);
    screen_.Presentation().statusKind = kStatusChecking;
    if (!mainQueue_.Enqueue(InspectionGroups())) {
        return;
    }
    mainQueue_.StartNext();
}

void HotspotControl::StartStopClicked() {
    const HotspotPresentation& state = screen_.Presentation();
    if (state.operationInProgress || pending_) {
        return;
    }
    if (state.hotspotState == kHotspotStarted) {
        if (!screen_.StartStopReads(text_entry::kStopWifi)) {
            return;
        }
        StopAfterPause();
    } else {
        if (!screen_.StartStopReads(text_entry::kStartWifi)) {
            return;
        }
        ClearHotspotArpCache();
        StartAfterPause();
    }
}

void HotspotControl::StartAfterPause() {
    pending_ = true;
    scheduler_.After(kStartStopPauseMs, [this] {
        pending_ = false;
        StartHotspot();
    });
}

void HotspotControl::StopAfterPause() {
    pending_ = true;
    scheduler_.After(kStartStopPauseMs, [this] {
        pending_ = false;
        StopHotspot();
        ClearHotspotArpCache();
    });
}

bool HotspotControl::StartHotspot() {
    if (screen_.State().ending) {
        return false;  // a click's start that waited out its pause while the program was told to end
    }
    HotspotView& view = screen_.View();
    HotspotPresentation& state = screen_.Presentation();
    HotspotWay& way = ways_.InUse();

    screen_.ShowStatusEntry(text_entry::kValidatingConfiguration, kStatusNormal);

    // Only the first failing check is shown; the name's message wins over the password's.
    const std::wstring name = view.HotspotName();
    const std::wstring password = view.HotspotPassword();
    const InputCheck message = way.ValidateInput(name, password);
    bool failed = message != kInputValid;
    if (failed) {
        screen_.ShowStatusText(screen_.Text(*message), kStatusError);
    }
    if (view.SourceSelection() < 0) {
        if (!failed) {
            screen_.ShowStatusEntry(text_entry::kChooseSource, kStatusError);
        }
        failed = true;
    }
    // The commands are built from the values just checked: typing during the sharing step below
    // changes nothing of this start.
    const std::wstring source = internetSource_.SelectedInternetSource();
    const std::vector<QueueEntry> groups =
        failed ? std::vector<QueueEntry>{} : way.StartGroups(name, password, source);
    if (groups.empty()) {
        view.RestoreWindow();
        return false;
    }

    // A stopped wireless service is started first, as the program's own start does; the start's
    // commands follow once it runs (together they would not fit in the queue).
    ProgramState& program = screen_.State();
    const bool serviceFirst = !ways_.MobileHotspotInUse() && program.wirelessServiceStopped;
    const std::vector<QueueEntry> first = serviceFirst ? ServiceStartGroups() : groups;
    if (!mainQueue_.Fits(first)) {
        // Taken whole or not at all (the first inspection may still hold the queue): nothing of
        // this start runs, and nothing is deleted or switched for it.
        wxLogTrace("queue", "start refused: the hotspot queue is busy");
        screen_.ShowStatusEntry(text_entry::kStartWhileBusy, kStatusError);
        view.RestoreWindow();
        return false;
    }

    way.PrepareStart(source);
    const std::vector<std::wstring> items = view.SourceItems();
    const int selected = view.SourceSelection();
    program.startSourceItem =
        selected >= 0 && selected < static_cast<int>(items.size()) ? items[selected] : std::wstring();

    view.EnableControl(Control::Ssid, false);
    view.EnableControl(Control::Password, false);
    view.EnableControl(Control::InternetSource, false);
    screen_.ShowStatusEntry(text_entry::kActivatingWifi, kStatusNormal);
    view.EnableControl(Control::RefreshSources, false);
    screen_.ShowStatusEntry(text_entry::kCreatingHotspot, kStatusNormal);

    screen_.Feed(LifecycleEvent::StartTaken);
    state.operationInProgress = true;
    view.EnableControl(Control::StartStop, false);
    if (serviceFirst) {
        program.startAfterService = groups;
        screen_.ShowStatusEntry(text_entry::kStartingWirelessService, kStatusNormal);
    }
    if (!mainQueue_.Enqueue(first)) {
        StartRefused();
        return true;
    }
    mainQueue_.StartNext();
    return true;
}

void HotspotControl::StartRefused() {
    // As if the create command had failed: nothing of the group runs, the inputs come back.
    wxLogTrace("queue", "start refused: the hotspot queue is full");
    HotspotPresentation& state = screen_.Presentation();
    screen_.EnableInputs();
    screen_.ShowStatusEntry(text_entry::kHotspotNotCreated, kStatusError);
    screen_.Feed(LifecycleEvent::StartRefused);
    state.operationInProgress = false;
}

void HotspotControl::StopHotspot() {
    if (screen_.State().ending) {
        return;  // the exit sends its own stop
    }
    HotspotPresentation& state = screen_.Presentation();
    if (!mainQueue_.Enqueue(ways_.InUse().StopGroups())) {
        // Nothing was queued: the hotspot runs on, and the button comes back at the next tick.
        wxLogTrace("queue", "stop refused: the hotspot queue is full");
        return;
    }
    state.hotspotRunning = false;
    screen_.Feed(LifecycleEvent::StopTaken);
    state.operationInProgress = true;
    screen_.View().EnableControl(Control::StartStop, false);
    mainQueue_.StartNext();
}

void HotspotControl::ClearHotspotArpCache() {
    ClearArpCache(launcher_, screen_.State().adapter.connectionName);
}

}  // namespace skyvane
