#include "core/ui/WindowGeometry.h"

#include <gtest/gtest.h>

#include <string>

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
        EXPECT_LT(layout->clientCount.x + layout->clientCount.width, 375)
            << "language " << language << ": count would run into the Refresh button";
    }
}

TEST(LanguageLayout, VietnameseMovesTheCountPastItsLongerLabel) {
    const auto english = LanguageLayoutFor(language::kEnglish);
    const auto vietnamese = LanguageLayoutFor(language::kVietnamese);
    ASSERT_TRUE(english && vietnamese);
    EXPECT_EQ(vietnamese->clientCount.x, 114);
    EXPECT_GT(vietnamese->clientCount.x, english->clientCount.x);
}

TEST(LanguageLayout, UnknownLanguageKeepsTheCurrentLayout) {
    EXPECT_FALSE(LanguageLayoutFor(-1).has_value());
    EXPECT_FALSE(LanguageLayoutFor(kLanguageCount).has_value());
}

std::string Printed(const geometry::Rect& rect) {
    return std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " + std::to_string(rect.width) +
           " x " + std::to_string(rect.height);
}

// The window tests check the controls against these places; here the places themselves are
// checked against the main window's layout as it has always been drawn.
TEST(WindowGeometry, ThePlacesOfTheMainWindow) {
    struct Row {
        const char* name;
        geometry::Rect rect;
        geometry::Rect expected;
    };
    using namespace geometry;
    const Row rows[] = {
        {"start/stop", kStartStop, {10, 170, 140, 65}},
        {"hide to tray", kHideToTray, {296, 245, 185, 25}},
        {"details", kDetails, {25, 32, 80, 23}},
        {"internet source", kInternetSource, {160, 117, 280, 21}},
        {"wide internet source", kWideInternetSource, {160, 117, 284, 21}},
        {"clients refresh as first laid out", kRefreshClientsAtFirst, {375, 16, 110, 25}},
        {"clients refresh", kRefreshClients, {375, 20, 110, 25}},
        {"clients count as first laid out", kClientCountAtFirst, {55, 24, 32, 16}},
        {"language list as first laid out", kLanguageChoiceAtFirst, {80, 16, 192, 21}},
        {"Wi-Fi reset", kResetWifi, {80, 200, 200, 23}},
        {"fixed address's explanation", kFixedAddressInfo, {12, 40, 350, 88}},
        {"join notice", kJoinNoticeOption, {10, 125, 358, 15}},
        {"band's reason", kBandReason, {12, 70, 350, 45}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Printed(row.rect), Printed(row.expected)) << row.name;
    }
    EXPECT_EQ(kRelabelledOption.width, 390);
    EXPECT_EQ(kRelabelledOption.height, 13);
    EXPECT_EQ(kBandReasonWrap, 340);
}

TEST(WindowGeometry, ThePlacesOfEachLanguage) {
    struct Row {
        int language;
        int choiceX;
        int countX;
        geometry::Rect source;
    };
    using namespace geometry;
    const Row rows[] = {
        {language::kEnglish, 72, 52, kInternetSource},     {language::kRomanian, 52, 56, kWideInternetSource},
        {language::kFrench, 65, 58, kInternetSource},      {language::kPolish, 46, 50, kWideInternetSource},
        {language::kVietnamese, 70, 114, kInternetSource}, {language::kSpanish, 55, 60, kInternetSource},
    };
    for (const Row& row : rows) {
        const auto layout = LanguageLayoutFor(row.language);
        ASSERT_TRUE(layout.has_value()) << "language " << row.language;
        EXPECT_EQ(Printed(layout->languageChoice), Printed({row.choiceX, 15, 120, 23}))
            << "language " << row.language;
        EXPECT_EQ(Printed(layout->clientCount), Printed({row.countX, 24, 32, 16}))
            << "language " << row.language;
        EXPECT_EQ(Printed(layout->internetSource), Printed(row.source)) << "language " << row.language;
    }
}

}  // namespace
}  // namespace skyvane
