// The Settings page's choice of Wi-Fi band for Windows' mobile hotspot, and the band a start
// asks for. Windows 10 2004 (build 19041) let programs pick the band the hotspot runs on; before
// it, and for the hosted network, the driver decides alone.
#pragma once

#include <optional>
#include <vector>

#include "core/hotspot/MobileHotspotTypes.h"
#include "core/hotspot/OfferedChoice.h"
#include "core/text/TextEntries.h"

namespace skyvane {

// Auto first, then the bands Windows supports, lowest first.
using BandChoice = OfferedChoice<TetheringWiFiBand>;

// The choice is offered only with the mobile hotspot in use and at least two bands besides Auto
// among those Windows reports (`supported`, empty where Windows cannot tell).
BandChoice BandChoiceFor(bool mobileHotspotInUse, const std::vector<TetheringWiFiBand>& supported);

// The band a start asks Windows for: the user's choice while it is offered and Windows supports
// it; nullopt (Windows keeps its own band) when nothing was ever chosen, the choice is greyed, or
// the chosen band is not among this machine's.
std::optional<TetheringWiFiBand> BandForStart(std::optional<TetheringWiFiBand> chosen,
                                              const std::vector<TetheringWiFiBand>& supported);

}  // namespace skyvane
