// Where the program keeps its mobile-hotspot helper, SkyvaneMobileHotspot.exe. It runs elevated
// like the program, so it is never taken from the program's own folder (a copy run from
// Downloads has a folder anyone can write): the program carries the helper inside itself and
// writes it into the protected data folder, the one place it is started from, by its full path.
#pragma once

#include <string>

namespace skyvane {

inline constexpr const char* kMobileHotspotHelperName = "SkyvaneMobileHotspot.exe";

// Resource id of the helper's bytes.
inline constexpr int kMobileHotspotHelperResource = 6;

// The helper in the protected data folder, in the 8-bit form the program keeps its paths in.
std::string MobileHotspotHelperPath();

// Makes sure that what lies at MobileHotspotHelperPath() is the helper the program carries: the
// folder is checked (and made anew when it cannot be trusted), a file with other bytes (or a
// link) is replaced, one with the same bytes is kept (a helper that outlived the previous run
// may still be running from it). False when the folder cannot be trusted, the program carries
// no helper, or the file cannot be written: then the helper must not be started.
bool PlaceMobileHotspotHelper();

}  // namespace skyvane
