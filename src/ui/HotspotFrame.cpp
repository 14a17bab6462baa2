#include "ui/HotspotFrame.h"

#include <wx/app.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <wx/html/htmlwin.h>
#include "ProductSettings.h"
#include "core/update/AboutPage.h"
#include "platform/HostSystem.h"
#include "platform/OpenMessageBoxes.h"
#include "settings/ProgramRegistry.h"
#include "ui/MainWindowLayout.h"
#include "ui/Messages.h"
#include "ui/TrayIcon.h"
#include "ui/TroubleshooterWindow.h"
#include "ui/UpdateDialog.h"

namespace skyvane {

HotspotFrame::HotspotFrame(wxWindow* parent, wxWindowID id, FrameServices services)
    : messages_(services.messages), monitorTimer_(this, kMonitorTimerId) {
    if (messages_ == nullptr) {
        ownMessages_ = std::make_unique<MessageBoxPresenter>();
        messages_ = ownMessages_.get();
    }
    session_ = std::make_unique<HotspotSession>(*this, services.session);
    bitmaps_ = LoadBitmaps();
    CreateWindow(parent, id);
    BuildMainWindow(*this, bitmaps_, controls_);
    DisableUntilInspected();
    SetStatusBar(controls_.statusBar);
    Centre(wxBOTH);
    BindEvents();

    Screen& screen = session_->Display();
    screen.ShowStatusLineIdle();

    // Keep the computer from sleeping while we run; a second try if the first is refused.
    if (platform::SetExecutionState(platform::kEsContinuous | platform::kEsSystemRequired) == 0) {
        platform::SetExecutionState(platform::kEsContinuous | platform::kEsSystemRequired);
    }

    FinishGrid();
    SetIcons(LoadLogoIcons());
    CreateStatusMessageLabel();
    CreateUpdateCheck();

    session_->BeginFirstWork();
    controls_.runAtStartup->SetValue(!ReadStartupEntry().empty());
    FillLanguageList();
    session_->LoadSavedSettings();
    session_->Clients().SetJoinNoticeSink([this](const std::wstring& text) { ShowJoinNotice(text); });
    ApplyLanguage();
    controls_.statusBar->SetStatusText(wxString("v") + product::kVersion, 1);
    screen.Header().countShown = session_->State().presentation.hotspotState == kHotspotStarted;
    screen.ShowHeader();

    // The connections are listed once the window is on screen: the listing script may take
    // Windows many seconds (up to its time limit), and the window must not wait for it.
    CallAfter(&HotspotFrame::FinishStartUp);
}

void HotspotFrame::FinishStartUp() {
    session_->ListConnectionsAtStart();
    if (session_->State().ending) {
        return;  // told to end while the listing ran: nothing more starts
    }
    // Only now, with every control in place and the choice filled, may results and ticks reach
    // the program's logic.
    session_->Ready();
    monitorTimer_.Start(kMonitorIntervalMs);
}

HotspotFrame::~HotspotFrame() {
    monitorTimer_.Stop();
    updateCheck_.reset();
    if (tray_) {
        tray_->RemoveIcon();
    }
    // The troubleshooter's window is a child, deleted by the toolkit after this body, so it lets
    // go of the session first (also one whose Destroy() is still pending).
    for (wxWindow* child : GetChildren()) {
        if (auto* troubleshooter = dynamic_cast<TroubleshooterWindow*>(child)) {
            troubleshooter->ForgetSession();
        }
    }
    // The session goes before the controls it draws on.
    session_.reset();
}

bool HotspotFrame::Destroy() {
    if (session_ && (session_->Runner().Waiting() || session_->ExitWaitsForCommand())) {
        // Again a little later, from a timer. A posted call would be handled straight away by the
        // wait's own event dispatching, post itself again, and so on: the wait would never end.
        session_->Time().After(kDestroyRetryMs, [this] { Destroy(); });
        return true;
    }
    // The window goes at the next idle time, which a wait begun before then would reach with its
    // caller still on the stack.
    monitorTimer_.Stop();
    if (session_) {
        session_->Runner().RefuseNewWaits();
    }
    return wxFrame::Destroy();
}

wxString HotspotFrame::Text(TextId entry) const {
    return wxString(session_->Display().Text(entry));
}

void HotspotFrame::CreateWindow(wxWindow* parent, wxWindowID id) {
    // A fixed layout: no resize border and no maximize box.
    Create(parent, id, product::kName, wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxMINIMIZE_BOX | wxCLOSE_BOX | wxSYSTEM_MENU | wxBORDER_SUNKEN | wxCLIP_CHILDREN);
    SetClientSize(500, 330);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    SetFont(Face(10));
}

void HotspotFrame::DisableUntilInspected() {
    // Nothing can be started before the first inspection has shown that the adapter can host.
    for (wxWindow* control :
         {static_cast<wxWindow*>(controls_.detailsButton), static_cast<wxWindow*>(controls_.ssidLabel),
          static_cast<wxWindow*>(controls_.ssid), static_cast<wxWindow*>(controls_.passwordLabel),
          static_cast<wxWindow*>(controls_.password), static_cast<wxWindow*>(controls_.sourceLabel),
          static_cast<wxWindow*>(controls_.internetSource), static_cast<wxWindow*>(controls_.refreshSources),
          static_cast<wxWindow*>(controls_.passwordHint), static_cast<wxWindow*>(controls_.startStop),
          static_cast<wxWindow*>(controls_.clientsGrid), static_cast<wxWindow*>(controls_.clientsLabel),
          static_cast<wxWindow*>(controls_.resetWifi)}) {
        control->Disable();
    }
}

void HotspotFrame::FinishGrid() {
    wxGrid* grid = controls_.clientsGrid;
    grid->SetSelectionMode(wxGrid::wxGridSelectRows);
    grid->SetColSize(0, 200);
    grid->SetColSize(1, 125);
    grid->SetColSize(2, 125);
    grid->ForceRefresh();
}

void HotspotFrame::CreateStatusMessageLabel() {
    controls_.statusMessage =
        new wxStaticText(controls_.statusBar, wxID_ANY, "", wxPoint(2, 5), wxDefaultSize, 0, "staticText");
    // A click on the status bar while it shows a failure opens the troubleshooter.
    for (wxWindow* statusArea :
         {static_cast<wxWindow*>(controls_.statusBar), static_cast<wxWindow*>(controls_.statusMessage)}) {
        statusArea->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
            if (statusShowsFailure_) {
                OpenTroubleshooterWindow();
            }
            event.Skip();
        });
    }
}

