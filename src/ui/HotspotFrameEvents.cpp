// The main window's event bindings and the handlers that belong to the window itself.
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "core/hotspot/MobileHotspotTexts.h"
#include "core/text/Utf8.h"
#include "core/update/WebAddress.h"
#include "platform/Browser.h"
#include "platform/CodePage.h"
#include "platform/PasswordField.h"
#include "platform/Paths.h"
#include "settings/ProgramRegistry.h"
#include "ui/ControlIds.h"
#include "ui/HotspotDetailsWindow.h"
#include "ui/HotspotFrame.h"
#include "ui/IpAssignConfirmDialog.h"
#include "ui/PasswordGenerator.h"
#include "ui/TrayIcon.h"
#include "ui/TroubleshooterWindow.h"

namespace skyvane {

void HotspotFrame::BindEvents() {
    Bind(wxEVT_BUTTON, &HotspotFrame::OnDetails, this, ID_BUTTON3);
    Bind(wxEVT_BUTTON, &HotspotFrame::OnRefreshSources, this, ID_BITMAPBUTTON1);
    Bind(wxEVT_BUTTON, &HotspotFrame::OnShowPassword, this, ID_BITMAPBUTTON2);
    Bind(wxEVT_BUTTON, &HotspotFrame::OnHideToTray, this, ID_BUTTON6);
    Bind(wxEVT_BUTTON, &HotspotFrame::OnGeneratePassword, this, ID_BITMAPBUTTON3);
    Bind(wxEVT_BUTTON, &HotspotFrame::OnStartStop, this, ID_BUTTON7);
    controls_.clientsGrid->Bind(wxEVT_KEY_DOWN, &HotspotFrame::OnGridKey, this);
    Bind(wxEVT_BUTTON, &HotspotFrame::OnRefreshClients, this, ID_BUTTON4);
    Bind(wxEVT_CHOICE, &HotspotFrame::OnLanguageChosen, this, ID_CHOICE2);
    Bind(wxEVT_CHECKBOX, &HotspotFrame::OnRunAtStartup, this, ID_CHECKBOX3);
    Bind(wxEVT_BUTTON, &HotspotFrame::OnResetWifi, this, ID_BUTTON5);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OpenTroubleshooterWindow(); }, ID_BUTTON8);
    Bind(wxEVT_CHECKBOX, &HotspotFrame::OnFixedAddress, this, ID_CHECKBOX6);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &HotspotFrame::OnPageChanged, this, ID_NOTEBOOK1);
    Bind(wxEVT_CLOSE_WINDOW, &HotspotFrame::OnCloseRequest, this);
    Bind(wxEVT_ACTIVATE, &HotspotFrame::OnActivate, this);
    Bind(wxEVT_HTML_LINK_CLICKED, &HotspotFrame::OnLinkClicked, this, ID_HTMLWINDOW1);
#ifdef wxHAS_POWER_EVENTS
    Bind(wxEVT_POWER_RESUME, [this](wxPowerEvent&) { OnPowerResume(); });
#endif
    Bind(wxEVT_TIMER, &HotspotFrame::OnMonitorTick, this, kMonitorTimerId);
    Bind(wxEVT_CHOICE, &HotspotFrame::OnBandChosen, this, ID_CHOICE3);
    Bind(wxEVT_CHOICE, &HotspotFrame::OnSecurityChosen, this, ID_CHOICE4);
    // Each box the settings file keeps: a click sets its option with it.
    for (const OptionBoxControl& option : controls_.optionBoxes) {
        if (FlagFor(option.box) != nullptr) {
            Bind(
                wxEVT_CHECKBOX,
                [this, box = option.box](wxCommandEvent& event) {
                    session_->OptionBoxClicked(box, event.IsChecked());
                },
                option.control->GetId());
        }
    }
}

void HotspotFrame::OpenTroubleshooterWindow() {
    RestoreWindow();
    OpenTroubleshooter(this, *session_);
}

// The first click goes to the session, which either deals with it or answers that the user must
// agree first. Only then is the question asked, and the reset itself runs from the callback.
void HotspotFrame::OnResetWifi(wxCommandEvent& /*event*/) {
    if (session_->Reset().ResetClicked() == WifiReset::Click::NeedsConfirmation) {
        const ProgramState& state = session_->State();
        AskWifiResetConfirmation(this, state.texts, state.languageIndex,
                                 [this] { session_->Reset().ConfirmReset(); });
    }
}

