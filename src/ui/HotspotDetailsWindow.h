// A snapshot of the running hotspot's settings in a small window beside the main one. It has no
// close box: its Close button, a second click on "Details" or the main window end it.
#pragma once

#include <array>

#include <wx/frame.h>

#include "core/hotspot/HotspotDetails.h"
#include "core/text/TextTable.h"

class wxButton;
class wxGrid;

namespace skyvane {

class HotspotDetailsWindow : public wxFrame {
public:
    static constexpr wxWindowID kWindowId = 2;
    enum ChildId : wxWindowID {
        ID_GRID1 = wxID_HIGHEST + 1,
        ID_BUTTON1,  // "Close"
    };

    HotspotDetailsWindow(wxWindow* parent, wxWindowID id);

    // Moves the window to (x, y) on the screen, sets its title and button label, and lists the
    // nine rows (label, value); an empty shared connection shows as "-".
    void Fill(const wxString& title, int x, int y, const wxString& closeLabel,
              const std::array<DetailsRow, kDetailsRowCount>& rows);

    wxGrid* Grid() const { return grid_; }

private:
    wxGrid* grid_ = nullptr;
    wxButton* close_ = nullptr;
};

// The details window of `mainWindow`, when one is open.
HotspotDetailsWindow* FindHotspotDetails(wxWindow* mainWindow);

// The "Details" button: closes an open details window, or opens one at the main window's
// position moved by (-20, +97), titled and labelled in `language`. Returns true when it opened one.
// The caller checks first that a hotspot is running.
bool ToggleHotspotDetails(wxWindow* mainWindow, const TextTable& texts, int language,
                          const HotspotDetails& details);

}  // namespace skyvane
