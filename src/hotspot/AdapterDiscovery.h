// Finds the hosted network's virtual adapter and the sharing service's addresses in the
// registry: while the main window is built, and again where the adapter is needed and was not
// there yet (Windows makes it at the hosted network's first start).
#pragma once

#include <string>

#include "core/hotspot/HotspotAdapter.h"

namespace skyvane {

HotspotAdapter DiscoverHotspotAdapter();

}  // namespace skyvane
