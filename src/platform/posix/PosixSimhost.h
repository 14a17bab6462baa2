// Where the POSIX build finds the simulated host that carries out Windows command lines.
#pragma once

#include <string>

namespace skyvane::platform {

// $SKYVANE_SIMHOST, else the `simhost` beside our own executable.
std::string SimhostPath();

}  // namespace skyvane::platform
