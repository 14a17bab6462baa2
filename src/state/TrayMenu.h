// What the notification-area icon's menu shows, as data: built anew for every click, so it always
// tells the current state in the current language.
#pragma once

#include <string>
#include <vector>

#include "state/ProgramState.h"

namespace skyvane {

enum TrayMenuId : int {
    kTrayShowApplication = 100,
    kTrayHotspotLine = 102,
    kTrayStartStop = 103,
    kTrayClose = 104,
    kTrayTroubleshoot = 105,
};

struct TrayMenuEntry {
    int id = 0;  // 0: a separator
    std::wstring text;
    bool bold = false;
    bool enabled = true;
};

std::vector<TrayMenuEntry> TrayMenuEntries(const ProgramState& state);

// The icon's tooltip: the product title, then the running hotspot's name and how many devices it
// has, or the product's one-line description while none runs.
std::wstring TrayTooltip(const ProgramState& state);

}  // namespace skyvane
