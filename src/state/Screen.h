// The program's state and its view together: every change the features make to what the user
// sees goes through here, so the state always says what the view shows.
#pragma once

#include <string>
#include <vector>

#include <string>

#include "state/ProgramState.h"

namespace skyvane {

class Screen {
public:
    Screen(ProgramState& state, HotspotView& view) : state_(state), view_(view) {}

    HotspotView& View() { return view_; }
    const HotspotView& View() const { return view_; }
    ProgramState& State() { return state_; }
    const ProgramState& State() const { return state_; }
    HotspotPresentation& Presentation() { return state_.presentation; }
    // Tells the hotspot's lifecycle what happened; HotspotState follows its answer.
    LifecycleStep Feed(LifecycleEvent event);

    // Text `entry` in the current language.
    std::wstring Text(TextId entry) const;

    // Shows text `entry` in the colour of `kind` and records both, so a language switch can show
    // it again.
    void ShowStatusEntry(TextId entry, StatusKind kind);
    // Shows a text without recording it (a language switch leaves the recorded one).
    void ShowStatusText(const std::wstring& text, StatusKind kind);

    // The lamp changes only when it shows another colour (or none yet).
    void ShowLedGreen();
    void ShowLedRed();
    // A modal message box, unless the same one is open already (a box's loop keeps handling
    // events, and the reaction that opened it may come again meanwhile).
    void ShowMessageBox(const std::wstring& text, const std::wstring& caption);
    bool MessageBoxOpen() const { return !openBoxes_.empty(); }

    // The start/stop button labelled kStartWifi or kStopWifi, enabled once the adapter is approved.
    void SetStartStopLabel(TextId entry);
    bool StartStopReads(TextId entry) const { return state_.presentation.startStopEntry == entry; }

    // The status line: "No Hotspot is active", or the running SSID followed by kIsActive (or, while
    // the shared connection has no link, kActiveSharedLinkLost with both names).
    void ShowStatusLineIdle();
    void ShowStatusLineActive();
    void RenderStatusLine();

    // The clients page's head, as the state holds it.
    ClientsHeader& Header() { return state_.clientsHeader; }
    void ShowHeader() { view_.ShowClientsHeader(state_.clientsHeader); }
    // "Clients:" and the count instead of the red line.
    void ShowClientsLabels();

    // The name, password and internet-source inputs with the refresh button; enabling happens
    // only once the driver check has approved the adapter.
    void EnableInputs();
    void DisableInputs();

private:
    ProgramState& state_;
    HotspotView& view_;
    std::vector<std::wstring> openBoxes_;
};

}  // namespace skyvane
