#include "platform/PowerEvents.h"

// wxMSW turns WM_POWERBROADCAST into the toolkit's power-resume event, so nothing is polled here.
namespace skyvane::platform {

bool ToolkitReportsResume() {
    return true;
}

bool SystemResumedSinceLastCall() {
    return false;
}

}  // namespace skyvane::platform
