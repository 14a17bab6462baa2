// The one place where finished operations meet their reactions.
#pragma once

#include <string>

namespace skyvane {

class HotspotFrame;

class ResultDispatcher {
public:
    explicit ResultDispatcher(HotspotFrame& frame) : frame_(frame) {}

    HotspotFrame& Frame() { return frame_; }

    // Called by both queues when a group ends or a command fails. Ids without a reaction are
    // ignored.
    void DispatchResult(const std::string& operationId, const std::string& stdoutText,
                        const std::string& stderrText, int exitCode);

private:
    HotspotFrame& frame_;
};

}  // namespace skyvane
