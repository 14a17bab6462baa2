// Finds the hosted network's virtual adapter and the sharing service's addresses in the
// registry, once, while the main window is built.
#pragma once

#include <string>

#include "core/hotspot/HotspotAdapter.h"

namespace skyvane {

HotspotAdapter DiscoverHotspotAdapter();

}  // namespace skyvane
