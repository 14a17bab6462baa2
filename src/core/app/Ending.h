// How the program ends, decided once from what holds at the moment the end is asked for: whether
// the window only hides to the notification area, and otherwise what of the hotspot and its
// sharing must not outlive the program.
#pragma once

namespace skyvane {

enum class Ending {
    CloseBox,    // the window's close request (close box, system menu, Alt+F4)
    TrayClose,   // Exit in the notification area's menu
    Signal,      // a termination request from outside
    SessionEnd,  // the desktop session ends (log-off, shut-down)
};

enum class HotspotPhase {
    None,      // nothing started, or stopped
    Starting,  // a start's commands are under way: any of them may have started something
    Started,
};

struct EndingFacts {
    Ending ending = Ending::CloseBox;
    bool closeToTray = false;     // the option as it stands when the end is asked for
    bool hotspotRunning = false;  // a hotspot was seen running and not asked to stop
    HotspotPhase phase = HotspotPhase::None;
    bool canHide = true;  // false when the close cannot be refused (the system forces it)
};

struct EndingPlan {
    bool hideOnly = false;       // to the notification area: nothing stops, nothing is saved
    bool stopHotspot = false;    // send the stop (behind a start's command still running)
    bool removeSharing = false;  // switch applied sharing off, and any a start is switching on
};

// A close to the tray hides a running hotspot's window. An end leaves the machine as it was: what
// a start set going is stopped with it, and sharing goes. One exception is kept as users know
// it: with close-to-tray on, a close box that finds a hotspot started but no longer running
// (being stopped) ends the program and leaves the hotspot and its sharing to themselves.
EndingPlan PlanEnding(const EndingFacts& facts);

}  // namespace skyvane
