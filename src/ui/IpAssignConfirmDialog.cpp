#include "ui/IpAssignConfirmDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/stattext.h>

#include "core/text/TextEntries.h"

namespace skyvane {
namespace {

constexpr int kMessageWidth = 302;
constexpr int kMessageHeight = 72;
// Yes and No, 80 pixels apart.
constexpr int kButtonWidth = 75;

}  // namespace

IpAssignConfirmDialog::IpAssignConfirmDialog(wxWindow* parent, wxWindowID id, std::function<void()> onYes)
    : onYes_(std::move(onYes)) {
    Create(parent, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX, "id");
    SetClientSize(319, 124);
    message_ =
        new wxStaticText(this, ID_STATICTEXT1, "-", wxPoint(8, 8), wxSize(304, 72), 0, "ID_STATICTEXT1");
    message_->SetMaxSize(wxSize(kMessageWidth, 70));
    yes_ = new wxButton(this, ID_BUTTON1, "Yes", wxPoint(144, 88), wxDefaultSize, 0, wxDefaultValidator,
                        "ID_BUTTON1");
    no_ = new wxButton(this, ID_BUTTON2, "NO", wxPoint(224, 88), wxDefaultSize, 0, wxDefaultValidator,
                       "ID_BUTTON2");
    Bind(wxEVT_BUTTON, &IpAssignConfirmDialog::OnYes, this, ID_BUTTON1);
    Bind(wxEVT_BUTTON, &IpAssignConfirmDialog::OnNo, this, ID_BUTTON2);
    Bind(wxEVT_CLOSE_WINDOW, &IpAssignConfirmDialog::OnClose, this);
}

void IpAssignConfirmDialog::SetTexts(const wxString& title, const wxString& message, const wxString& yesLabel,
                                     const wxString& noLabel) {
    SetTitle(title);
    message_->SetLabel(message);
    message_->Wrap(kMessageWidth);
    yes_->SetLabel(yesLabel);
    no_->SetLabel(noLabel);
    // The question ends the message: where the desktop's font needs more lines than the 72
    // pixels the layout gives it, the dialog grows downwards rather than cut the question off.
    message_->SetMaxSize(wxDefaultSize);
    message_->InvalidateBestSize();
    const int extra = std::max(0, message_->GetBestSize().y - kMessageHeight);
    message_->SetSize(8, 8, 304, kMessageHeight + extra);
    // At their places with a width that leaves a gap between them: GTK's default button is wider
    // than the 80 pixels from one to the other, and Yes ran under No.
    yes_->SetSize(144, 88 + extra, kButtonWidth, -1);
    no_->SetSize(224, 88 + extra, kButtonWidth, -1);
    SetClientSize(319, 124 + extra);
}

void IpAssignConfirmDialog::OnYes(wxCommandEvent& /*event*/) {
    Hide();
    // The apply waits for reg and netsh while events are handled; the dialog must not go
    // before it returns.
    const std::function<void()> onYes = onYes_;
    onYes_ = nullptr;
    if (onYes) {
        onYes();
    }
    Destroy();
}

void IpAssignConfirmDialog::OnNo(wxCommandEvent& /*event*/) {
    Destroy();
}

void IpAssignConfirmDialog::OnClose(wxCloseEvent& event) {
    // The close box puts it away; it goes with the main window.
    if (!event.CanVeto()) {
        event.Skip();
        return;
    }
    Hide();
}

namespace {

IpAssignConfirmDialog* Ask(wxWindow* parent, const TextTable& texts, int language, TextId question,
                           std::function<void()> onYes) {
    auto* dialog = new IpAssignConfirmDialog(parent, wxID_ANY, std::move(onYes));
    auto text = [&](TextId entry) { return wxString(texts.Text(language, entry)); };
    dialog->SetTexts(text(text_entry::kMessageCaption), text(question), text(text_entry::kYes),
                     text(text_entry::kNo));
    dialog->Show();
    return dialog;
}

}  // namespace

IpAssignConfirmDialog* AskFixedAddressConfirmation(wxWindow* parent, const TextTable& texts, int language,
                                                   std::function<void()> onYes) {
    return Ask(parent, texts, language, text_entry::kFixedAddressQuestion, std::move(onYes));
}

IpAssignConfirmDialog* AskWifiResetConfirmation(wxWindow* parent, const TextTable& texts, int language,
                                                std::function<void()> onYes) {
    return Ask(parent, texts, language, text_entry::kWifiResetQuestion, std::move(onYes));
}

}  // namespace skyvane
