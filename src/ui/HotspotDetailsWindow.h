// A snapshot of the running hotspot's settings in a small window beside the main one, with a QR
// code beside the rows that a phone's camera reads to join the hotspot. The rows list the key in
// clear, so the code, which tells no more, is shown whenever there is one. It has no close box: its
// Close button, a second click on "Details" or the main window end it.
#pragma once

#include <array>
#include <string>

#include <wx/frame.h>

#include "core/hotspot/HotspotDetails.h"
#include "core/text/TextTable.h"

class wxButton;
class wxGrid;

namespace skyvane {

class JoinCodeView;

class HotspotDetailsWindow : public wxFrame {
public:
    static constexpr wxWindowID kWindowId = 2;
    enum ChildId : wxWindowID {
        ID_GRID1 = wxID_HIGHEST + 1,
        ID_BUTTON1,  // "Close"
        ID_JOINCODE,
    };

    HotspotDetailsWindow(wxWindow* parent, wxWindowID id);

    // Moves the window to (x, y) on the screen, sets its title and button label, and lists the
    // nine rows (label, value); an empty shared connection shows as "-".
    void Fill(const wxString& title, int x, int y, const wxString& closeLabel,
              const std::array<DetailsRow, kDetailsRowCount>& rows);

    // The code for joining the network `name` with `password`; without one (no key) the
    // window is only as wide as its rows.
    void ShowJoinCode(const std::wstring& name, const std::wstring& password);
    // A new key for the same network: the key row and the code follow it.
    void ChangeKey(const std::wstring& password);

    wxGrid* Grid() const { return grid_; }
    wxWindow* JoinCode() const;
    // What the code holds (UTF-8), empty when there is none.
    const std::string& JoinText() const { return joinText_; }
    const std::wstring& JoinName() const { return joinName_; }

private:
    wxGrid* grid_ = nullptr;
    wxButton* close_ = nullptr;
    JoinCodeView* code_ = nullptr;
    std::wstring joinName_;
    std::string joinText_;
};

// The details window of `mainWindow`, when one is open.
HotspotDetailsWindow* FindHotspotDetails(wxWindow* mainWindow);

// The "Details" button: closes an open details window, or opens one, titled and labelled in
// `language`, beside the main window where the screen has room (so that it leaves the Details
// button that closes it in view), else at the main window's position moved by (-20, +97).
// Returns true when it opened one. The caller checks first that a hotspot is running.
bool ToggleHotspotDetails(wxWindow* mainWindow, const TextTable& texts, int language,
                          const HotspotDetails& details);

// The hotspot `name` now runs with `key` (a restart with a new password): an open details
// window of that network shows the new key and code. An empty key, or another network, changes
// nothing.
void UpdateHotspotDetailsKey(wxWindow* mainWindow, const std::wstring& name, const std::wstring& key);

}  // namespace skyvane
