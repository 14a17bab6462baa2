// Writing the current language into the window.
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/treebook.h>
#include <wx/treectrl.h>

#include "core/text/LanguageLayout.h"
#include "ui/HotspotFrame.h"
#include "ui/MainWindowLayout.h"
#include "ui/TrayIcon.h"

namespace skyvane {
namespace {

void Place(wxWindow* window, const LanguageLayout::Rect& rect) {
    window->SetSize(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

void HotspotFrame::FillLanguageList() {
    wxChoice* list = controls_.language;
    list->Clear();
    for (const std::wstring& name : texts_.LanguageListNames(languageIndex_)) {
        list->Append(wxString(name));
    }
    list->SetSelection(languageIndex_ < static_cast<int>(list->GetCount()) ? languageIndex_ : wxNOT_FOUND);
}

void HotspotFrame::RenderStatusLine() {
    const HotspotPresentation& state = Presentation();
    if (state.statusLineEntry == kStatusLineActive && lastStatus_.started) {
        controls_.statusLine->SetLabel(wxString(lastStatus_.ssid) + Text(kStatusLineActive));
    } else {
        controls_.statusLine->SetLabel(Text(state.statusLineEntry));
    }
}

void HotspotFrame::ApplyLanguage() {
    MainControls& c = controls_;
    const bool resetEnabled = c.resetWifi->IsEnabled();
    const bool detailsEnabled = c.detailsButton->IsEnabled();
    const bool running = Presentation().hotspotState == kHotspotStarted;

    c.clientsGrid->SetColLabelValue(0, Text(118));
    SetTitle(Text(0));

    c.ssidLabel->SetLabel(Text(7));
    c.passwordLabel->SetLabel(Text(8));
    c.sourceLabel->SetLabel(Text(9));
    c.startSavedHotspot->SetLabel(Text(11));
    c.languageLabel->SetLabel(Text(31));

    const std::pair<wxCheckBox*, int> boxes[] = {{c.runAtStartup, 32}, {c.checkUpdates, 47}, {c.closeToTray, 85},
                                                 {c.fixedAddress, 35}, {c.autoRefreshClients, 109},
                                                 {c.autoRestart, 141}};
    for (const auto& [box, entry] : boxes) {
        box->SetLabel(Text(entry));
        SetCheckBoxSize(box, 390, 13);
    }

    c.sections->SetPageText(0, Text(107));
    c.sections->SetPageText(1, Text(34));
    // The section list takes the width of its new labels.
    c.sections->GetTreeCtrl()->InvalidateBestSize();
    c.sections->SendSizeEvent();

    c.fixedAddressInfo->SetLabel(Text(48) + wxString(adapter_.scopeAddress) + Text(49));
    c.fixedAddressInfo->Wrap(350);

    c.about->SetPage(Text(51) + Text(52) + Text(100));

    // "Clients:" grows with its text (the count beside it moves per language); the toolkit
    // skips the resize when the text did not change, so fit it here.
    c.clientsLabel->SetLabel(Text(28));
    c.clientsLabel->InvalidateBestSize();
    c.clientsLabel->SetSize(c.clientsLabel->GetBestSize().x, c.clientsLabel->GetSize().y);
    c.passwordHint->SetLabel(Text(46));
    c.noHotspot->SetLabel(running ? wxString() : Text(106));

    RenderStatusLine();

    // The status-bar message again, in its colour; a "checking" message stays as it is.
    const int kind = Presentation().statusKind;
    if (kind == kStatusError || kind == kStatusNormal || kind == kStatusInfo) {
        ShowStatusEntry(Presentation().statusTextEntry, kind);
    }

    c.showPassword->SetToolTip(Text(12));
    c.refreshSources->SetToolTip(Text(25));
    c.generatePassword->SetToolTip(Text(120));

    for (int page = 0; page < 4; ++page) {
        c.notebook->SetPageText(static_cast<size_t>(page), Text(page + 1));
    }

    FillLanguageList();
    internetSource_.FillInternetSourceChoice();

    c.startStop->SetLabel(Text(running ? 15 : 14));
    c.startStop->SetSize(10, 170, 140, 65);
    c.startStop->SetFont(StartStopFont());

    if (const auto layout = LanguageLayoutFor(languageIndex_)) {
        const wxFont small = Face(9);
        c.detailsButton->SetLabel(Text(74));
        c.detailsButton->SetSize(25, 32, 80, 23);
        c.detailsButton->SetFont(small);
        c.refreshClients->SetLabel(Text(27));
        c.refreshClients->SetSize(375, 20, 110, 25);
        c.resetWifi->SetLabel(Text(33));
        c.resetWifi->SetSize(80, 200, 200, 23);
        c.hideToTray->SetLabel(Text(119));
        c.hideToTray->SetWindowStyleFlag(c.hideToTray->GetWindowStyleFlag() | wxBU_EXACTFIT);
        c.hideToTray->SetSize(296, 245, 185, 25);
        c.detailsButton->Enable(detailsEnabled);
        c.resetWifi->Enable(resetEnabled);
        c.hideToTray->Enable();
        Place(c.language, layout->languageChoice);
        Place(c.clientCount, layout->clientCount);
    }
    clientsPage_.ShowClients();
}

void HotspotFrame::ChangeLanguage() {
    languageIndex_ = controls_.language->GetSelection();
    ApplyLanguage();
    if (tray_) {
        tray_->SetTrayIcon();
    }
}

}  // namespace skyvane
