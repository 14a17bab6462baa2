// The Settings page's Hotspot section: the Wi-Fi band of Windows' mobile hotspot, which the session
// keeps and the window only shows and edits, and the notice when a device joins, an option box
// like the General section's.
#include <algorithm>

#include <wx/choice.h>
#include <wx/stattext.h>
#include <wx/treebook.h>

#include "core/hotspot/MobileHotspotTexts.h"
#include "ui/HotspotFrame.h"
#include "ui/MainWindowLayout.h"
#include "ui/TrayIcon.h"

namespace skyvane {

void HotspotFrame::ShowBandChoice(bool always) {
    const HotspotSession& session = *session_;
    const BandChoice choice =
        BandChoiceFor(session_->Ways().MobileHotspotInUse(), session.State().mobileBands);
    const std::optional<TetheringWiFiBand> chosen = session.Preferences().band;
    if (!always && bandChoiceDrawn_ && choice == shownBandChoice_ && chosen == shownBand_) {
        return;
    }
    bandChoiceDrawn_ = true;
    shownBandChoice_ = choice;
    shownBand_ = chosen;

    MainControls& c = controls_;
    c.band->Clear();
    if (choice.Offered()) {
        for (const TetheringWiFiBand band : choice.items) {
            c.band->Append(Text(BandEntry(band)));
        }
        // Nothing chosen yet shows as Auto: Windows decides.
        const auto at =
            std::find(choice.items.begin(), choice.items.end(), chosen.value_or(TetheringWiFiBand::Auto));
        c.band->SetSelection(at == choice.items.end() ? 0 : static_cast<int>(at - choice.items.begin()));
        c.bandReason->SetLabel(wxString());
    } else {
        c.band->Append(Text(text_entry::kBandAuto));
        c.band->SetSelection(0);
        c.bandReason->SetLabel(Text(*choice.reasonEntry));
        c.bandReason->Wrap(geometry::kBandReasonWrap);
    }
    c.band->Enable(choice.Offered());
    c.bandLabel->Enable(choice.Offered());
}

void HotspotFrame::OnBandChosen(wxCommandEvent& /*event*/) {
    const int selected = controls_.band->GetSelection();
    if (!shownBandChoice_.Offered() || selected < 0 ||
        selected >= static_cast<int>(shownBandChoice_.items.size())) {
        return;
    }
    HotspotPreferences preferences = session_->Preferences();
    preferences.band = shownBandChoice_.items[static_cast<std::size_t>(selected)];
    session_->SetPreferences(preferences);
    shownBand_ = preferences.band;
}

void HotspotFrame::ShowJoinNotice(const std::wstring& text) {
    if (tray_) {
        tray_->ShowNotice(Text(text_entry::kProductTitle), text);
    }
}

}  // namespace skyvane
