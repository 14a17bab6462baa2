// SkyvaneMobileHotspot.exe on the simulated machine, by any path: the program's own helper for
// Windows' mobile hotspot, its verbs carried out by the helper's own request logic
// (core/mobilehelper) against the machine's tethering API (StoreTethering). One-shot or `serve`.
#pragma once

#include <string>

#include "CmdRunner.h"
#include "store/HostStore.h"

namespace skyvane::simhost {

// How a request inside `serve` appears in the command log (and what `ctl fail` patterns see).
inline constexpr const char* kServeLogPrefix = "SkyvaneMobileHotspot serve> ";

// `args` is the text after the program name. Writes straight to `io`: serve's answers must leave
// while it still runs.
int RunMobileHotspotHelper(HostStore& store, const std::string& args, const Io& io);

}  // namespace skyvane::simhost
