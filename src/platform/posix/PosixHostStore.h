// The simulated machine the POSIX platform layer answers from: one open store per process,
// reopened when SKYVANE_HOST_ROOT points somewhere else (tests switch machines between cases).
// GUI thread only, like the Windows calls it stands in for.
#pragma once

#include "store/HostStore.h"

namespace skyvane::platform {

// Throws skyvane::simhost::StoreError when the machine file cannot be opened.
simhost::HostStore& SimulatedHostStore();

}  // namespace skyvane::platform
