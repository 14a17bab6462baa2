// The requests of the mobile-hotspot script: one line to its serve process, or the words after
// the script's path on a one-shot command line. Names and passphrases travel as base64 of their
// UTF-8 bytes, so no character of them can change the command line or reach PowerShell as code;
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
// The band is left as it is when nullopt. An empty name or passphrase goes as "-", which the
// script refuses as an invalid configuration.
std::string ConfigureRequest(std::string_view ssidUtf8, std::string_view passphraseUtf8,
                             std::optional<TetheringWiFiBand> band);
std::string StartRequest(std::string_view profileUtf8);
std::string StopRequest();
std::string StatusRequest();
std::string ClientsRequest();
inline constexpr const char* kMobileHotspotQuit = "quit";  // ends serve (so does closing its input)

// `<systemFolder>\WindowsPowerShell\v1.0\powershell.exe -NoProfile -NonInteractive -ExecutionPolicy
// Bypass -File "<scriptPath>" <request>`, in the 8-bit form the program keeps its paths in. The
// program's path is quoted only when it holds a blank. nullopt for a folder or script path that
// holds a quote or a control character, a script path ending in a backslash (it would escape the
// closing quote), and a request that is not one of the words above.
std::optional<std::string> MobileHotspotCommandLine(std::string_view systemFolder,
                                                    std::string_view scriptPath, std::string_view request);
// The same with the verb `serve`: the long-lived helper that answers one request a line.
std::optional<std::string> MobileHotspotServeCommandLine(std::string_view systemFolder,
                                                         std::string_view scriptPath);

}  // namespace skyvane
