// The Settings page's choice of security for Windows' mobile hotspot (WPA2, WPA2/WPA3, WPA3), and
// the security a start asks for. Windows 11 24H2 (build 26100) let programs pick it, where the
// adapter supports it; before it, and for the hosted network, Windows decides alone.
#pragma once

#include <optional>
#include <vector>

#include "core/hotspot/MobileHotspotTypes.h"
#include "core/hotspot/OfferedChoice.h"
#include "core/text/TextEntries.h"

namespace skyvane {

// The securities Windows supports, in Windows' order.
using SecurityChoice = OfferedChoice<TetheringWiFiAuthenticationKind>;

// Offered with the mobile hotspot in use and at least one security among those Windows reports
// (`supported`: empty before build 26100, where IsAuthenticationKindSupported does not exist).
SecurityChoice SecurityChoiceFor(bool mobileHotspotInUse,
                                 const std::vector<TetheringWiFiAuthenticationKind>& supported);

// The security a start asks for: the user's choice where Windows supports it; nullopt (Windows
// keeps its own) otherwise.
std::optional<TetheringWiFiAuthenticationKind> SecurityForStart(
    std::optional<TetheringWiFiAuthenticationKind> chosen,
    const std::vector<TetheringWiFiAuthenticationKind>& supported);

}  // namespace skyvane
