/*
 * Tries the update address, then the fallback, and parses whichever text arrives; two failures
 * give a default UpdateInfo, which announces nothing.
 */
#include "core/update/UpdateFetch.h"

namespace skyvane {

UpdateInfo FetchUpdateInfo(const TextDownloader& download, const UpdateSources& sources) {
    std::optional<std::string> text = download(sources.updateAddress);
    // An empty body still counts as downloaded and does not lead to the fallback.
    if (!text) {
        text = download(sources.fallbackAddress);
    }
    if (!text) {
        return UpdateInfo();
    }
    return ParseUpdateText(*text, sources.marker);
}

}  // namespace skyvane
