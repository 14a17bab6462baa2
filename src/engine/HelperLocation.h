// Where the program finds its mobile-hotspot helper, SkyvaneMobileHotspot.exe. It runs elevated
// like the program, so it is started by its full path, never looked up by name.
#pragma once

#include <string>

namespace skyvane {

inline constexpr const char* kMobileHotspotHelperName = "SkyvaneMobileHotspot.exe";

// The helper beside the running executable, in the program's own folder (where the installer
// puts both), in the 8-bit form the program keeps its paths in.
std::string MobileHotspotHelperPath();

}  // namespace skyvane
