// Which texts the update check reads, and in which order.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/update/UpdateText.h"

namespace skyvane {

struct UpdateSources {
    std::string updateAddress;    // the update text on the update server
    std::string fallbackAddress;  // robots.txt on the main server, which can carry the same line
    std::string marker;           // UpdateMarker() of the running version
};

// The body of `address`, or nothing when the download failed in any way.
using TextDownloader = std::function<std::optional<std::string>(const std::string& address)>;

// Reads the update text, and the fallback only when the update text could not be downloaded at
// all: an update server that answers without our line has said there is nothing for us.
UpdateInfo FetchUpdateInfo(const TextDownloader& download, const UpdateSources& sources);

}  // namespace skyvane
