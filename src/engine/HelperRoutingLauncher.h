// Sends the command lines that a helper answers to that helper, and everything else to the
// launcher beneath. The queues, their reactions and the exit's stop then treat a request to the
// mobile hotspot's script exactly as they treat a console command: the line they queue is the
// one a user could run by hand, and the answer comes back as that run's exit code and output.
#pragma once

#include <string>

#include "engine/ProcessLauncher.h"

namespace skyvane {

class HelperChannel;

class HelperRoutingLauncher : public ProcessLauncher {
public:
    // What a request the helper could not answer reports on its standard error.
    static constexpr const char* kNoAnswer = "The mobile hotspot helper did not answer.";

    // Lines that begin with `prefix` go to `helper`, the rest of the line being the request.
    HelperRoutingLauncher(ProcessLauncher& inner, HelperChannel& helper, std::string prefix)
        : inner_(inner), helper_(helper), prefix_(std::move(prefix)) {}

    bool Launch(const std::string& commandLine, EndHandler onEnd) override;

private:
    ProcessLauncher& inner_;
    HelperChannel& helper_;
    std::string prefix_;
};

}  // namespace skyvane
