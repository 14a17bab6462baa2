// The requests of the mobile-hotspot helper (SkyvaneMobileHotspot.exe): one line to its serve
// process, or the words after the helper's path on a one-shot command line. Names and passphrases
// travel as base64 of their UTF-8 bytes, so no character of them can change the command line;
// every request is ASCII words without blanks or quotes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/hotspot/MobileHotspotTypes.h"

namespace skyvane {

// "-" stands for an absent argument in the middle of a request.
inline constexpr const char* kMobileHotspotNone = "-";

// `profileUtf8` is a connection profile's name; empty asks for the internet connection profile.
std::string CapabilityRequest(std::string_view profileUtf8);
// The band and the security are left as they are when nullopt. An empty name or passphrase goes
// as "-", which the helper refuses as an invalid configuration.
std::string ConfigureRequest(std::string_view ssidUtf8, std::string_view passphraseUtf8,
                             std::optional<TetheringWiFiBand> band,
                             std::optional<TetheringWiFiAuthenticationKind> security = std::nullopt);
std::string StartRequest(std::string_view profileUtf8);
std::string StopRequest();
std::string StatusRequest();
std::string ClientsRequest();
inline constexpr const char* kMobileHotspotQuit = "quit";  // ends serve (so does closing its input)

// `"<helperPath>" <request>`, in the 8-bit form the program keeps its paths in; the path is
// always quoted, so that a blank in it never lets Windows try a shorter name first. nullopt for a
// path that is empty, holds a quote or a control character, or ends in a backslash, and for a
// request that is not one of the words above.
std::optional<std::string> MobileHotspotCommandLine(std::string_view helperPath, std::string_view request);
// The same with the verb `serve`: the long-lived helper that answers one request a line.
std::optional<std::string> MobileHotspotServeCommandLine(std::string_view helperPath);

}  // namespace skyvane
