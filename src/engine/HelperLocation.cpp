#include "engine/HelperLocation.h"

#include "platform/Paths.h"

namespace skyvane {

std::string MobileHotspotHelperPath() {
    const std::string executable = platform::ExecutablePath();
    return executable.substr(0, executable.find_last_of(platform::kPathSeparator) + 1) +
           kMobileHotspotHelperName;
}

}  // namespace skyvane
