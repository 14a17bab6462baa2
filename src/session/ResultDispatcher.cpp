#include "session/ResultDispatcher.h"

#include <optional>
#include <vector>

#include <wx/log.h>

#include "clients/ClientsPage.h"
#include "core/engine/OperationNames.h"
#include "core/hotspot/HotspotCommands.h"
#include "core/hotspot/HotspotSteps.h"
#include "core/hotspot/NetshParser.h"
#include "core/hotspot/StatusPresentation.h"
#include "core/sharing/ConnectionLinks.h"
#include "engine/QueueRunner.h"
#include "engine/Scheduler.h"
#include "hotspot/HotspotWay.h"
#include "platform/CodePage.h"
#include "platform/HostSystem.h"
#include "sharing/Sharing.h"
#include "state/Screen.h"

namespace skyvane {
namespace {

// netsh's words for any wlan command while WLAN AutoConfig is stopped.
constexpr const char* kServiceNotRunning = "The Wireless AutoConfig Service (wlansvc) is not running.";

// netsh's words when the hosted network's adapter cannot be used.
constexpr const char* kNotInCorrectState =
    "The group or resource is not in the correct state to perform the requested operation";

// The fixed pauses of the reactions (the adapter and the status need a moment to settle) are the
// steps' own, in core/hotspot/HotspotSteps.h.
constexpr int kAfterStatusMs = PauseAfter(HotspotStep::Status);
constexpr int kBeforeRunningMs = PauseAfter(HotspotStep::SecondStart);
constexpr int kAfterFirstStartFailedMs = PauseAfter(HotspotStep::FirstStartFailedShown);
constexpr int kBeforeStoppedMs = PauseAfter(HotspotStep::StopShown);

}  // namespace

void ResultDispatcher::DispatchResult(const std::string& operationId, const std::string& stdoutText,
                                      const std::string& stderrText, int exitCode, Done done) {
    wxLogTrace("queue", "result %s (exit %d)", operationId.c_str(), exitCode);
    if (DispatchMobileResult(operationId, stdoutText, exitCode, done)) {
        return;
    }
    if (operationId == op::kCreateAndStart) {
        if (stderrText.empty()) {
            scheduler_.After(kBeforeRunningMs, [this, done] {
                CreateAndStartEnded();
                done();
            });
            return;
        }
        CreateAndStartFailed();
    } else if (operationId == op::kStopBetweenStarts || operationId == op::kSecondStart) {
        // A failure inside the group after the first start drops the rest of the group with
        // its marker, so no op::kCreateAndStart reaction comes; without this the start would stay
        // "in progress" for good, its button disabled.
        CreateAndStartFailed();
    } else if (operationId == op::kCreate) {
        CreateFailed(stderrText, exitCode);
    } else if (operationId == op::kStop) {
        scheduler_.After(kBeforeStoppedMs, [this, done] {
            Stopped();
            done();
        });
        return;
    } else if (operationId == op::kLoadClients) {
        clients_.ClientsLoaded(stdoutText, stderrText, exitCode);
    } else if (operationId == op::kInterfaces) {
        if (stderrText.empty() && exitCode == 0) {
            SharedLinkRead(stdoutText);
        }
    } else if (operationId == op::kFirstStart) {
        FirstStartFailed(stdoutText, stderrText, exitCode);
        scheduler_.After(kAfterFirstStartFailedMs, done);
        return;
    } else if (operationId == op::kDrivers) {
        DriversInspected(stdoutText);
    } else if (operationId == op::kStatus) {
        if (OutputHasLine(stdoutText, kServiceNotRunning)) {
            ServiceFoundStopped();
        } else if (stderrText.empty()) {
            StatusRead(stdoutText);
            scheduler_.After(kAfterStatusMs, done);
            return;
        }
    } else if (operationId == op::kServiceStart) {
        ServiceStartEnded(stdoutText, stderrText, exitCode);
    } else if (operationId == op::kSecurity) {
        if (stderrText.empty()) {
            ParseSecuritySettings(stdoutText, screen_.State().lastStatus);
        }
    }
    done();
}

void ResultDispatcher::SharedLinkRead(const std::string& stdoutText) {
    ProgramState& state = screen_.State();
    const std::wstring& shared = sharing_.SharedConnectionName();
    if (state.presentation.lifecycle != LifecyclePhase::Running || !sharing_.SharingApplied() ||
        shared.empty()) {
        return;  // the hotspot stopped, or sharing went, while the table was being read
    }
    // A table without the connection claims nothing either way.
    const std::optional<bool> link = ConnectionHasLink(stdoutText, platform::ToSystemCodePage(shared));
    const std::wstring lost = link.has_value() && !*link ? shared : std::wstring();
    if (lost == state.sharedLinkLost) {
        return;
    }
    // Windows keeps the sharing set up meanwhile, and it carries on once the link is back.
    state.sharedLinkLost = lost;
    screen_.RenderStatusLine();
}

// Replaces only the "-" placeholder, so a client count already on show, say "3", is not reset to
// "0".
void ResultDispatcher::ShowRunningClientsLabels() {
    ClientsHeader& header = screen_.Header();
    if (header.count == L"-") {
        header.count = L"0";
        screen_.ShowClientsLabels();
    }
    if (!header.noHotspotText.empty()) {
        header.noHotspotText.clear();
        screen_.ShowClientsLabels();
    }
}

void ResultDispatcher::CreateAndStartFailed() {
    HotspotPresentation& state = screen_.Presentation();
    state.hotspotRunning = false;
    screen_.ShowStatusEntry(text_entry::kHotspotNotStarted, kStatusError);
    state.operationInProgress = false;
    screen_.ShowLedRed();
    // HotspotState is left to the status query queued behind the group.
    screen_.Feed(LifecycleEvent::StartGroupFailed);
}

void ResultDispatcher::CreateAndStartEnded() {
    HotspotPresentation& state = screen_.Presentation();
    if (ways_.InUse().UsesSharingScript() && sharing_.SharingRefused()) {
        // The hotspot is up, but its devices get no internet: a failure, said in red (and with
        // the troubleshooter's hint) where the box has gone once it is closed.
        screen_.ShowStatusEntry(text_entry::kSharingFailedHotspotRunning, kStatusError);
        screen_.ShowMessageBox(screen_.Text(text_entry::kSharingRefusedAdHoc),
                               screen_.Text(text_entry::kInformationCaption));
    } else {
        screen_.ShowStatusEntry(text_entry::kHotspotRunning, kStatusInfo);
    }
    state.hotspotRunning = true;
    screen_.State().runningSsid = screen_.State().lastStatus.ssid;
    screen_.Feed(LifecycleEvent::StartSucceeded);
    state.stoppedByUser = false;
    ShowRunningClientsLabels();
    state.operationInProgress = false;
    screen_.ShowLedGreen();
}

void ResultDispatcher::CreateFailed(const std::string& stderrText, int exitCode) {
    if (stderrText.empty() && exitCode == 0) {
        return;
    }
    HotspotPresentation& state = screen_.Presentation();
    screen_.EnableInputs();
    screen_.ShowStatusEntry(text_entry::kHotspotNotCreated, kStatusError);
    screen_.Feed(LifecycleEvent::StartFailed);
    state.operationInProgress = false;
}

void ResultDispatcher::FirstStartFailed(const std::string& stdoutText, const std::string& stderrText,
                                        int exitCode) {
    HotspotPresentation& state = screen_.Presentation();
    const bool adapterUnusable = OutputHasLine(stdoutText, kNotInCorrectState);
    if (!stderrText.empty() || exitCode != 0 || adapterUnusable) {
        screen_.EnableInputs();
        screen_.ShowStatusEntry(text_entry::kHotspotFirstStartFailed, kStatusError);
        state.hotspotRunning = false;
        screen_.Feed(LifecycleEvent::StartFailed);
        state.operationInProgress = false;
    }
    if (adapterUnusable) {
        screen_.ShowMessageBox(screen_.Text(text_entry::kResourceState),
                               screen_.Text(text_entry::kErrorCaption));
    }
}

void ResultDispatcher::Stopped() {
    HotspotPresentation& state = screen_.Presentation();
    state.hotspotRunning = false;
    screen_.EnableInputs();
    screen_.ShowStatusEntry(text_entry::kReadyToActivate, kStatusInfo);
    screen_.Feed(LifecycleEvent::StopEnded);
    state.stoppedByUser = true;
    screen_.ShowStatusLineIdle();
    screen_.View().EnableControl(Control::Details, false);
    state.operationInProgress = false;
    screen_.ShowLedRed();
}

void ResultDispatcher::DriversInspected(const std::string& stdoutText) {
    ProgramState& program = screen_.State();
    if (OutputHasLine(stdoutText, kServiceNotRunning)) {
        if (!program.serviceStartAllowed) {
            screen_.ShowStatusEntry(text_entry::kWirelessServiceNotStarted, kStatusError);
            return;
        }
        screen_.ShowStatusEntry(text_entry::kStartingWirelessService, kStatusNormal);
        program.serviceStartAllowed = false;
        // Start the service once, then look at everything again.
        mainQueue_.Clear();
        // The service's start runs in the drivers' group: its own failure drops that query too.
        std::vector<QueueEntry> groups = InspectionGroups();
        groups.insert(groups.begin(), {"cmd /d /c net start wlansvc", op::kServiceStart});
        const bool queued = mainQueue_.Enqueue(groups);
        (void)queued;  // the queue was emptied just before: these always fit
        return;
    }
    if (OutputHasLine(stdoutText, "There is no wireless interface on the system.")) {
        screen_.ShowStatusEntry(text_entry::kNoWirelessAdapter, kStatusError);
        mainQueue_.Clear();
        const bool queued = mainQueue_.Enqueue(
            {{"cmd /d /c net stop wlansvc", op::kServiceStop}, {op::kServiceStopGroup, kGroupMarkerId}});
        (void)queued;
        return;
    }
    program.driverInfoText = stdoutText;
    if (!OutputHasLineWithBoth(stdoutText, "Hosted network supported", "Yes")) {
        AskMobileHotspot();
        return;
    }
    if (!platform::IsProcessElevated()) {
        screen_.ShowStatusEntry(text_entry::kNeedsAdministrator, kStatusError);
        return;
    }
    ApproveAdapter(text_entry::kReadyToManage);
}

void ResultDispatcher::ApproveAdapter(TextId message) {
    screen_.ShowStatusEntry(message, kStatusInfo);
    EnableAdapterControls();
}

void ResultDispatcher::EnableAdapterControls() {
    screen_.State().adapterApproved = true;
    for (Control control : {Control::SsidLabel, Control::PasswordLabel, Control::SourceLabel,
                            Control::ClientsLabel, Control::Ssid, Control::Password, Control::InternetSource,
                            Control::ResetWifi, Control::RefreshSources, Control::ClientsGrid}) {
        screen_.View().EnableControl(control, true);
    }
}

void ResultDispatcher::StatusRead(const std::string& stdoutText) {
    screen_.State().wirelessServiceStopped = false;  // netsh answered: the service runs (again)
    ShowReport(ParseHostedNetworkStatus(stdoutText, screen_.State().lastStatus));
}

void ResultDispatcher::ServiceFoundStopped() {
    ProgramState& program = screen_.State();
    const bool news = !program.wirelessServiceStopped;
    program.wirelessServiceStopped = true;
    // Without the service no hosted network runs: as a read that found it not started.
    HostedNetworkReport report;
    report.statusLines.push_back({false, std::string()});
    ShowReport(report);
    const LifecyclePhase phase = screen_.Presentation().lifecycle;
    if (news && phase != LifecyclePhase::Starting && phase != LifecyclePhase::Stopping) {
        screen_.ShowStatusEntry(text_entry::kWirelessServiceStopped, kStatusError);
        screen_.ShowLedRed();
    }
}

void ResultDispatcher::ServiceStartEnded(const std::string& stdoutText, const std::string& stderrText,
                                         int exitCode) {
    ProgramState& program = screen_.State();
    HotspotPresentation& state = screen_.Presentation();
    const bool starting = state.lifecycle == LifecyclePhase::Starting;
    if (ServiceStartSucceeded(stdoutText, stderrText, exitCode)) {
        program.wirelessServiceStopped = false;
        if (starting && !program.startAfterService.empty()) {
            const std::vector<QueueEntry> groups = std::move(program.startAfterService);
            program.startAfterService.clear();
            screen_.ShowStatusEntry(text_entry::kCreatingHotspot, kStatusNormal);
            if (!mainQueue_.Enqueue(groups)) {
                // Something was queued meanwhile: the start is refused whole, as one the queue
                // could not take.
                screen_.EnableInputs();
                screen_.ShowStatusEntry(text_entry::kStartWhileBusy, kStatusError);
                screen_.Feed(LifecycleEvent::StartRefused);
                state.operationInProgress = false;
            }
        }
        return;
    }
    // Refused (the service disabled: "System error 1058"): one red message, the window usable,
    // and the next start tries again.
    program.wirelessServiceStopped = true;
    program.startAfterService.clear();
    screen_.ShowStatusEntry(text_entry::kWirelessServiceNotStarted, kStatusError);
    screen_.ShowLedRed();
    if (starting) {
        screen_.EnableInputs();
        state.hotspotRunning = false;
        screen_.Feed(LifecycleEvent::StartFailed);
        state.operationInProgress = false;
        return;
    }
    // The first inspection's start of the service: the drivers were never asked, so the window
    // is opened for a start to try the service again, where an administrator could run one.
    if (platform::IsProcessElevated() && !program.adapterApproved) {
        EnableAdapterControls();
    }
}

void ResultDispatcher::ShowReport(const HostedNetworkReport& report) {
    ProgramState& program = screen_.State();
    program.clientMacs = report.clients;
    HotspotPresentation& state = screen_.Presentation();
    ClientsHeader& header = screen_.Header();
    HotspotView& view = screen_.View();

    for (const StatusSighting& sighting : report.statusLines) {
        const WindowFacts facts{state.statusTextEntry,
                                state.operationInProgress,
                                screen_.StartStopReads(text_entry::kStartWifi),
                                screen_.StartStopReads(text_entry::kStopWifi),
                                header.count == L"-",
                                header.noHotspotText.empty()};
        // A start or a stop under way owns the presentation: what netsh says in its middle (the
        // stop between the sequence's two starts) must not end it.
        if (!screen_.Feed(sighting.started ? LifecycleEvent::SeenStarted : LifecycleEvent::SeenStopped)
                 .statusMayPresent) {
            if (sighting.started) {
                program.runningSsid = sighting.ssid;
            }
            continue;
        }
        if (sighting.started) {
            state.hotspotRunning = true;
            program.runningSsid = sighting.ssid;
            const StartedSteps steps = PlanStartedPresentation(facts);
            if (steps.resetClientCount) {
                header.count = L"0";
                screen_.ShowClientsLabels();
            }
            if (steps.clearNoHotspotLabel) {
                header.noHotspotText.clear();
                screen_.ShowClientsLabels();
            }
            if (steps.showRunningMessage) {
                screen_.ShowStatusEntry(text_entry::kHotspotRunning, kStatusInfo);
            }
            if (steps.relabelStop) {
                screen_.SetStartStopLabel(text_entry::kStopWifi);
                view.EnableControl(Control::StartStop, false);
                screen_.ShowLedGreen();
            }
        } else {
            state.hotspotRunning = false;
            screen_.EnableInputs();
            if (PlanStoppedPresentation(facts).relabelStart) {
                screen_.SetStartStopLabel(text_entry::kStartWifi);
                screen_.ShowLedRed();
            }
            screen_.ShowStatusLineIdle();
            view.EnableControl(Control::Details, false);
        }
    }

    const FinalStatusLine final = FinalStatusLineFor(report);
    if (final.entry == text_entry::kIsActive && state.lifecycle == LifecyclePhase::Running) {
        screen_.ShowStatusLineActive();
        view.EnableControl(Control::Details, true);
        screen_.ShowLedGreen();
    }
}

}  // namespace skyvane
