#include "platform/TerminationRequests.h"

namespace skyvane::platform {

// A Windows GUI program is asked to end through WM_QUERYENDSESSION/WM_ENDSESSION, which the
// toolkit delivers as its end-of-session event; there is no signal to listen for.
void OnTerminationRequest(std::function<void()> /*handler*/) {}

}  // namespace skyvane::platform
