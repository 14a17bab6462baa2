// The notification-area menu as data: its lines for the hotspot's state, in the current language.
#include <gtest/gtest.h>

#include "core/text/TextTable.h"
#include "state/TrayMenu.h"

namespace skyvane {
namespace {

// Checks the tray menu and tooltip as plain data, with no window or session. StateWith builds a
// ProgramState with filled texts, a language index and a running flag, and the tests hand it to
// TrayMenuEntries or TrayTooltip and compare the result. The network name is set even when the
// hotspot is not running, so the idle cases also prove that the flag, not the name, decides what
// is shown.
ProgramState StateWith(bool running, int language) {
    ProgramState state;
    state.texts.FillTextTable();
    state.languageIndex = language;
    state.presentation.hotspotRunning = running;
    state.runningSsid = "Cafe";
    return state;
}

TEST(TrayMenu, WithoutAHotspotTheFirstLineIsDisabledAndTheItemStarts) {
    const auto entries = TrayMenuEntries(StateWith(false, 0));
    // A fatal check, because the lines below index up to entry 6.
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[0].id, kTrayHotspotLine);
    EXPECT_EQ(entries[0].text, L"No Hotspot is active");
    EXPECT_TRUE(entries[0].bold);
    EXPECT_FALSE(entries[0].enabled);
    EXPECT_EQ(entries[1].id, 0);
    EXPECT_EQ(entries[2].id, kTrayShowApplication);
    EXPECT_EQ(entries[3].id, kTrayStartStop);
    EXPECT_EQ(entries[3].text, L"Start Wi-Fi");
    EXPECT_EQ(entries[4].id, kTrayTroubleshoot);
    EXPECT_EQ(entries[4].text, L"Troubleshooter...");
    EXPECT_TRUE(entries[4].enabled);
    EXPECT_EQ(entries[5].id, 0);
    EXPECT_EQ(entries[6].id, kTrayClose);
}

TEST(TrayMenu, ARunningHotspotIsNamedAndStopsFromTheMenu) {
    const auto entries = TrayMenuEntries(StateWith(true, 0));
    EXPECT_EQ(entries[0].text, L"Cafe is active");
    EXPECT_TRUE(entries[0].enabled);
    EXPECT_EQ(entries[3].text, L"Stop Wi-Fi");
}

TEST(TrayMenu, TheMenuAndTooltipFollowTheLanguage) {
    const ProgramState polish = StateWith(true, language::kPolish);
    const auto entries = TrayMenuEntries(polish);
    EXPECT_EQ(entries[3].text, polish.texts.Text(language::kPolish, text_entry::kStopWifi));
    // A Polish text equal to the English one would let the check above pass even if the menu
    // ignored the language, so the two must differ.
    EXPECT_NE(entries[3].text, polish.texts.Text(language::kEnglish, text_entry::kStopWifi));
    EXPECT_EQ(entries[6].text, polish.texts.Text(language::kPolish, text_entry::kClose));
    const ProgramState idle = StateWith(false, language::kPolish);
    EXPECT_EQ(TrayTooltip(idle), idle.texts.Text(language::kPolish, text_entry::kProductTitle) + L"\n" +
                                     idle.texts.Text(language::kPolish, text_entry::kTrayDescription));
}

TEST(TrayMenu, TheTooltipNamesTheRunningHotspotAndItsDevices) {
    ProgramState state = StateWith(true, language::kEnglish);
    // The tooltip counts these entries: two here give "Devices connected: 2", and after the clear
    // the line stays with 0.
    state.clientMacs = {{"aa:bb:cc:dd:ee:01", ""}, {"aa:bb:cc:dd:ee:02", ""}};
    EXPECT_EQ(TrayTooltip(state), L"Skyvane\nCafe is active\nDevices connected: 2");
    state.clientMacs.clear();
    EXPECT_EQ(TrayTooltip(state), L"Skyvane\nCafe is active\nDevices connected: 0");
    // The name is still in the state, yet the tooltip falls back to the description once the flag
    // is off.
    state.presentation.hotspotRunning = false;
    EXPECT_EQ(TrayTooltip(state), L"Skyvane\nCreate and manage virtual Wi-Fi hotspots");
}

}  // namespace
}  // namespace skyvane
