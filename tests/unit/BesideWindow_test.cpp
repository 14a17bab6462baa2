// Where the details window opens: beside the main window where the screen has room.
#include <gtest/gtest.h>

#include "core/ui/BesideWindow.h"

namespace skyvane {
namespace {

TEST(BesideWindow, RightThenLeftThenTheFallback) {
    struct Case {
        const char* name;
        geometry::Rect main;
        geometry::Rect expected;
    };
    const geometry::Size size = {600, 260};
    const geometry::Rect screen = {0, 0, 1280, 1000};
    const Case cases[] = {
        {"room on the right", {100, 200, 510, 360}, {614, 200, 600, 260}},
        {"room on the left only", {700, 200, 510, 360}, {96, 200, 600, 260}},
        {"no room either side", {300, 200, 510, 360}, {280, 297, 600, 260}},
        {"near the bottom: moved up", {100, 900, 510, 360}, {614, 740, 600, 260}},
        {"above the top: moved down", {100, -50, 510, 360}, {614, 0, 600, 260}},
    };
    for (const auto& c : cases) {
        const geometry::Rect at = PlaceBesideWindow(c.main, size, screen, 4, -20, 97);
        EXPECT_EQ(at.x, c.expected.x) << c.name;
        EXPECT_EQ(at.y, c.expected.y) << c.name;
        EXPECT_EQ(at.width, 600) << c.name;
    }
    // A second display to the left (negative coordinates) counts as its own screen.
    const geometry::Rect at =
        PlaceBesideWindow({-1200, 100, 510, 360}, size, {-1280, 0, 1280, 1000}, 4, -20, 97);
    EXPECT_EQ(at.x, -686);
}

}  // namespace
}  // namespace skyvane
