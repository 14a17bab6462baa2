// The dialog that offers the download page of a newer version. Modeless and on top; created anew
// for each offer.
#pragma once

#include <functional>
#include <string>

#include <wx/dialog.h>

#include "core/text/TextTable.h"
#include "core/update/UpdateText.h"

class wxButton;
class wxCheckBox;
class wxStaticText;

namespace skyvane {

// Hands a checked web address to a browser; the default is the platform's.
using AddressOpener = std::function<bool(const std::wstring& address)>;

class UpdateDialog : public wxDialog {
public:
    static constexpr wxWindowID kWindowId = 3;
    enum ChildId : wxWindowID {
        ID_STATICTEXT1 = wxID_HIGHEST + 1,
        ID_BUTTON1,  // "No"
        ID_BUTTON2,  // "Yes"
        ID_CHECKBOX1,
    };

    UpdateDialog(wxWindow* parent, wxWindowID id, AddressOpener opener = {});
    // With the box ticked, the dialog stores "ShowUpdateDialog" = "0" when it is destroyed: after
    // a button, or with its parent (also after its close box, which only hides it).
    ~UpdateDialog() override;

    void SetTexts(const wxString& title, const wxString& message, const wxString& checkBoxLabel,
                  const wxString& yesLabel, const wxString& noLabel, const std::wstring& downloadAddress,
                  const std::wstring& newVersion);

    const std::wstring& DownloadAddress() const { return downloadAddress_; }
    const std::wstring& NewVersion() const { return newVersion_; }

private:
    void FitCheckBox();
    void OnYes(wxCommandEvent& event);
    void OnNo(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    AddressOpener opener_;
    wxStaticText* message_ = nullptr;
    wxButton* no_ = nullptr;
    wxButton* yes_ = nullptr;
    wxCheckBox* dontShowAgain_ = nullptr;
    std::wstring downloadAddress_;
    std::wstring newVersion_;
};

// The offer of an announced update: a new dialog (id 3) on `parent` with its texts in `language`,
// shown. Returns it (the toolkit owns it).
UpdateDialog* OfferUpdateDownload(wxWindow* parent, const TextTable& texts, int language,
                                  const UpdateInfo& update, AddressOpener opener = {});

}  // namespace skyvane
