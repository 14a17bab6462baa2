#include "core/hotspot/MobileHotspotRequests.h"

#include <algorithm>

#include "core/text/Base64.h"

namespace skyvane {
namespace {

// The placeholder keeps an empty value in its position: without it the words after it would move
// up by one, and the doubled or trailing blank would fail PlainRequest.
std::string Word(std::string_view utf8) {
    return utf8.empty() ? std::string(kMobileHotspotNone) : EncodeBase64(utf8);
}

// What a request may hold: the verbs, base64, "-" and band names, separated by single blanks.
bool PlainRequest(std::string_view request) {
    const bool characters = std::all_of(request.begin(), request.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
               c == '/' || c == '=' || c == '-' || c == ' ';
    });
    // The emptiness test must come before front() and back(), which are undefined on an empty
    // view.
    return characters && !request.empty() && request.front() != ' ' && request.back() != ' ' &&
           request.find("  ") == std::string_view::npos;
}

bool PlainPath(std::string_view path) {
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, compare
    // below 0x20 and get a path with non-ASCII letters refused.
    return !path.empty() && std::none_of(path.begin(), path.end(), [](char c) {
        return c == '"' || (static_cast<unsigned char>(c) < 0x20) || c == 0x7F;
    });
}

}  // namespace

std::string CapabilityRequest(std::string_view profileUtf8) {
    return "capability " + Word(profileUtf8);
}

std::string ConfigureRequest(std::string_view ssidUtf8, std::string_view passphraseUtf8,
                             std::optional<TetheringWiFiBand> band,
                             std::optional<TetheringWiFiAuthenticationKind> security) {
    std::string request = "configure " + Word(ssidUtf8) + " " + Word(passphraseUtf8);
    if (band || security) {
        request += " ";
        request += band ? std::string(TetheringWiFiBandName(*band)) : std::string(kMobileHotspotNone);
    }
    if (security) {
        request += " ";
        request += TetheringWiFiAuthenticationKindName(*security);
    }
    return request;
}

std::string StartRequest(std::string_view profileUtf8) {
    return "start " + Word(profileUtf8);
}

std::string StopRequest() {
    return "stop";
}

std::string StatusRequest() {
    return "status";
}

std::string ClientsRequest() {
    return "clients";
}

std::optional<std::string> MobileHotspotCommandLine(std::string_view helperPath, std::string_view request) {
    if (!PlainPath(helperPath) || helperPath.back() == '\\' || !PlainRequest(request)) {
        return std::nullopt;
    }
    std::string line = "\"";
    line += helperPath;
    line += "\" ";
    line += request;
    return line;
}

std::optional<std::string> MobileHotspotServeCommandLine(std::string_view helperPath) {
    return MobileHotspotCommandLine(helperPath, "serve");
}

}  // namespace skyvane
