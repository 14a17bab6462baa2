/*
 * Checks the choice of Wi-Fi security from the list Windows supports to the window that shows it.
 * SecurityChoiceFor gives the items to offer or the reason for offering none, SecurityForStart
 * decides what a start asks for, and DrawnChoice remembers what was last shown. The first two are
 * tested by tables; the last keeps state, so its calls build on each other in order.
 */
#include "core/hotspot/SecurityChoice.h"

#include <gtest/gtest.h>

namespace skyvane {
namespace {

using Kind = TetheringWiFiAuthenticationKind;
constexpr Kind kWpa2 = Kind::Wpa2;
constexpr Kind kMixed = Kind::Wpa3TransitionMode;
constexpr Kind kWpa3 = Kind::Wpa3;

TEST(SecurityChoice, OfferedOnlyForTheMobileHotspotWhereWindowsNamesSecurities) {
    struct Row {
        const char* name;
        bool mobile;
        std::vector<Kind> supported;
        std::vector<Kind> items;
        std::optional<TextId> reason;  // none: offered
    };
    // An empty supported list is how a Windows that names no securities appears. The hosted
    // network is refused even with all three supported, and the items come in one fixed order
    // whatever order Windows lists them in.
    const Row rows[] = {
        {"hosted network", false, {kWpa2, kMixed, kWpa3}, {}, text_entry::kSecurityNeedsMobileHotspot},
        {"before build 26100", true, {}, {}, text_entry::kSecurityNeedsNewerWindows},
        {"all three, in Windows' order", true, {kWpa3, kWpa2, kMixed}, {kWpa2, kMixed, kWpa3}, std::nullopt},
        {"an adapter without WPA3", true, {kWpa2}, {kWpa2}, std::nullopt},
    };
    for (const Row& row : rows) {
        const SecurityChoice choice = SecurityChoiceFor(row.mobile, row.supported);
        EXPECT_EQ(choice.items, row.items) << row.name;
        EXPECT_EQ(choice.reasonEntry, row.reason) << row.name;
        EXPECT_EQ(choice.Offered(), !row.reason) << row.name;
    }
}

// An unsupported choice is not replaced by a near one: WPA3 on an adapter with WPA2 alone asks for
// none.
TEST(SecurityChoice, AStartAsksForTheChosenSecurityOnlyWhereWindowsSupportsIt) {
    struct Row {
        const char* name;
        std::optional<Kind> chosen;
        std::vector<Kind> supported;
        std::optional<Kind> asked;
    };
    const Row rows[] = {
        {"never chosen", std::nullopt, {kWpa2, kMixed, kWpa3}, std::nullopt},
        {"WPA3", kWpa3, {kWpa2, kMixed, kWpa3}, kWpa3},
        {"WPA2/WPA3", kMixed, {kWpa2, kMixed, kWpa3}, kMixed},
        {"WPA3 on an adapter without it", kWpa3, {kWpa2}, std::nullopt},
        {"before build 26100", kWpa2, {}, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SecurityForStart(row.chosen, row.supported), row.asked) << row.name;
    }
}

// What the window drew last decides whether it draws again, and a selection reads back as the
// item drawn there.
TEST(SecurityChoice, TheDrawnChoiceIsRedrawnOnlyWhenSomethingChanged) {
    // Update takes the choice, the chosen security and a flag that forces drawing. It returns
    // whether to draw and remembers what it was given, so each call below is compared with the one
    // before.
    DrawnChoice<Kind> drawn;
    const SecurityChoice offered = SecurityChoiceFor(true, {kWpa2, kWpa3});
    const SecurityChoice greyed = SecurityChoiceFor(false, {});
    EXPECT_TRUE(drawn.Update(offered, std::nullopt, false)) << "never drawn";
    EXPECT_FALSE(drawn.Update(offered, std::nullopt, false));
    EXPECT_TRUE(drawn.Update(offered, std::nullopt, true)) << "asked to";
    EXPECT_TRUE(drawn.Update(offered, kWpa3, false)) << "another chosen";
    // The items drawn are WPA2 at 0 and WPA3 at 1; an index past the end or below zero gives no
    // security.
    EXPECT_EQ(drawn.ItemAt(1), kWpa3);
    EXPECT_EQ(drawn.ItemAt(2), std::nullopt);
    EXPECT_EQ(drawn.ItemAt(-1), std::nullopt);
    // Records a selection the window already shows. Without it the last known choice would still
    // be WPA3, and the next Update would ask for a needless redraw.
    drawn.Picked(kWpa2);
    EXPECT_FALSE(drawn.Update(offered, kWpa2, false)) << "the pick is what it shows";
    EXPECT_TRUE(drawn.Update(greyed, kWpa2, false)) << "greyed now";
    EXPECT_EQ(drawn.ItemAt(0), std::nullopt) << "nothing to pick while greyed";
}

}  // namespace
}  // namespace skyvane
