#include "platform/DesktopStartup.h"

namespace skyvane::platform {

// The registry's Run value is Windows' own list of programs started at log-in.
void AddDesktopStartup(const std::string& /*executablePath*/) {}
void RemoveDesktopStartup() {}
std::string DesktopStartupFile() {
    return {};
}

}  // namespace skyvane::platform
