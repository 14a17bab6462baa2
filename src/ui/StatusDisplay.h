// How the window presents the hotspot: the state values the features share, the coloured
// status-bar message, the status lamp and the start/stop button's label.
#pragma once

#include <wx/colour.h>
#include <wx/string.h>

namespace skyvane {

struct Bitmaps;
struct MainControls;

// Colour kinds of the status-bar message.
enum StatusKind : int {
    kStatusError = -1,     // red
    kStatusNormal = 0,     // black
    kStatusInfo = 1,       // blue
    kStatusChecking = 2,   // blue, and a language switch leaves it as it is
};

// Values of HotspotState.
enum HotspotStateValue : int { kHotspotNone = -1, kHotspotCreating = 0, kHotspotStarted = 1 };

// Values of LedState.
enum LedStateValue : int { kLedNone = 0, kLedRed = 1, kLedGreen = 2 };

// Entries of the status line: 72 "No Hotspot is active", 73 "<SSID> is active".
inline constexpr int kStatusLineIdle = 72;
inline constexpr int kStatusLineActive = 73;

struct HotspotPresentation {
    int hotspotState = kHotspotNone;
    bool hotspotRunning = false;
    bool operationInProgress = false;
    bool stoppedByUser = true;
    int ledState = kLedNone;
    int statusTextEntry = 0;
    int statusKind = kStatusNormal;
    int statusLineEntry = kStatusLineIdle;
};

class StatusDisplay {
public:
    StatusDisplay(MainControls& controls, const Bitmaps& bitmaps) : controls_(controls), bitmaps_(bitmaps) {}

    HotspotPresentation& State() { return state_; }
    const HotspotPresentation& State() const { return state_; }

    // The status-bar message in black, blue or red. The message label is relabelled and
    // recoloured in place, so a long run creates no windows.
    void ShowStatus(const wxString& text);
    void ShowStatusInfo(const wxString& text);
    void ShowStatusError(const wxString& text);

    // The lamp changes only when it shows another colour (or none yet).
    void ShowLedGreen();
    void ShowLedRed();

    // The start/stop button with a new label, at its place and face, enabled.
    void SetStartStopLabel(const wxString& text);

private:
    void ShowMessage(const wxString& text, const wxColour& colour);

    MainControls& controls_;
    const Bitmaps& bitmaps_;
    HotspotPresentation state_;
};

}  // namespace skyvane
