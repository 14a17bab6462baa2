// The reactions to the mobile hotspot's answers. They end in the same presentations as the
// hosted network's: a start is believed only once a status says On.
#include <wx/log.h>

#include "clients/ClientsPage.h"
#include "core/engine/OperationNames.h"
#include "core/hotspot/HotspotSteps.h"
#include "core/hotspot/MobileHotspotReply.h"
#include "core/hotspot/MobileHotspotTexts.h"
#include "core/hotspot/MobileQueueGroups.h"
#include "core/text/Utf8.h"
#include "engine/QueueRunner.h"
#include "engine/Scheduler.h"
#include "hotspot/HotspotWay.h"
#include "platform/CodePage.h"
#include "platform/HostSystem.h"
#include "session/ResultDispatcher.h"
#include "sharing/InternetSourcePicker.h"
#include "state/Screen.h"

namespace skyvane {
namespace {

// A start's status is asked again while Windows still reports the hotspot in transition.
constexpr int kTransitionCheckMs = PauseAfter(HotspotStep::MobileTransitionCheck);
constexpr int kTransitionChecks = 10;
constexpr int kBeforeStoppedMs = PauseAfter(HotspotStep::MobileStopShown);

// The answer as a reply: a command that never reached the helper, or a helper that did not
// answer, is an unreachable mobile hotspot; anything unreadable is an unreadable answer.
MobileHotspotReply ReadReply(const std::string& stdoutText, int exitCode) {
    if (stdoutText.empty() && exitCode != 0 && exitCode != 1) {
        return MobileHotspotFailure(MobileHotspotError::HelperUnavailable);
    }
    std::optional<MobileHotspotReply> reply = ParseMobileHotspotReply(stdoutText, exitCode);
    return reply ? std::move(*reply) : MobileHotspotFailure(MobileHotspotError::BadReply);
}

std::string ToCodePage(const std::string& utf8) {
    const std::optional<std::wstring> wide = DecodeUtf8(utf8);
    return wide ? platform::ToSystemCodePage(*wide) : std::string();
}

// What a status tells, in the fields the hosted network's status fills.
void RememberStatus(const MobileHotspotStatus& status, HotspotStatus& last) {
    last.ssid = ToCodePage(status.ssidUtf8);
    last.userKey = ToCodePage(status.passphraseUtf8);
    last.maxClients = std::to_string(status.maxClients);
    last.clientCount = std::to_string(status.clients);
    last.band = status.band ? std::string(TetheringWiFiBandName(*status.band)) : std::string();
    last.started = status.state == TetheringOperationalState::On;
}

}  // namespace

bool ResultDispatcher::DispatchMobileResult(const std::string& operationId, const std::string& stdoutText,
                                            int exitCode, const Done& done) {
    if (!mobile_op::IsMobileOperation(operationId)) {
        return false;
    }
    const MobileHotspotReply reply = ReadReply(stdoutText, exitCode);
    if (!reply.ok) {
        wxLogTrace("queue", "mobile hotspot: %s failed (%s)", operationId.c_str(),
                   std::string(MobileHotspotErrorName(reply.error)).c_str());
    }
    if (operationId == mobile_op::kCapability) {
        MobileCapabilityRead(reply);
    } else if (operationId == mobile_op::kCreateAndStart) {
        mobileStartAwaitingStatus_ = true;
    } else if (operationId == mobile_op::kConfigure) {
        MobileStartFailed(text_entry::kHotspotNotCreated, reply);
    } else if (operationId == mobile_op::kStart) {
        MobileStartFailed(text_entry::kHotspotNotStarted, reply);
    } else if (operationId == mobile_op::kStartStatus) {
        MobileStartStatusRead(reply, done);
        return true;
    } else if (operationId == mobile_op::kStatus) {
        MobileStatusRead(reply);
    } else if (operationId == mobile_op::kClients) {
        MobileClientsRead(reply);
    } else if (operationId == mobile_op::kStop) {
        MobileStopFailed(reply);
    } else if (operationId == mobile_op::kStopButton) {
        scheduler_.After(kBeforeStoppedMs, [this, done] {
            Stopped();
            done();
        });
        return true;
    }
    done();
    return true;
}

void ResultDispatcher::AskMobileHotspot() {
    // Where the driver has no hosted network, Windows' mobile hotspot may take its place: the
    // hosted network's own queries have nothing to tell.
    mainQueue_.Clear();
    const bool queued = mainQueue_.Enqueue(ways_.MobileHotspot().CapabilityGroups(std::wstring()));
    (void)queued;  // the queue was emptied just before
}

void ResultDispatcher::MobileCapabilityRead(const MobileHotspotReply& reply) {
    const std::optional<MobileHotspotCapability> capability = reply.ok ? ReadCapability(reply) : std::nullopt;
    if (!capability || capability->capability != TetheringCapability::Enabled) {
        TextId reason =
            capability ? CapabilityReasonEntry(capability->capability) : FailureReasonEntry(reply);
        // Windows' mobile hotspot came with Windows 10: before it, its absence is no news, and
        // what the user needs to hear is what the driver said.
        if (reason == text_entry::kMobileHotspotUnreachable && platform::QueryOsVersion().major < 10) {
            reason = text_entry::kNoHostedNetworkSupport;
        }
        screen_.ShowStatusEntry(reason, kStatusError);
        return;
    }
    ways_.UseMobileHotspot();
    // Its "without internet" is the internet connection: the choice says so.
    internetSource_.ShowAlwaysShared(true);
    screen_.State().mobileBands = capability->bands;
    ways_.MobileHotspot().SetSupportedBands(capability->bands);
    screen_.State().mobileSecurities = capability->securities;
    ways_.MobileHotspot().SetSupportedSecurities(capability->securities);
    ApproveAdapter(text_entry::kMobileHotspotReady);
    // A mobile hotspot may be on already (from Windows' settings, or a run before).
    const bool queued = mainQueue_.Enqueue(ways_.InUse().RefreshGroups());
    (void)queued;
}

std::wstring ResultDispatcher::FailureText(TextId what, const MobileHotspotReply& reply) const {
    return screen_.Text(what) + L": " + screen_.Text(FailureReasonEntry(reply));
}

void ResultDispatcher::MobileStartFailed(TextId what, const MobileHotspotReply& reply) {
    HotspotPresentation& state = screen_.Presentation();
    screen_.EnableInputs();
    screen_.ShowStatusText(FailureText(what, reply), kStatusError);
    state.hotspotRunning = false;
    screen_.Feed(LifecycleEvent::StartFailed);
    state.operationInProgress = false;
    screen_.ShowLedRed();
}

void ResultDispatcher::MobileStartStatusRead(const MobileHotspotReply& reply, const Done& done) {
    HotspotPresentation& state = screen_.Presentation();
    if (!mobileStartAwaitingStatus_) {
        // The start failed before it reached Windows: this status only shows how things are.
        MobileStatusRead(reply);
        done();
        return;
    }
    const std::optional<MobileHotspotStatus> status = reply.ok ? ReadStatus(reply) : std::nullopt;
    if (!status) {
        transitionChecks_ = 0;
        mobileStartAwaitingStatus_ = false;
        MobileStartFailed(text_entry::kHotspotNotStarted, reply);
        done();
        return;
    }
    if (status->state == TetheringOperationalState::On) {
        transitionChecks_ = 0;
        mobileStartAwaitingStatus_ = false;
        RememberStatus(*status, screen_.State().lastStatus);
        CreateAndStartEnded();
        MobileStatusRead(reply);
        done();
        return;
    }
    if (status->state != TetheringOperationalState::Off && transitionChecks_ < kTransitionChecks) {
        ++transitionChecks_;
        scheduler_.After(kTransitionCheckMs, [this, done] {
            const bool queued = mainQueue_.Enqueue(ways_.MobileHotspot().StartStatusGroups());
            (void)queued;  // a start holds the queue: nothing else is queued behind it
            done();
        });
        return;
    }
    // Windows said the start went through, yet the hotspot is not on.
    transitionChecks_ = 0;
    mobileStartAwaitingStatus_ = false;
    screen_.EnableInputs();
    screen_.ShowStatusEntry(text_entry::kHotspotNotStarted, kStatusError);
    state.hotspotRunning = false;
    screen_.Feed(LifecycleEvent::StartFailed);
    state.operationInProgress = false;
    screen_.ShowLedRed();
    done();
}

void ResultDispatcher::MobileStatusRead(const MobileHotspotReply& reply) {
    const std::optional<MobileHotspotStatus> status = reply.ok ? ReadStatus(reply) : std::nullopt;
    if (!status) {
        return;  // as a status query that failed: nothing is concluded from it
    }
    ProgramState& program = screen_.State();
    RememberStatus(*status, program.lastStatus);
    HostedNetworkReport report;
    if (status->state == TetheringOperationalState::On || status->state == TetheringOperationalState::Off) {
        const bool on = status->state == TetheringOperationalState::On;
        report.statusLines.push_back({on, program.lastStatus.ssid});
        report.started = on;
        report.clientsPresent = on && status->clients > 0;
        if (on) {
            report.clients = program.clientMacs;  // the clients query that follows renews them
        }
    }
    ShowReport(report);
}

void ResultDispatcher::MobileClientsRead(const MobileHotspotReply& reply) {
    const std::optional<std::vector<MobileHotspotClient>> clients =
        reply.ok ? ReadClients(reply) : std::nullopt;
    if (!clients) {
        return;
    }
    ProgramState& program = screen_.State();
    program.clientMacs.clear();
    program.givenClientNames.clear();
    for (const MobileHotspotClient& client : *clients) {
        if (program.clientMacs.size() >= kClientMacCapacity) {
            break;
        }
        program.clientMacs.push_back({client.mac, std::string()});
        if (!client.namesUtf8.empty()) {
            program.givenClientNames[client.mac] = ToCodePage(client.namesUtf8.front());
        }
    }
}

void ResultDispatcher::MobileStopFailed(const MobileHotspotReply& reply) {
    // The hotspot runs on: the button comes back at the next tick.
    HotspotPresentation& state = screen_.Presentation();
    screen_.ShowStatusText(FailureText(text_entry::kHotspotNotStopped, reply), kStatusError);
    state.hotspotRunning = true;
    screen_.Feed(LifecycleEvent::StopFailed);
    state.operationInProgress = false;
}

}  // namespace skyvane
