// Where a small window opens next to the main one: beside it, right or else left, when the
// screen has room there, so that it covers none of the main window's buttons; otherwise at the
// main window's place moved by a fallback offset.
#pragma once

#include "core/ui/WindowGeometry.h"

namespace skyvane {

// `main` is the main window's outer rectangle, `size` the new window's outer size and `screen`
// the usable area of the main window's display, all in screen coordinates. Beside means a
// `gap` apart, at the main window's top (moved up where the window would leave the screen).
geometry::Rect PlaceBesideWindow(const geometry::Rect& main, const geometry::Size& size,
                                 const geometry::Rect& screen, int gap, int fallbackDx, int fallbackDy);

}  // namespace skyvane
