// The main window's event bindings and the handlers that belong to the window itself.
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>

#include "platform/Paths.h"
#include "settings/ProgramRegistry.h"
#include "ui/ControlIds.h"
#include "ui/HotspotFrame.h"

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
    Bind(wxEVT_CHECKBOX, &HotspotFrame::OnCloseToTray, this, ID_CHECKBOX5);
    Bind(wxEVT_CHECKBOX, &HotspotFrame::OnAutoRefresh, this, ID_CHECKBOX7);
    Bind(wxEVT_BUTTON, &HotspotFrame::OnResetWifi, this, ID_BUTTON5);
    Bind(wxEVT_CHECKBOX, &HotspotFrame::OnAutoRestart, this, ID_CHECKBOX1);
    Bind(wxEVT_CHECKBOX, &HotspotFrame::OnFixedAddress, this, ID_CHECKBOX6);
    Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &HotspotFrame::OnPageChanged, this, ID_NOTEBOOK1);
    Bind(wxEVT_CLOSE_WINDOW, &HotspotFrame::OnCloseRequest, this);
    Bind(wxEVT_ACTIVATE, &HotspotFrame::OnActivate, this);
    Bind(wxEVT_HTML_LINK_CLICKED, &HotspotFrame::OnLinkClicked, this, ID_HTMLWINDOW1);
#ifdef wxHAS_POWER_EVENTS
    Bind(wxEVT_POWER_RESUME, [this](wxPowerEvent&) { OnPowerResume(); });
#endif
    Bind(wxEVT_TIMER, &HotspotFrame::OnMonitorTick, this, kMonitorTimerId);
}

// Handlers whose features are not part of the window yet take the event and do nothing, so
// the control stays quiet rather than doing a toolkit default.
void HotspotFrame::OnDetails(wxCommandEvent& /*event*/) {}
void HotspotFrame::OnShowPassword(wxCommandEvent& /*event*/) {}
void HotspotFrame::OnHideToTray(wxCommandEvent& /*event*/) {}
void HotspotFrame::OnGeneratePassword(wxCommandEvent& /*event*/) {}
void HotspotFrame::OnResetWifi(wxCommandEvent& /*event*/) {}
void HotspotFrame::OnFixedAddress(wxCommandEvent& /*event*/) {}
void HotspotFrame::OnLinkClicked(wxHtmlLinkEvent& /*event*/) {}

void HotspotFrame::OnPowerResume() {
    session_->PowerResumed();
}

void HotspotFrame::OnMonitorTick(wxTimerEvent& /*event*/) {
    session_->MonitorTick();
}

void HotspotFrame::OnGridKey(wxKeyEvent& event) {
    event.Skip();
}

void HotspotFrame::OnPageChanged(wxBookCtrlEvent& event) {
    session_->Clients().ClientsPageChanged(event.GetSelection());
    event.Skip();
}

void HotspotFrame::OnRefreshClients(wxCommandEvent& /*event*/) {
    session_->Clients().RefreshClients();
}

void HotspotFrame::OnActivate(wxActivateEvent& event) {
    event.Skip();
}

void HotspotFrame::OnCloseRequest(wxCloseEvent& /*event*/) {
    monitorTimer_.Stop();
    Destroy();
}

void HotspotFrame::OnRefreshSources(wxCommandEvent& /*event*/) {
    session_->InternetSource().RefreshConnections();
}

void HotspotFrame::OnStartStop(wxCommandEvent& /*event*/) {
    session_->Hotspot().StartStopClicked();
}

// The option boxes only copy their state into their option.
void HotspotFrame::OnCloseToTray(wxCommandEvent& event) {
    session_->State().options.closeToTray = event.IsChecked();
}

void HotspotFrame::OnAutoRefresh(wxCommandEvent& event) {
    session_->State().options.autoRefreshClients = event.IsChecked();
}

void HotspotFrame::OnAutoRestart(wxCommandEvent& event) {
    session_->State().options.autoRestart = event.IsChecked();
}

void HotspotFrame::OnLanguageChosen(wxCommandEvent& /*event*/) {
    ChangeLanguage();
}

void HotspotFrame::OnRunAtStartup(wxCommandEvent& /*event*/) {
    if (controls_.runAtStartup->IsChecked()) {
        AddStartupEntry(platform::ExecutablePath());
    } else {
        RemoveStartupEntry();
    }
}

}  // namespace skyvane
