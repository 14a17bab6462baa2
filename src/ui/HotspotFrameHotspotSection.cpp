// The Settings page's Hotspot section: the Wi-Fi band and the security of Windows' mobile hotspot,
// which the session keeps and the window only shows and edits, and the notice when a device joins,
// an option box like the General section's.
#include <algorithm>

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/treebook.h>

#include "core/hotspot/MobileHotspotTexts.h"
#include "core/hotspot/SecurityChoice.h"
#include "ui/HotspotFrame.h"
#include "ui/MainWindowLayout.h"
#include "ui/TrayIcon.h"

namespace skyvane {

namespace {

// Draws a choice of the section: its items, with the chosen one (else `fallback`) selected, while
// Windows offers it; else `fallback` alone, greyed, and the reason under it.
template <typename T, typename EntryOf>
void DrawChoice(const HotspotFrame& frame, const OfferedChoice<T>& choice, std::optional<T> chosen,
                T fallback, EntryOf entryOf, wxChoice* box, wxStaticText* label, wxStaticText* reason) {
    box->Clear();
    if (choice.Offered()) {
        for (const T item : choice.items) {
            box->Append(frame.Text(entryOf(item)));
        }
        const auto at = std::find(choice.items.begin(), choice.items.end(), chosen.value_or(fallback));
        box->SetSelection(at == choice.items.end() ? 0 : static_cast<int>(at - choice.items.begin()));
        reason->SetLabel(wxString());
    } else {
        box->Append(frame.Text(entryOf(fallback)));
        box->SetSelection(0);
        reason->SetLabel(frame.Text(*choice.reasonEntry));
        reason->Wrap(geometry::kBandReasonWrap);
    }
    box->Enable(choice.Offered());
    label->Enable(choice.Offered());
}

}  // namespace

void HotspotFrame::ShowBandChoice(bool always) {
    const BandChoice choice =
        BandChoiceFor(session_->Ways().MobileHotspotInUse(), session_->State().mobileBands);
    const std::optional<TetheringWiFiBand> chosen = session_->Preferences().band;
    if (drawnBand_.Update(choice, chosen, always)) {
        // Nothing chosen yet shows as Auto: Windows decides.
        DrawChoice(*this, choice, chosen, TetheringWiFiBand::Auto, BandEntry, controls_.band,
                   controls_.bandLabel, controls_.bandReason);
    }
}

void HotspotFrame::OnBandChosen(wxCommandEvent& /*event*/) {
    if (const auto band = drawnBand_.ItemAt(controls_.band->GetSelection())) {
        HotspotPreferences preferences = session_->Preferences();
        preferences.band = band;
        session_->SetPreferences(preferences);
        drawnBand_.Picked(band);
    }
}

void HotspotFrame::ShowSecurityChoice(bool always) {
    const SecurityChoice choice =
        SecurityChoiceFor(session_->Ways().MobileHotspotInUse(), session_->State().mobileSecurities);
    const std::optional<TetheringWiFiAuthenticationKind> chosen = session_->Preferences().security;
    if (drawnSecurity_.Update(choice, chosen, always)) {
        // Nothing chosen yet shows as WPA2, what Windows starts with.
        DrawChoice(*this, choice, chosen, TetheringWiFiAuthenticationKind::Wpa2, SecurityEntry,
                   controls_.security, controls_.securityLabel, controls_.securityReason);
    }
}

void HotspotFrame::OnSecurityChosen(wxCommandEvent& /*event*/) {
    if (const auto security = drawnSecurity_.ItemAt(controls_.security->GetSelection())) {
        HotspotPreferences preferences = session_->Preferences();
        preferences.security = security;
        session_->SetPreferences(preferences);
        drawnSecurity_.Picked(security);
    }
}

void HotspotFrame::ShowJoinNotice(const std::wstring& text) {
    if (tray_) {
        tray_->ShowNotice(Text(text_entry::kProductTitle), text);
    }
}

}  // namespace skyvane
