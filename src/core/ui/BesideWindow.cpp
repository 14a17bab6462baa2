#include "core/ui/BesideWindow.h"

#include <algorithm>

namespace skyvane {

geometry::Rect PlaceBesideWindow(const geometry::Rect& main, const geometry::Size& size,
                                 const geometry::Rect& screen, int gap, int fallbackDx, int fallbackDy) {
    const int screenRight = screen.x + screen.width;
    const int screenBottom = screen.y + screen.height;
    const bool fitsHigh = size.height <= screen.height;
    const int top = fitsHigh ? std::clamp(main.y, screen.y, screenBottom - size.height) : screen.y;
    const int right = main.x + main.width + gap;
    if (fitsHigh && right + size.width <= screenRight) {
        return {right, top, size.width, size.height};
    }
    const int left = main.x - gap - size.width;
    if (fitsHigh && left >= screen.x) {
        return {left, top, size.width, size.height};
    }
    return {main.x + fallbackDx, main.y + fallbackDy, size.width, size.height};
}

}  // namespace skyvane
