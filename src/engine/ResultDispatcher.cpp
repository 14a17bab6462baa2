/*
 * Turns the end of a finished command into what the window shows and remembers. DispatchResult
 * picks a reaction by operation id, and the reactions work on state the frame owns, chiefly the
 * presentation flags, the last status and the controls, so each sees what earlier ones left. Until
 * DriversInspected has approved the adapter, EnableInputs does nothing. StatusRead brings the
 * display in line with what netsh itself reports. Several reactions pause, which blocks the GUI
 * thread and delays whatever the caller does next.
 */
#include "engine/ResultDispatcher.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/log.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "core/hotspot/HotspotCommands.h"
#include "core/hotspot/NetshParser.h"
#include "core/hotspot/StatusPresentation.h"
#include "engine/Pause.h"
#include "platform/HostSystem.h"
#include "ui/HotspotFrame.h"
#include "ui/Messages.h"

namespace skyvane {
namespace {

// netsh's words when the hosted network's adapter cannot be used.
constexpr const char* kNotInCorrectState =
    "The group or resource is not in the correct state to perform the requested operation";

}  // namespace

// Ids are compared exactly, so START_WIFI_1 and START_WIFI_2 lead to different reactions. An id
// without a branch, such as WLAN_SVC_START, is traced and otherwise ignored.
void ResultDispatcher::DispatchResult(const std::string& operationId, const std::string& stdoutText,
                                      const std::string& stderrText, int exitCode) {
    wxLogTrace("queue", "result %s (exit %d)", operationId.c_str(), exitCode);
    if (operationId == "CREATE_AND_START") {
        if (stderrText.empty()) {
            CreateAndStartEnded();
        } else {
            CreateAndStartFailed();
        }
    } else if (operationId == "STOP_WIFI" || operationId == "START_WIFI_2") {
        // A failure inside the group after the first start drops the rest of the group with
        // its marker, so no CREATE_AND_START reaction comes; without this the start would stay
        // "in progress" for good, its button disabled.
        CreateAndStartFailed();
    } else if (operationId == "CREATE_WIFI") {
        CreateFailed(stderrText, exitCode);
    } else if (operationId == "STOP_WIFI_BUTTON") {
        Stopped();
    } else if (operationId == "LOAD_CLIENTS") {
        frame_.Clients().ClientsLoaded(stdoutText, stderrText, exitCode);
    } else if (operationId == "START_WIFI_1") {
        FirstStartFailed(stdoutText, stderrText, exitCode);
    } else if (operationId == "WLAN_INFO") {
        DriversInspected(stdoutText);
    } else if (operationId == "WLAN_STATUS") {
        // A status query that wrote to standard error changes nothing: the window keeps the
        // previous status, and the pause is skipped too.
        if (stderrText.empty()) {
            StatusRead(stdoutText);
            frame_.Pauses().Pause(900);
        }
    } else if (operationId == "WLAN_SECURITY") {
        if (stderrText.empty()) {
            ParseSecuritySettings(stdoutText, frame_.LastStatus());
        }
    }
}

void ResultDispatcher::EnableInputs() {
    // Failure and stop paths call this without knowing whether the adapter was approved; the check
    // keeps them from unlocking fields that DriversInspected never released.
    if (!frame_.AdapterApproved()) {
        return;
    }
    MainControls& c = frame_.Controls();
    c.ssid->Enable();
    c.password->Enable();
    c.internetSource->Enable();
    c.refreshSources->Enable();
}

void ResultDispatcher::ShowRunningClientsLabels() {
    MainControls& c = frame_.Controls();
    // "-" is the count shown while no hotspot runs. Replacing it only then keeps a real count, say
    // "3", from being reset to 0 when the labels are refreshed during a run.
    if (c.clientCount->GetLabel() == "-") {
        c.clientCount->SetLabel("0");
        frame_.ShowClientsLabels();
    }
    if (!c.noHotspot->GetLabel().empty()) {
        c.noHotspot->SetLabel("");
        frame_.ShowClientsLabels();
    }
}

// Ends a start that broke off part way. The input fields are not enabled here; StatusRead does
// that once a status query reports the network as stopped.
void ResultDispatcher::CreateAndStartFailed() {
    HotspotPresentation& state = frame_.Presentation();
    state.hotspotRunning = false;
    frame_.ShowStatusEntry(62, kStatusError);
    state.operationInProgress = false;
    frame_.Status().ShowLedRed();
    // HotspotState is left to the status query queued behind the group.
}

void ResultDispatcher::CreateAndStartEnded() {
    HotspotPresentation& state = frame_.Presentation();
    StatusDisplay& status = frame_.Status();
    frame_.Pauses().Pause(250);
    const Sharing& sharing = frame_.SharingState();
    // Sharing was wanted but no connection is shared. The user is told, yet the start still counts
    // as successful and the steps below run as usual.
    if (sharing.ApplySharingNeeded() && sharing.SharedConnectionName().empty()) {
        frame_.Messages().ShowMessage(frame_.Text(113), frame_.Text(61));
    }
    frame_.ShowStatusEntry(56, kStatusInfo);
    state.hotspotRunning = true;
    // The name comes from the last parsed status, since this reaction gets no output of its own to
    // read; StatusRead later replaces it with the name netsh reports.
    frame_.RunningSsid() = frame_.LastStatus().ssid;
    state.hotspotState = kHotspotStarted;
    state.stoppedByUser = false;
    ShowRunningClientsLabels();
    state.operationInProgress = false;
    status.ShowLedGreen();
}

void ResultDispatcher::CreateFailed(const std::string& stderrText, int exitCode) {
    // Despite the name, this is also reached with a clean result. Empty error text and exit code 0
    // leave the state alone, so an operation in progress stays marked as such.
    if (stderrText.empty() && exitCode == 0) {
        return;
    }
    HotspotPresentation& state = frame_.Presentation();
    EnableInputs();
    frame_.ShowStatusEntry(63, kStatusError);
    state.hotspotState = kHotspotNone;
    state.operationInProgress = false;
}

void ResultDispatcher::FirstStartFailed(const std::string& stdoutText, const std::string& stderrText,
                                        int exitCode) {
    HotspotPresentation& state = frame_.Presentation();
    // netsh can print this sentence on standard output, so it is looked for there and counts as a
    // failure even with exit code 0 and empty error text.
    const bool adapterUnusable = OutputHasLine(stdoutText, kNotInCorrectState);
    if (!stderrText.empty() || exitCode != 0 || adapterUnusable) {
        EnableInputs();
        frame_.ShowStatusEntry(64, kStatusError);
        state.hotspotRunning = false;
        state.hotspotState = kHotspotNone;
        state.operationInProgress = false;
    }
    if (adapterUnusable) {
        frame_.Messages().ShowMessage(frame_.Text(104), frame_.Text(90));
    }
    // Runs on both paths, after a failure as well as when nothing was wrong.
    frame_.Pauses().Pause(500);
}

void ResultDispatcher::Stopped() {
    HotspotPresentation& state = frame_.Presentation();
    MainControls& c = frame_.Controls();
    frame_.Pauses().Pause(200);
    state.hotspotRunning = false;
    EnableInputs();
    frame_.ShowStatusEntry(59, kStatusInfo);
    state.hotspotState = kHotspotNone;
    // Tells a stop asked for by the user from one that StatusRead merely finds;
    // CreateAndStartEnded clears it again.
    state.stoppedByUser = true;
    c.statusLine->SetLabel(frame_.Text(kStatusLineIdle));
    state.statusLineEntry = kStatusLineIdle;
    c.detailsButton->Disable();
    state.operationInProgress = false;
    frame_.Status().ShowLedRed();
}

// Checks run from the most basic obstacle to the least: service stopped, no wireless interface, no
// hosted network support, not elevated. The first that applies shows its message and returns, so
// the adapter is approved only when none does.
void ResultDispatcher::DriversInspected(const std::string& stdoutText) {
    QueueRunner& queue = frame_.MainQueue();
    if (OutputHasLine(stdoutText, "The Wireless AutoConfig Service (wlansvc) is not running.")) {
        if (!frame_.ServiceStartAllowed()) {
            frame_.ShowStatusEntry(103, kStatusError);
            return;
        }
        frame_.ShowStatusEntry(101, kStatusNormal);
        // Cleared before the new round is queued: if the second WLAN_INFO still finds the service
        // stopped, it ends with entry 103 instead of starting the service again and again.
        frame_.ServiceStartAllowed() = false;
        // Start the service once, then look at everything again.
        queue.Clear();
        // Each marker names the id its group reports under, so the service start and the driver
        // query together come back as one WLAN_INFO. These entries are only queued here, not
        // started.
        queue.Enqueue({
            {"cmd /c net start wlansvc", "WLAN_SVC_START"},
            {"cmd /c netsh wlan show drivers", "WLAN_INFO"},
            {"WLAN_INFO", kGroupMarkerId},
            {kShowHostedNetwork, "WLAN_STATUS"},
            {"WLAN_STATUS", kGroupMarkerId},
            {kShowHostedNetworkSecurity, "WLAN_SECURITY"},
            {"WLAN_SECURITY", kGroupMarkerId},
        });
        return;
    }
    if (OutputHasLine(stdoutText, "There is no wireless interface on the system.")) {
        frame_.ShowStatusEntry(102, kStatusError);
        // Whatever was still waiting is dropped, so the service stop is the next entry in line.
        queue.Clear();
        queue.Enqueue({{"cmd /c net stop wlansvc", "WLAN_SVC_STOP"}, {"WLAN_SVC_STOP_F", kGroupMarkerId}});
        return;
    }
    // Stored before the support and elevation checks, so the driver details are available even
    // when one of those turns the adapter down.
    frame_.DriverInfoText() = stdoutText;
    if (!OutputHasLineWithBoth(stdoutText, "Hosted network supported", "Yes")) {
        frame_.ShowStatusEntry(42, kStatusError);
        return;
    }
    if (!platform::IsProcessElevated()) {
        frame_.ShowStatusEntry(69, kStatusError);
        return;
    }
    frame_.ShowStatusEntry(41, kStatusInfo);
    frame_.AdapterApproved() = true;
    MainControls& c = frame_.Controls();
    // The casts give the list a single element type; a braced list of different control pointers
    // could not be deduced in a range-for.
    for (wxWindow* control : {static_cast<wxWindow*>(c.ssidLabel), static_cast<wxWindow*>(c.passwordLabel),
                              static_cast<wxWindow*>(c.sourceLabel), static_cast<wxWindow*>(c.clientsLabel),
                              static_cast<wxWindow*>(c.ssid), static_cast<wxWindow*>(c.password),
                              static_cast<wxWindow*>(c.internetSource), static_cast<wxWindow*>(c.resetWifi),
                              static_cast<wxWindow*>(c.refreshSources), static_cast<wxWindow*>(c.clientsGrid)}) {
        control->Enable();
    }
}

// Replays the status lines of the report in order, so the last one decides the hotspot state, then
// settles the status line from the report as a whole.
void ResultDispatcher::StatusRead(const std::string& stdoutText) {
    HotspotStatus& lastStatus = frame_.LastStatus();
    const HostedNetworkReport report = ParseHostedNetworkStatus(stdoutText, lastStatus);
    frame_.ClientMacs() = report.clients;
    HotspotPresentation& state = frame_.Presentation();
    MainControls& c = frame_.Controls();
    StatusDisplay& status = frame_.Status();

    for (const StatusSighting& sighting : report.statusLines) {
        // Built afresh for each line because the previous one may have changed the labels. If the
        // first started line turns the count from "-" to "0", a second one no longer sees "-".
        const WindowFacts facts{state.statusTextEntry,
                                state.operationInProgress,
                                c.startStop->GetLabel() == frame_.Text(14),
                                c.startStop->GetLabel() == frame_.Text(15),
                                c.clientCount->GetLabel() == "-",
                                c.noHotspot->GetLabel().empty()};
        if (sighting.started) {
            state.hotspotState = kHotspotStarted;
            state.hotspotRunning = true;
            frame_.RunningSsid() = sighting.ssid;
            const StartedSteps steps = PlanStartedPresentation(facts);
            if (steps.resetClientCount) {
                c.clientCount->SetLabel("0");
                frame_.ShowClientsLabels();
            }
            if (steps.clearNoHotspotLabel) {
                c.noHotspot->SetLabel("");
                frame_.ShowClientsLabels();
            }
            if (steps.showRunningMessage) {
                frame_.ShowStatusEntry(56, kStatusInfo);
            }
            if (steps.relabelStop) {
                status.SetStartStopLabel(frame_.Text(15));
                c.startStop->Disable();
                status.ShowLedGreen();
            }
        } else {
            state.hotspotRunning = false;
            EnableInputs();
            // Only the button label and the LED depend on the plan; the state and the status line
            // are reset for every stopped line.
            if (PlanStoppedPresentation(facts).relabelStart) {
                status.SetStartStopLabel(frame_.Text(14));
                status.ShowLedRed();
            }
            state.hotspotState = kHotspotNone;
            c.statusLine->SetLabel(frame_.Text(kStatusLineIdle));
            state.statusLineEntry = kStatusLineIdle;
            c.detailsButton->Disable();
        }
    }

    const FinalStatusLine final = FinalStatusLineFor(report);
    // Any other result leaves the status line as the loop left it. Coming after the loop, this can
    // turn an idle line back to active and re-enable the details button.
    if (final.entry == kStatusLineActive) {
        c.statusLine->SetLabel(wxString(lastStatus.ssid) + frame_.Text(kStatusLineActive));
        state.statusLineEntry = kStatusLineActive;
        c.detailsButton->Enable();
        status.ShowLedGreen();
    }
}

}  // namespace skyvane
