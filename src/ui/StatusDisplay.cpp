/*
 * Puts the hotspot's status on controls held by reference. The three coloured message methods
 * share one routine, while the lamp methods consult the shared state first. Showing a message
 * leaves statusKind and statusTextEntry in that state unchanged.
 */
#include "ui/StatusDisplay.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>

#include "ui/Bitmaps.h"
#include "ui/MainControls.h"
#include "ui/MainWindowLayout.h"

namespace skyvane {

void StatusDisplay::ShowMessage(const wxString& text, const wxColour& colour) {
    wxStaticText* label = controls_.statusMessage;
    controls_.statusBar->SetForegroundColour(colour);
    label->SetForegroundColour(colour);
    label->SetLabel(text);
    label->SetSize(label->GetBestSize());
    label->Move(2, 5);
    label->Show();
    label->Refresh();
}

void StatusDisplay::ShowStatus(const wxString& text) {
    ShowMessage(text, *wxBLACK);
}

void StatusDisplay::ShowStatusInfo(const wxString& text) {
    ShowMessage(text, *wxBLUE);
}

void StatusDisplay::ShowStatusError(const wxString& text) {
    ShowMessage(text, *wxRED);
}

void StatusDisplay::ShowLedGreen() {
    // The cached ledState decides, not the lamp itself: setting it to green through State() alone
    // would suppress the bitmap change.
    if (state_.ledState == kLedGreen) {
        return;
    }
    controls_.lamp->SetBitmap(bitmaps_.greenLed);
    state_.ledState = kLedGreen;
}

void StatusDisplay::ShowLedRed() {
    if (state_.ledState == kLedRed) {
        return;
    }
    controls_.lamp->SetBitmap(bitmaps_.redLed);
    state_.ledState = kLedRed;
}

void StatusDisplay::SetStartStopLabel(const wxString& text) {
    wxButton* button = controls_.startStop;
    button->SetLabel(text);
    button->SetFont(StartStopFont());
    // Comes after label and font, so a resize from either cannot outlast the fixed 140 by 65.
    button->SetSize(10, 170, 140, 65);
    button->Enable();
    button->Show();
}

}  // namespace skyvane
