// A request from outside to end the program (on Linux SIGTERM, SIGINT and SIGHUP; on Windows
// the session's end arrives as a window message instead, which the toolkit turns into an event).
#pragma once

#include <functional>

namespace skyvane::platform {

// `handler` runs on the GUI thread, from the event loop, for each request that arrives.
void OnTerminationRequest(std::function<void()> handler);

}  // namespace skyvane::platform
