// How the Windows stage's stand-ins reach the simulated host: one command line at a time, over
// TCP to the stage's listener on 127.0.0.1 (tests/wine/simhost-listener), at the port named by
// SKYVANE_SIMHOST_PORT. Wine cannot wait for a Linux program nor hand back its output, so the
// listener runs `simhost exec` for them.
//
// Frames are a 32-bit length and the bytes (text in UTF-8). A request opens with its mode:
//   [run][line][Unix working directory][standard input]
//       answer: 32-bit exit code, then [stdout][stderr].
#pragma once

#include <cstdint>
#include <string>

namespace skyvane::wine_stage {

enum class ListenerFailure {
    None,
    NoPort,      // SKYVANE_SIMHOST_PORT is not set
    NoListener,  // nothing listens there
    NoAnswer,    // the connection ended before the whole answer came
};

struct ListenerAnswer {
    ListenerFailure failure = ListenerFailure::None;
    std::int32_t exitCode = 0;
    std::string out;
    std::string err;
};

// Carries out `line` on the simulated host in the Unix folder `folder` with `input` as its
// standard input.
ListenerAnswer RunOnSimulatedHost(const std::string& line, const std::string& folder,
                                  const std::string& input);

}  // namespace skyvane::wine_stage
