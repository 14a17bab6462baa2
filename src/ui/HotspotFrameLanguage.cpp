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

    c.clientsGrid->SetColLabelValue(0, Text(text_entry::kDeviceColumn));
    SetTitle(Text(text_entry::kProductTitle));

    c.ssidLabel->SetLabel(Text(text_entry::kSsidLabel));
    c.passwordLabel->SetLabel(Text(text_entry::kPasswordLabel));
    c.sourceLabel->SetLabel(Text(text_entry::kSourceLabel));
    c.startSavedHotspot->SetLabel(Text(text_entry::kStartSavedHotspotOption));
    c.languageLabel->SetLabel(Text(text_entry::kLanguageLabel));

    const std::pair<wxCheckBox*, TextId> boxes[] = {{c.runAtStartup, text_entry::kRunAtStartupOption},
                                                    {c.checkUpdates, text_entry::kCheckUpdatesOption},
                                                    {c.closeToTray, text_entry::kCloseToTrayOption},
                                                    {c.fixedAddress, text_entry::kFixedAddressOption},
                                                    {c.autoRefreshClients, text_entry::kAutoRefreshOption},
                                                    {c.autoRestart, text_entry::kAutoRestartOption}};
    for (const auto& [box, entry] : boxes) {
        box->SetLabel(Text(entry));
        SetCheckBoxSize(box, 390, 13);
    }

    c.sections->SetPageText(0, Text(text_entry::kApplicationSection));
    c.sections->SetPageText(1, Text(text_entry::kIpConfigurationSection));
    ApplyHotspotSectionLanguage();
    // The section list takes the width of its new labels.
    c.sections->GetTreeCtrl()->InvalidateBestSize();
    c.sections->SendSizeEvent();

    c.fixedAddressInfo->SetLabel(Text(text_entry::kFixedAddressInfoBefore) +
                                 wxString(state.adapter.scopeAddress) +
                                 Text(text_entry::kFixedAddressInfoAfter));
    c.fixedAddressInfo->Wrap(350);

    RenderAboutPage();

    // "Clients:" grows with its text (the count beside it moves per language); the toolkit
    // skips the resize when the text did not change, so fit it here.
    c.clientsLabel->SetLabel(Text(text_entry::kClientsHeading));
    c.clientsLabel->InvalidateBestSize();
    c.clientsLabel->SetSize(c.clientsLabel->GetBestSize().x, c.clientsLabel->GetSize().y);
    c.passwordHint->SetLabel(Text(text_entry::kPasswordHint));
    screen.Header().noHotspotText = running ? std::wstring() : screen.Text(text_entry::kNoHotspotCreated);
    screen.ShowHeader();

    screen.RenderStatusLine();

    // The status-bar message again, in its colour; a "checking" message stays as it is.
    const int kind = state.presentation.statusKind;
    if (state.presentation.statusTextEntry &&
        (kind == kStatusError || kind == kStatusNormal || kind == kStatusInfo)) {
        screen.ShowStatusEntry(*state.presentation.statusTextEntry, static_cast<StatusKind>(kind));
    }

    c.showPassword->SetToolTip(Text(text_entry::kViewPassword));
    c.refreshSources->SetToolTip(Text(text_entry::kRefreshSourcesTip));
    c.generatePassword->SetToolTip(Text(text_entry::kGeneratePasswordTip));

    const TextId tabs[] = {text_entry::kConfigurationTab, text_entry::kClientsTab, text_entry::kSettingsTab,
                           text_entry::kAboutTab};
    for (size_t page = 0; page < std::size(tabs); ++page) {
        c.notebook->SetPageText(page, Text(tabs[page]));
    }
    // Windows' tab control repaints only the tabs themselves: where the strip got shorter, the
    // ends of the longer labels stayed on the screen until the window was next drawn whole.
    c.notebook->Refresh();

    FillLanguageList();
    session_->InternetSource().FillInternetSourceChoice();

    // Relabelled in place: the button keeps its enabled state.
    const TextId startStop = running ? text_entry::kStopWifi : text_entry::kStartWifi;
    session_->State().presentation.startStopEntry = startStop;
    c.startStop->SetLabel(Text(startStop));
    c.startStop->SetSize(10, 170, 140, 65);
    c.startStop->SetFont(StartStopFont());

    if (const auto layout = LanguageLayoutFor(state.languageIndex)) {
        const wxFont small = Face(9);
        c.detailsButton->SetLabel(Text(text_entry::kDetailsButton));
        c.detailsButton->SetSize(25, 32, 80, 23);
        c.detailsButton->SetFont(small);
        c.refreshClients->SetLabel(Text(text_entry::kRefreshClients));
        c.refreshClients->SetSize(375, 20, 110, 25);
        c.resetWifi->SetLabel(Text(text_entry::kResetWifi));
        c.resetWifi->SetSize(80, 200, 200, 23);
        c.hideToTray->SetLabel(Text(text_entry::kHideToTray));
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