void HotspotFrame::EndProgram(Ending ending) {
    EndProgram(ending, session_->PlanEnd(ending, false));
}

void HotspotFrame::EndProgram(Ending ending, const EndingPlan& plan) {
    if (session_->ExitStarted()) {
        return;  // a second request to end (the session's end after its query) changes nothing
    }
    monitorTimer_.Stop();
    if (tray_) {
        // A termination request can come while the icon's menu is open; its loop would keep the
        // program waiting for a click.
        tray_->CloseMenu();
        tray_->RemoveIcon();
    }
    session_->ExitCleanup(ending, plan);
    // A message box still open would hold the program in its loop until someone answers it.
    platform::CloseOpenMessageBoxes();
    Destroy();
    // The window goes at the next idle time; a request from outside (a signal) brings no event
    // of its own that would lead there.
    wxWakeUpIdle();
}

void HotspotFrame::CreateUpdateCheck() {
    updateCheck_ = std::make_unique<UpdateCheck>(
        UpdateCheckHooks{[this](const UpdateInfo&) { RenderAboutPage(); },
                         [this](const UpdateInfo& info) {
                             const ProgramState& state = session_->State();
                             OfferUpdateDownload(this, state.texts, state.languageIndex, info);
                         }});
    // The check waits for the first tick that finds the window shown; an unticked box by then
    // uses the check up without a download.
    session_->HotspotMonitor().SetFirstTickAction([this] {
        Options& options = session_->State().options;
        if (options.updateCheckPending) {
            options.updateCheckPending = false;
            updateCheck_->RunUpdateCheck(controls_.checkUpdates->IsChecked(),
                                         session_->State().showUpdateDialog);
        }
    });
}

void HotspotFrame::RenderAboutPage() {
    const ProgramState& state = session_->State();
    controls_.about->SetPage(AboutPageHtml(state.texts, state.languageIndex, updateCheck_->Found()));
}

void HotspotFrame::CreateTrayIcon() {
    tray_ = std::make_unique<TrayIcon>(*this);
    tray_->SetTrayIcon();
}

}  // namespace skyvane
