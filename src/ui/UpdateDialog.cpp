#include "ui/UpdateDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "core/text/Utf8.h"
#include "core/update/WebAddress.h"
#include "platform/Browser.h"
#include "settings/UpdateDialogChoice.h"
#include "ui/MainWindowLayout.h"

namespace skyvane {
namespace {

// Windows' default button is 75 wide, which made "Yes" at 128 run 3 pixels under "No" at 200.
constexpr int kButtonWidth = 70;

}  // namespace

UpdateDialog::UpdateDialog(wxWindow* parent, wxWindowID id, AddressOpener opener)
    : opener_(opener ? std::move(opener) : AddressOpener(platform::OpenInBrowser)) {
    Create(parent, id, "Dialog", wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxSTAY_ON_TOP | wxCLIP_CHILDREN, "id");
    SetClientSize(287, 135);
    message_ = new wxStaticText(this, ID_STATICTEXT1, "New version is available. Do you want to download it?",
                                wxPoint(16, 24), wxSize(264, 48), 0, "ID_STATICTEXT1");
    message_->SetFont(Face(10));
    message_->Wrap(264);
    no_ = new wxButton(this, ID_BUTTON1, "No", wxPoint(200, 104), wxSize(kButtonWidth, -1), 0,
                       wxDefaultValidator, "ID_BUTTON1");
    yes_ = new wxButton(this, ID_BUTTON2, "Yes", wxPoint(112, 104), wxSize(kButtonWidth, -1), 0,
                        wxDefaultValidator, "ID_BUTTON2");
    dontShowAgain_ = new wxCheckBox(this, ID_CHECKBOX1, "Don't show this message any more", wxPoint(72, 80),
                                    wxDefaultSize, 0, wxDefaultValidator, "ID_CHECKBOX1");
    FitCheckBox();
    CentreOnScreen();

    Bind(wxEVT_BUTTON, &UpdateDialog::OnNo, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &UpdateDialog::OnYes, this, ID_BUTTON2);
    // The check box acts only when the dialog goes away.
    Bind(wxEVT_CLOSE_WINDOW, &UpdateDialog::OnClose, this);
}

UpdateDialog::~UpdateDialog() {
    // However it went: a button, or its close box (which only hid it) and then the main window.
    if (dontShowAgain_->IsChecked()) {
        StoreUpdateDialogOff();
    }
}

void UpdateDialog::SetTexts(const wxString& title, const wxString& message, const wxString& checkBoxLabel,
                            const wxString& yesLabel, const wxString& noLabel,
                            const std::wstring& downloadAddress, const std::wstring& newVersion) {
    downloadAddress_ = downloadAddress;
    newVersion_ = newVersion;
    SetTitle(title);
    message_->SetLabel(message);
    message_->Wrap(264);
    dontShowAgain_->SetLabel(checkBoxLabel);
    FitCheckBox();
    // Relabelled in place; a label's new width must not move the buttons off their places.
    no_->SetLabel(noLabel);
    no_->SetSize(200, 104, kButtonWidth, -1);
    no_->Show();
    yes_->SetLabel(yesLabel);
    yes_->SetSize(128, 104, kButtonWidth, -1);
    yes_->Show();
}

void UpdateDialog::FitCheckBox() {
    // Some languages need more than the box's 208 pixels; it then grows to the left, inside the
    // dialog, rather than cutting its words off.
    dontShowAgain_->InvalidateBestSize();
    const int width = std::max(208, dontShowAgain_->GetBestSize().x);
    const int x = std::max(4, std::min(72, GetClientSize().x - 4 - width));
    dontShowAgain_->Move(x, 80);
    SetCheckBoxSize(dontShowAgain_, width, 16);
}

void UpdateDialog::OnYes(wxCommandEvent& /*event*/) {
    // The address came over the network: only a web address goes to the shell, which would
    // start a program or open a file just as readily.
    if (IsWebAddress(EncodeUtf8(downloadAddress_))) {
        opener_(downloadAddress_);
    }
    Destroy();
}

void UpdateDialog::OnNo(wxCommandEvent& /*event*/) {
    Destroy();
}

void UpdateDialog::OnClose(wxCloseEvent& event) {
    if (!event.CanVeto()) {
        event.Skip();
        return;
    }
    Hide();
}

UpdateDialog* OfferUpdateDownload(wxWindow* parent, const TextTable& texts, int language,
                                  const UpdateInfo& update, AddressOpener opener) {
    auto* dialog = new UpdateDialog(parent, UpdateDialog::kWindowId, std::move(opener));
    auto text = [&](TextId entry) { return wxString(texts.Text(language, entry)); };
    dialog->SetTexts(text(text_entry::kUpdateTitle), text(text_entry::kUpdateQuestion),
                     text(text_entry::kDontShowAgain), text(text_entry::kYes), text(text_entry::kNo),
                     wxString::FromUTF8(update.downloadAddress).ToStdWstring(),
                     wxString::FromUTF8(update.newVersion).ToStdWstring());
    dialog->Show();
    return dialog;
}

}  // namespace skyvane
