// The one place where finished operations meet their reactions: what a result means for the
// hotspot and the window.
#pragma once

#include <functional>
#include <string>

#include "core/text/TextEntries.h"

namespace skyvane {

class ClientsPage;
class HotspotWays;
class InternetSourcePicker;
struct HostedNetworkReport;
struct MobileHotspotReply;
class QueueRunner;
class Scheduler;
class Screen;
class Sharing;

class ResultDispatcher {
public:
    using Done = std::function<void()>;

    ResultDispatcher(Screen& screen, QueueRunner& mainQueue, Scheduler& scheduler, const Sharing& sharing,
                     ClientsPage& clients, HotspotWays& ways, InternetSourcePicker& internetSource)
        : screen_(screen),
          mainQueue_(mainQueue),
          scheduler_(scheduler),
          sharing_(sharing),
          clients_(clients),
          ways_(ways),
          internetSource_(internetSource) {}

    // Called by both queues when a group ends or a command fails. Ids without a reaction are
    // ignored. It may refill the hotspot queue but never starts it: `done`, called once the
    // reaction (with its pause, if it has one) is through, lets the queue go on.
    void DispatchResult(const std::string& operationId, const std::string& stdoutText,
                        const std::string& stderrText, int exitCode, Done done);

private:
    void CreateAndStartEnded();
    void CreateAndStartFailed();
    void CreateFailed(const std::string& stderrText, int exitCode);
    void FirstStartFailed(const std::string& stdoutText, const std::string& stderrText, int exitCode);
    void Stopped();
    void DriversInspected(const std::string& stdoutText);
    // The adapter can host: the window offers its inputs, with `message` in the status bar.
    void ApproveAdapter(TextId message);
    void EnableAdapterControls();
    void StatusRead(const std::string& stdoutText);
    // The interfaces' table: the status line says so while the shared connection has no link.
    void SharedLinkRead(const std::string& stdoutText);
    // net start wlansvc ended: a start waiting for it goes on, or one red message says it could not.
    void ServiceStartEnded(const std::string& stdoutText, const std::string& stderrText, int exitCode);
    // A status read found WLAN AutoConfig not running: nothing of the hosted network runs.
    void ServiceFoundStopped();
    void ShowReport(const HostedNetworkReport& report);
    void ShowRunningClientsLabels();
    // The hosted network is not there: the adapter is approved only if Windows' mobile hotspot
    // can take its place.
    void AskMobileHotspot();

    // The mobile hotspot's reactions (MobileHotspotResults.cpp); false for an id of the hosted
    // network.
    bool DispatchMobileResult(const std::string& operationId, const std::string& stdoutText, int exitCode,
                              const Done& done);
    void MobileCapabilityRead(const MobileHotspotReply& reply);
    void MobileStartFailed(TextId what, const MobileHotspotReply& reply);
    void MobileStartStatusRead(const MobileHotspotReply& reply, const Done& done);
    void MobileStatusRead(const MobileHotspotReply& reply);
    void MobileClientsRead(const MobileHotspotReply& reply);
    void MobileStopFailed(const MobileHotspotReply& reply);
    // "<what failed>: <reason>" in the current language.
    std::wstring FailureText(TextId what, const MobileHotspotReply& reply) const;

    Screen& screen_;
    QueueRunner& mainQueue_;
    Scheduler& scheduler_;
    const Sharing& sharing_;
    ClientsPage& clients_;
    HotspotWays& ways_;
    InternetSourcePicker& internetSource_;
    int transitionChecks_ = 0;
    // A start was configured and sent; the next start status decides it, whatever a clients
    // refresh has shown in between.
    bool mobileStartAwaitingStatus_ = false;
};

}  // namespace skyvane
