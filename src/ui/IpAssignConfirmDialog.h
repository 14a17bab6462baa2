// The yes-or-no questions of the Settings page: asked before the hotspot's adapter gets a fixed
// address, and before the Wi-Fi reset forgets the saved networks. Modeless: the main window
// stays usable; its close box only hides it, and only "YES" changes anything.
#pragma once

#include <functional>

#include <wx/dialog.h>

#include "core/text/TextTable.h"

class wxButton;
class wxStaticText;

namespace skyvane {

class IpAssignConfirmDialog : public wxDialog {
public:
    enum ChildId : wxWindowID {
        ID_STATICTEXT1 = wxID_HIGHEST + 1,
        ID_BUTTON1,  // yes
        ID_BUTTON2,  // no
    };

    // `onYes` runs after the dialog has hidden itself and before it goes.
    IpAssignConfirmDialog(wxWindow* parent, wxWindowID id, std::function<void()> onYes);

    void SetTexts(const wxString& title, const wxString& message, const wxString& yesLabel,
                  const wxString& noLabel);

private:
    void OnYes(wxCommandEvent& event);
    void OnNo(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    std::function<void()> onYes_;
    wxStaticText* message_ = nullptr;
    wxButton* yes_ = nullptr;
    wxButton* no_ = nullptr;
};

// Asks, in `language`, whether the fixed address should be applied; `onYes` applies it.
IpAssignConfirmDialog* AskFixedAddressConfirmation(wxWindow* parent, const TextTable& texts, int language,
                                                   std::function<void()> onYes);

// Asks, in `language`, whether the Wi-Fi configuration should be reset, saying that the saved
// Wi-Fi networks will be forgotten; `onYes` resets it.
IpAssignConfirmDialog* AskWifiResetConfirmation(wxWindow* parent, const TextTable& texts, int language,
                                                std::function<void()> onYes);

}  // namespace skyvane
