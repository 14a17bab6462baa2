/*
 * Derives the menu and tooltip from ProgramState alone and changes nothing in it; the running flag
 * is read once, so the hotspot line and the start/stop label agree within one menu.
 */
#include "state/TrayMenu.h"

#include "platform/CodePage.h"

namespace skyvane {

std::vector<TrayMenuEntry> TrayMenuEntries(const ProgramState& state) {
    const auto text = [&](int entry) { return state.texts.Text(state.languageIndex, entry); };
    const bool running = state.presentation.hotspotRunning;
    const std::wstring hotspotLine =
        running ? platform::FromSystemCodePage(state.runningSsid) + text(kStatusLineActive)
                : text(kStatusLineIdle);
    // Empty braces keep id 0 and become separators; the bold hotspot line is enabled only while
    // running.
    return {
        {kTrayHotspotLine, hotspotLine, true, running},
        {},
        {kTrayShowApplication, text(117), false, true},
        {kTrayStartStop, text(running ? kStopLabel : kStartLabel), false, true},
        {},
        {kTrayClose, text(84), false, true},
    };
}

std::wstring TrayTooltip(const ProgramState& state) {
    return state.texts.Text(state.languageIndex, 0) + L"\n" + state.texts.Text(state.languageIndex, 121);
}

}  // namespace skyvane
