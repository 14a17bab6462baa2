// Writing the current language into the window: every control's text (RelabelControls), the
// texts that follow the program's state (ShowStateInLanguage), the lists whose items are texts
// (RefillLists), then the sizes, places, fonts and enabled states the new texts need
// (RefitControls).
#include <array>
#include <iterator>
#include <utility>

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

#include "core/ui/WindowGeometry.h"
#include "ui/HotspotFrame.h"
#include "ui/MainWindowLayout.h"
#include "ui/TrayIcon.h"
#include "ui/TroubleshooterWindow.h"

namespace skyvane {
namespace {

using Labelled = std::pair<wxWindow*, TextId>;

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
    // Read before anything changes: the re-fit gives these two buttons back their enabled state.
    const bool detailsEnabled = controls_.detailsButton->IsEnabled();
    const bool resetEnabled = controls_.resetWifi->IsEnabled();
    // Outside the six languages the buttons the re-fit places keep their texts and places.
    const std::optional<LanguageLayout> layout = LanguageLayoutFor(session_->State().languageIndex);

    RelabelControls(layout.has_value());
    ShowStateInLanguage();
    RefillLists();
    RefitControls(layout ? &*layout : nullptr, detailsEnabled, resetEnabled);
    session_->Clients().ShowClients();
    if (TroubleshooterWindow* troubleshooter = FindTroubleshooter(this)) {
        troubleshooter->ApplyLanguage();
    }
}

void HotspotFrame::RelabelControls(bool withPlacedButtons) {
    using namespace text_entry;
    MainControls& c = controls_;

    SetTitle(Text(kProductTitle));
    c.clientsGrid->SetColLabelValue(0, Text(kDeviceColumn));

    const Labelled labels[] = {
        {c.ssidLabel, kSsidLabel},
        {c.passwordLabel, kPasswordLabel},
        {c.sourceLabel, kSourceLabel},
        {c.passwordHint, kPasswordHint},
        {c.clientsLabel, kClientsHeading},
        {c.languageLabel, kLanguageLabel},
        {c.bandLabel, kBandChoiceLabel},
        {c.troubleshoot, kTroubleshooterOpen},
        {c.securityLabel, kSecurityChoiceLabel},
    };
    for (const auto& [control, entry] : labels) {
        control->SetLabel(Text(entry));
    }
    for (const OptionBoxControl& option : c.optionBoxes) {
        option.control->SetLabel(Text(option.label));
    }
    const Labelled tips[] = {
        // What a click on it would do: hide a password that is shown, show one that is hidden.
        {c.showPassword, passwordShown_ ? kHidePassword : kViewPassword},
        {c.refreshSources, kRefreshSourcesTip},
        {c.generatePassword, kGeneratePasswordTip},
    };
    for (const auto& [control, entry] : tips) {
        control->SetToolTip(Text(entry));
    }
    const TextId tabs[] = {kConfigurationTab, kClientsTab, kSettingsTab, kAboutTab};
    for (size_t page = 0; page < std::size(tabs); ++page) {
        c.notebook->SetPageText(page, Text(tabs[page]));
    }
    const TextId sections[] = {kApplicationSection, kIpConfigurationSection, kHotspotSection};
    for (size_t section = 0; section < std::size(sections); ++section) {
        c.sections->SetPageText(section, Text(sections[section]));
    }

    c.fixedAddressInfo->SetLabel(Text(kFixedAddressInfoBefore) +
                                 wxString(session_->State().adapter.scopeAddress) +
                                 Text(kFixedAddressInfoAfter));
    RenderAboutPage();

    if (withPlacedButtons) {
        const Labelled buttons[] = {
            {c.detailsButton, kDetailsButton},
            {c.refreshClients, kRefreshClients},
            {c.resetWifi, kResetWifi},
            {c.hideToTray, kHideToTray},
        };
        for (const auto& [button, entry] : buttons) {
            button->SetLabel(Text(entry));
        }
    }
}

void HotspotFrame::ShowStateInLanguage() {
    Screen& screen = session_->Display();
    HotspotPresentation& presentation = session_->State().presentation;
    const bool running = presentation.hotspotState == kHotspotStarted;

    screen.Header().noHotspotText = running ? std::wstring() : screen.Text(text_entry::kNoHotspotCreated);
    screen.ShowHeader();
    screen.RenderStatusLine();

    // The status-bar message again, in its colour; a "checking" message stays as it is.
    const int kind = presentation.statusKind;
    if (presentation.statusTextEntry &&
        (kind == kStatusError || kind == kStatusNormal || kind == kStatusInfo)) {
        screen.ShowStatusEntry(*presentation.statusTextEntry, static_cast<StatusKind>(kind));
    }

    // Relabelled in place: the button keeps its enabled state.
    const TextId startStop = running ? text_entry::kStopWifi : text_entry::kStartWifi;
    presentation.startStopEntry = startStop;
    controls_.startStop->SetLabel(Text(startStop));
}

void HotspotFrame::RefillLists() {
    FillLanguageList();
    session_->InternetSource().FillInternetSourceChoice();
    ShowBandChoice(true);
    ShowSecurityChoice(true);
}

void HotspotFrame::RefitControls(const LanguageLayout* layout, bool detailsEnabled, bool resetEnabled) {
    using namespace geometry;
    MainControls& c = controls_;

    for (const OptionBoxControl& option : c.optionBoxes) {
        if (option.relabelledSize) {
            SetCheckBoxSize(option.control, option.relabelledSize->width, option.relabelledSize->height);
        }
    }
    // The section list takes the width of its new labels.
    c.sections->GetTreeCtrl()->InvalidateBestSize();
    c.sections->SendSizeEvent();
    // Wrapping rewrites the label, so it comes after the relabelling.
    c.fixedAddressInfo->Wrap(kFixedAddressInfo.width);

    // "Clients:" grows with its text (the count beside it moves per language); the toolkit
    // skips the resize when the text did not change, so fit it here.
    c.clientsLabel->InvalidateBestSize();
    c.clientsLabel->SetSize(c.clientsLabel->GetBestSize().x, c.clientsLabel->GetSize().y);

    // Windows' tab control repaints only the tabs themselves: where the strip got shorter, the
    // ends of the longer labels stayed on the screen until the window was next drawn whole.
    c.notebook->Refresh();

    Place(c.startStop, kStartStop);
    c.startStop->SetFont(StartStopFont());

    if (layout != nullptr) {
        Place(c.detailsButton, kDetails);
        c.detailsButton->SetFont(Face(9));
        Place(c.refreshClients, kRefreshClients);
        Place(c.resetWifi, kResetWifi);
        c.hideToTray->SetWindowStyleFlag(c.hideToTray->GetWindowStyleFlag() | wxBU_EXACTFIT);
        Place(c.hideToTray, kHideToTray);
        c.detailsButton->Enable(detailsEnabled);
        c.resetWifi->Enable(resetEnabled);
        c.hideToTray->Enable();
        Place(c.language, layout->languageChoice);
        Place(c.clientCount, layout->clientCount);
        Place(c.internetSource, layout->internetSource);
    }
}

void HotspotFrame::ChangeLanguage() {
    session_->State().languageIndex = controls_.language->GetSelection();
    ApplyLanguage();
    if (tray_) {
        tray_->SetTrayIcon();
    }
}

}  // namespace skyvane
