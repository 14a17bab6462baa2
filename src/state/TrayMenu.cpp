/*
 * Builds the tray icon's menu and tooltip as plain data from the program state, changing nothing
 * in it. Both take hotspotRunning as the deciding flag and runningSsid as the name, not the last
 * status output that the window's status line reads.
 */
#include "state/TrayMenu.h"

#include "core/clients/JoinNotices.h"
#include "platform/CodePage.h"

namespace skyvane {

std::vector<TrayMenuEntry> TrayMenuEntries(const ProgramState& state) {
    const auto text = [&](TextId entry) { return state.texts.Text(state.languageIndex, entry); };
    // Read once, so the hotspot line, its enabled state and the start/stop label agree within one
    // menu.
    const bool running = state.presentation.hotspotRunning;
    const std::wstring hotspotLine =
        running ? platform::FromSystemCodePage(state.runningSsid) + text(text_entry::kIsActive)
                : text(text_entry::kNoHotspotActive);
    return {
        {kTrayHotspotLine, hotspotLine, true, running},
        {},
        {kTrayShowApplication, text(text_entry::kShowApplication), false, true},
        {kTrayStartStop, text(running ? text_entry::kStopWifi : text_entry::kStartWifi), false, true},
        {kTrayTroubleshoot, text(text_entry::kTroubleshooterOpen), false, true},
        {},
        {kTrayClose, text(text_entry::kClose), false, true},
    };
}

std::wstring TrayTooltip(const ProgramState& state) {
    const auto text = [&](TextId entry) { return state.texts.Text(state.languageIndex, entry); };
    const std::wstring title = text(text_entry::kProductTitle) + L"\n";
    if (!state.presentation.hotspotRunning) {
        return title + text(text_entry::kTrayDescription);
    }
    // The count is that of the last status output: three entries in clientMacs pass "3" as the
    // first insert, and the second stays empty.
    return title + platform::FromSystemCodePage(state.runningSsid) + text(text_entry::kIsActive) + L"\n" +
           JoinNoticeText(text(text_entry::kTrayTooltipDevices), std::to_wstring(state.clientMacs.size()),
                          L"");
}

}  // namespace skyvane
