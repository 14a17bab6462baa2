// Whether a connection has its link (a cable plugged in, a Wi-Fi joined), read from netsh's
// table of interfaces. The shared connection can lose its link while the hotspot runs: Windows
// keeps the hotspot and its sharing set up, and the devices' traffic goes nowhere until the link
// comes back, when sharing carries on by itself.
#pragma once

#include <optional>
#include <string>

namespace skyvane {

// The table of every interface: no connection name goes into the line.
inline constexpr const char* kInterfacesCommand = "netsh interface show interface";

// From the output of kInterfacesCommand (code page text): true when `connection`'s row says
// "Connected", false when it says anything else, nullopt when no row names it (the table leaves
// some kinds of connection out) or the output is not the table.
std::optional<bool> ConnectionHasLink(const std::string& output, const std::string& connection);

}  // namespace skyvane
