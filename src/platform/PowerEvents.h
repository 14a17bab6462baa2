// The system's resume from sleep. Windows sends the toolkit a power-resume event; GTK sends
// none, so there the monitor asks at each tick whether the system slept since the last one.
#pragma once

namespace skyvane::platform {

// True when the toolkit itself delivers resume events (then this poll always answers false).
bool ToolkitReportsResume();

// True when the system was suspended since the previous call.
bool SystemResumedSinceLastCall();

}  // namespace skyvane::platform
