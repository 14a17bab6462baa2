// The one place where finished operations meet their reactions: what a result means for the
// hotspot and the window.
#pragma once

#include <string>

namespace skyvane {

class HotspotFrame;

class ResultDispatcher {
public:
    explicit ResultDispatcher(HotspotFrame& frame) : frame_(frame) {}

    // Called by both queues when a group ends or a command fails. Ids without a reaction are
    // ignored. It may refill the hotspot queue but never starts it: the completion step that
    // called it does.
    void DispatchResult(const std::string& operationId, const std::string& stdoutText,
                        const std::string& stderrText, int exitCode);

private:
    void CreateAndStartEnded();
    void CreateAndStartFailed();
    void CreateFailed(const std::string& stderrText, int exitCode);
    void FirstStartFailed(const std::string& stdoutText, const std::string& stderrText, int exitCode);
    void Stopped();
    void DriversInspected(const std::string& stdoutText);
    void StatusRead(const std::string& stdoutText);

    // The name, password and internet-source inputs; only once the driver check has found an
    // adapter that can host and rights to drive it.
    void EnableInputs();
    void ShowRunningClientsLabels();

    HotspotFrame& frame_;
};

}  // namespace skyvane