void HotspotFrame::OnFixedAddress(wxCommandEvent& /*event*/) {
    FixedAddress& address = session_->HotspotAddress();
    // The box has already changed when its event arrives, so the value passed is the new state.
    if (address.SelfAssignIpToggled(controls_.fixedAddress->IsChecked()) ==
        FixedAddress::Toggle::NeedsConfirmation) {
        const ProgramState& state = session_->State();
        AskFixedAddressConfirmation(this, state.texts, state.languageIndex,
                                    [this] { session_->HotspotAddress().ConfirmSelfAssignIp(); });
    }
}

void HotspotFrame::OnDetails(wxCommandEvent& /*event*/) {
    const ProgramState& state = session_->State();
    if (state.presentation.hotspotState != kHotspotStarted) {
        return;
    }
    const auto wide = [](const std::string& text) { return platform::FromSystemCodePage(text); };
    HotspotDetails details;
    details.ssid = wide(state.lastStatus.ssid);
    details.maxClients = wide(state.lastStatus.maxClients);
    details.authentication = wide(state.lastStatus.authentication);
    details.cipher = wide(state.lastStatus.cipher);
    details.bssid = wide(state.lastStatus.bssid);
    details.scopeAddress = wide(state.adapter.scopeAddress);
    details.standaloneDhcpAddress = wide(state.adapter.standaloneDhcpAddress);
    details.channel = wide(state.lastStatus.channel);
    details.sharedConnection = session_->SharingState().SharedConnectionName();
    details.userKey = wide(state.lastStatus.userKey);
    if (session_->Ways().MobileHotspotInUse()) {
        // Windows' mobile hotspot: its band, where Windows tells it, and its clients.
        const std::optional<TetheringWiFiBand> band = TetheringWiFiBandFromName(state.lastStatus.band);
        details.band = band ? std::wstring(Text(BandEntry(*band)).wc_str()) : std::wstring(L"-");
        details.clientCount = wide(state.lastStatus.clientCount);
        // Windows shares the chosen connection's profile, or without a choice its internet
        // connection's, by itself.
        const std::wstring chosen = session_->InternetSource().SelectedInternetSource();
        details.sharedConnection = chosen.empty() ? session_->InternetSource().BestConnectionName() : chosen;
    }
    ToggleHotspotDetails(this, state.texts, state.languageIndex, details);
}

void HotspotFrame::OnShowPassword(wxCommandEvent& /*event*/) {
    passwordShown_ = !passwordShown_;
    controls_.showPassword->SetBitmap(passwordShown_ ? bitmaps_.hidePass : bitmaps_.showPass);
    controls_.showPassword->SetToolTip(
        Text(passwordShown_ ? text_entry::kHidePassword : text_entry::kViewPassword));
    platform::SetPasswordVisible(controls_.password, passwordShown_);
    controls_.password->Refresh();
}

// Only the window goes out of sight: the session and the monitor timer keep running.
void HotspotFrame::OnHideToTray(wxCommandEvent& /*event*/) {
    Hide();
}

void HotspotFrame::OnGeneratePassword(wxCommandEvent& /*event*/) {
    // SetValue, not ChangeValue: the field reports the change as typing would.
    controls_.password->SetValue(GenerateHotspotPassword());
}

void HotspotFrame::OnLinkClicked(wxHtmlLinkEvent& event) {
    // The About page's links, and an update's address that came over the network: only web
    // and mail addresses are handed to the shell.
    const std::wstring address = event.GetLinkInfo().GetHref().ToStdWstring();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test, and it is case-sensitive. Other addresses are dropped silently: the event is not
    // skipped, so the HTML window does not load them itself either.
    if (IsWebAddress(EncodeUtf8(address)) || address.rfind(L"mailto:", 0) == 0) {
        platform::OpenInBrowser(address);
    }
}

void HotspotFrame::OnPowerResume() {
    session_->PowerResumed();
}

