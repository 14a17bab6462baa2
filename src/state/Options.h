// The options the program keeps in memory between reading the settings file at start and
// writing it at exit.
#pragma once

namespace skyvane {

struct Options {
    // One-shot requests carried from the settings file into the monitor's first tick.
    bool autostartPending = false;
    bool updateCheckPending = false;
    bool closeToTray = false;
    bool autoRefreshClients = true;
    bool autoRestart = true;
};

}  // namespace skyvane
