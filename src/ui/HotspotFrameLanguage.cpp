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
    const ProgramState& state = session_->State();
    wxChoice* list = controls_.language;
    list->Clear();
    for (const std::wstring& name : state.texts.LanguageListNames(state.languageIndex)) {
        list->Append(wxString(name));
    }
    list->SetSelection(state.languageIndex < static_cast<int>(list->GetCount()) ? state.languageIndex
                                                                                : wxNOT_FOUND);
}

void HotspotFrame::ApplyLanguage() {
    MainControls& c = controls_;
    Screen& screen = session_->Display();
    const ProgramState& state = session_->State();
    const bool resetEnabled = c.resetWifi->IsEnabled();
    const bool detailsEnabled = c.detailsButton->IsEnabled();
    const bool running = state.presentation.hotspotState == kHotspotStarted;

    c.clientsGrid->SetColLabelValue(0, Text(118));
    SetTitle(Text(0));

    c.ssidLabel->SetLabel(Text(7));
    c.passwordLabel->SetLabel(Text(8));
    c.sourceLabel->SetLabel(Text(9));
    c.languageLabel->SetLabel(Text(31));

    for (const OptionBoxControl& option : c.optionBoxes) {
        option.control->SetLabel(Text(option.label));
        if (option.width > 0) {
            SetCheckBoxSize(option.control, option.width, option.height);
        }
    }

    c.sections->SetPageText(0, Text(107));
    c.sections->SetPageText(1, Text(34));
    ApplyHotspotSectionLanguage();
    // The section list takes the width of its new labels.
    c.sections->GetTreeCtrl()->InvalidateBestSize();
    c.sections->SendSizeEvent();

    c.fixedAddressInfo->SetLabel(Text(48) + wxString(state.adapter.scopeAddress) + Text(49));
    c.fixedAddressInfo->Wrap(350);

    RenderAboutPage();

    // "Clients:" grows with its text (the count beside it moves per language); the toolkit
    // skips the resize when the text did not change, so fit it here.
    c.clientsLabel->SetLabel(Text(28));
    c.clientsLabel->InvalidateBestSize();
    c.clientsLabel->SetSize(c.clientsLabel->GetBestSize().x, c.clientsLabel->GetSize().y);
    c.passwordHint->SetLabel(Text(46));
    screen.Header().noHotspotText = running ? std::wstring() : screen.Text(106);
    screen.ShowHeader();

    screen.RenderStatusLine();

    // The status-bar message again, in its colour; a "checking" message stays as it is.
    const int kind = state.presentation.statusKind;
    if (kind == kStatusError || kind == kStatusNormal || kind == kStatusInfo) {
        screen.ShowStatusEntry(state.presentation.statusTextEntry, static_cast<StatusKind>(kind));
    }

    c.showPassword->SetToolTip(Text(12));
    c.refreshSources->SetToolTip(Text(25));
    c.generatePassword->SetToolTip(Text(120));

    for (int page = 0; page < 4; ++page) {
        c.notebook->SetPageText(static_cast<size_t>(page), Text(page + 1));
    }
    // Windows' tab control repaints only the tabs themselves: where the strip got shorter, the
    // ends of the longer labels stayed on the screen until the window was next drawn whole.
    c.notebook->Refresh();

    FillLanguageList();
    session_->InternetSource().FillInternetSourceChoice();

    // Relabelled in place: the button keeps its enabled state.
    session_->State().presentation.startStopEntry = running ? kStopLabel : kStartLabel;
    c.startStop->SetLabel(Text(running ? kStopLabel : kStartLabel));
    c.startStop->SetSize(10, 170, 140, 65);
    c.startStop->SetFont(StartStopFont());

    if (const auto layout = LanguageLayoutFor(state.languageIndex)) {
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
        Place(c.internetSource, layout->internetSource);
    }
    session_->Clients().ShowClients();
}

void HotspotFrame::ChangeLanguage() {
    session_->State().languageIndex = controls_.language->GetSelection();
    ApplyLanguage();
    if (tray_) {
        tray_->SetTrayIcon();
    }
}

}  // namespace skyvane
