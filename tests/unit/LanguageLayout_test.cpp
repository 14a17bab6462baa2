/*
 * Checks the control placements that LanguageLayoutFor gives for each language index from 0 to
 * kLanguageCount - 1, and that it gives none just outside that range.
 */
#include "core/text/LanguageLayout.h"

#include <gtest/gtest.h>

#include "core/text/TextTable.h"

namespace skyvane {
namespace {

TEST(LanguageLayout, EveryLanguageHasAPlacementInsideItsPage) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const auto layout = LanguageLayoutFor(language);
        ASSERT_TRUE(layout.has_value()) << "language " << language;
        // The language list sits right of its label and keeps its size; the count stays on
        // the clients label's line.
        EXPECT_GT(layout->languageChoice.x, 10) << "language " << language;
        EXPECT_EQ(layout->languageChoice.width, 120) << "language " << language;
        EXPECT_EQ(layout->languageChoice.height, 23) << "language " << language;
        EXPECT_EQ(layout->clientCount.y, 24) << "language " << language;
        // The right edge is x plus width, so moving the count further right may need a smaller
        // width to stay left of 375.
        EXPECT_LT(layout->clientCount.x + layout->clientCount.width, 375)
            << "language " << language << ": count would run into the Refresh button";
    }
}

TEST(LanguageLayout, VietnameseMovesTheCountPastItsLongerLabel) {
    const auto english = LanguageLayoutFor(language::kEnglish);
    const auto vietnamese = LanguageLayoutFor(language::kVietnamese);
    // Both must hold a value before the arrows below may read them.
    ASSERT_TRUE(english && vietnamese);
    EXPECT_EQ(vietnamese->clientCount.x, 114);
    EXPECT_GT(vietnamese->clientCount.x, english->clientCount.x);
}

TEST(LanguageLayout, UnknownLanguageKeepsTheCurrentLayout) {
    // These are the nearest indexes on either side of the valid range. The result is empty rather
    // than a default placement, so a caller has to test it before use.
    EXPECT_FALSE(LanguageLayoutFor(-1).has_value());
    EXPECT_FALSE(LanguageLayoutFor(kLanguageCount).has_value());
}

}  // namespace
}  // namespace skyvane
