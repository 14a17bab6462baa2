/*
 * Checks two decisions about the hotspot's Wi-Fi band: which bands the user may pick from, and
 * which band a start then asks for. BandChoiceFor returns either a list of items or the text entry
 * explaining why there is none. BandForStart takes the remembered choice and the supported list
 * again, so a choice made on another adapter cannot slip through.
 */
#include "core/hotspot/BandChoice.h"

#include <gtest/gtest.h>

#include "core/hotspot/MobileHotspotTexts.h"

namespace skyvane {
namespace {

using Band = TetheringWiFiBand;
constexpr Band kAuto = Band::Auto;
constexpr Band k24 = Band::TwoPointFourGigahertz;
constexpr Band k5 = Band::FiveGigahertz;
constexpr Band k6 = Band::SixGigahertz;

// Items and reason exclude each other: a refused row has an empty list and a reason, an offered
// row has items and no reason. Offered() has to agree with that.
TEST(BandChoice, OfferedOnlyForTheMobileHotspotWithTwoBandsOrMore) {
    struct Row {
        const char* name;
        bool mobile;
        std::vector<Band> supported;
        std::vector<Band> items;
        std::optional<TextId> reason;  // none: offered
    };
    // Auto does not count as a band, so {Auto, 2.4} has two entries but only one band and is
    // refused. An offered list starts with Auto, added if it was not reported, and then rises by
    // frequency whatever order came in.
    const Row rows[] = {
        {"hosted network", false, {kAuto, k24, k5}, {}, text_entry::kBandNeedsMobileHotspot},
        {"before build 19041", true, {}, {}, text_entry::kBandNeedsNewerWindows},
        {"one band", true, {kAuto, k24}, {}, text_entry::kBandSingle},
        {"one band without Auto", true, {k5}, {}, text_entry::kBandSingle},
        {"only Auto", true, {kAuto}, {}, text_entry::kBandSingle},
        {"two bands", true, {kAuto, k24, k5}, {kAuto, k24, k5}, std::nullopt},
        {"Windows did not list Auto", true, {k24, k5}, {kAuto, k24, k5}, std::nullopt},
        {"three bands, out of order", true, {k6, kAuto, k5, k24}, {kAuto, k24, k5, k6}, std::nullopt},
        {"5 and 6 GHz", true, {kAuto, k6, k5}, {kAuto, k5, k6}, std::nullopt},
    };
    for (const Row& row : rows) {
        const BandChoice choice = BandChoiceFor(row.mobile, row.supported);
        EXPECT_EQ(choice.items, row.items) << row.name;
        EXPECT_EQ(choice.reasonEntry, row.reason) << row.name;
        EXPECT_EQ(choice.Offered(), !row.reason) << row.name;
    }
}

TEST(BandChoice, AStartAsksForTheChosenBandOnlyWhereWindowsCanGiveIt) {
    struct Row {
        const char* name;
        std::optional<Band> chosen;
        std::vector<Band> supported;
        std::optional<Band> asked;
    };
    // An empty result means the start names no band. A single band gives that even when it is the
    // chosen one. Auto is offered for {2.4, 5} by the test above, yet it is not asked for here
    // because the supported list lacks it.
    const Row rows[] = {
        {"never chosen", std::nullopt, {kAuto, k24, k5}, std::nullopt},
        {"5 GHz", k5, {kAuto, k24, k5}, k5},
        {"2.4 GHz", k24, {kAuto, k24, k5}, k24},
        {"Auto chosen after a band", kAuto, {kAuto, k24, k5}, kAuto},
        {"6 GHz on an adapter without it", k6, {kAuto, k24, k5}, std::nullopt},
        {"before build 19041", k5, {}, std::nullopt},
        {"a single band", k24, {kAuto, k24}, std::nullopt},
        {"Auto that Windows did not list", kAuto, {k24, k5}, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BandForStart(row.chosen, row.supported), row.asked) << row.name;
    }
}

}  // namespace
}  // namespace skyvane