void HotspotFrame::OnMonitorTick(wxTimerEvent& /*event*/) {
    session_->MonitorTick();
    if (tray_) {
        tray_->UpdateTooltip();
    }
    ShowBandChoice(false);  // the mobile hotspot's bands arrive with its capability
    ShowSecurityChoice(false);
    // After a restart with a new password, an open details window shows the key that runs.
    if (FindHotspotDetails(this) != nullptr) {
        const HotspotStatus& status = session_->State().lastStatus;
        UpdateHotspotDetailsKey(this, platform::FromSystemCodePage(status.ssid),
                                platform::FromSystemCodePage(status.userKey));
    }
}

void HotspotFrame::OnGridKey(wxKeyEvent& event) {
    // Only the arrows move the selection; the grid's own key handling never runs.
    wxGrid* grid = controls_.clientsGrid;
    const wxArrayInt selected = grid->GetSelectedRows();
    // Without a selection there is no row to start from, and the minimum below needs at least one
    // element.
    if (selected.empty()) {
        return;
    }
    // With several rows selected, the topmost one counts: from rows 2 and 4, Down goes to 3 and Up
    // goes to 1.
    const int top = *std::min_element(selected.begin(), selected.end());
    int row = -1;
    // At either end row stays -1 and nothing moves: in a grid of 5 rows, Down on row 4 fails the
    // test 4 < 4.
    if (event.GetKeyCode() == WXK_DOWN && top < grid->GetNumberRows() - 1) {
        row = top + 1;
    } else if (event.GetKeyCode() == WXK_UP && top > 0) {
        row = top - 1;
    }
    if (row >= 0) {
        // The false replaces the old selection instead of adding to it, so one row is left
        // selected.
        grid->SelectRow(row, false);
        grid->SetGridCursor(row, 1);
    }
}

void HotspotFrame::OnPageChanged(wxBookCtrlEvent& event) {
    session_->Clients().ClientsPageChanged(event.GetSelection());
    event.Skip();
}

void HotspotFrame::OnRefreshClients(wxCommandEvent& /*event*/) {
    session_->Clients().RefreshClients();
}

void HotspotFrame::OnActivate(wxActivateEvent& event) {
    // The window got the focus: bring the clients list up to date, unless something runs.
    HotspotSession& session = *session_;
    // The event also comes when the window loses the focus, hence GetActive. An empty operation id
    // means that the main queue is running nothing, and the last test keeps a second refresh from
    // starting over a running one.
    if (event.GetActive() && session.IsReady() &&
        session.State().presentation.hotspotState == kHotspotStarted &&
        session.MainQueue().Queue().CurrentOperationId().empty() &&
        !session.Clients().ClientsRefreshRunning()) {
        session.Clients().LoadClients();
    }
    // The base class still has to see the event; on Windows it gives the keyboard focus back to
    // the child that had it.
    event.Skip();
}

// CanVeto is false for a close that cannot be refused, and the plan takes that into account. The
// same plan is handed to EndProgram, so the decision is not made a second time from a state that
// may have changed.
void HotspotFrame::OnCloseRequest(wxCloseEvent& event) {
    const EndingPlan plan = session_->PlanEnd(Ending::CloseBox, event.CanVeto());
    if (plan.hideOnly) {
        // To the notification area: the hotspot goes on and nothing is saved.
        event.Veto();
        Hide();
        return;
    }
    EndProgram(Ending::CloseBox, plan);
}

void HotspotFrame::OnRefreshSources(wxCommandEvent& /*event*/) {
    session_->InternetSource().RefreshConnections();
}

void HotspotFrame::OnStartStop(wxCommandEvent& /*event*/) {
    session_->Hotspot().StartStopClicked();
}

void HotspotFrame::OnLanguageChosen(wxCommandEvent& /*event*/) {
    ChangeLanguage();
}

// The choice is not copied into the options as the other boxes' are: the startup entry itself is
// the record, and the constructor ticks the box when it finds one.
void HotspotFrame::OnRunAtStartup(wxCommandEvent& /*event*/) {
    if (controls_.runAtStartup->IsChecked()) {
        AddStartupEntry(platform::ExecutablePath());
    } else {
        RemoveStartupEntry();
    }
}

}  // namespace skyvane
