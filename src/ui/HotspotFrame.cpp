#include "ui/HotspotFrame.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/fs_inet.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "ProductSettings.h"
#include "engine/Pause.h"
#include "platform/HostSystem.h"
#include "platform/Paths.h"
#include "settings/ProgramRegistry.h"
#include "settings/SettingsFile.h"
#include "ui/MainWindowLayout.h"
#include "ui/Messages.h"
#include "ui/TrayIcon.h"

namespace skyvane {

class HotspotFrame::MainQueueHooks : public QueueHooks {
public:
    explicit MainQueueHooks(HotspotFrame& frame) : frame_(frame) {}
    void AfterCommand(AfterStep step) override {
        switch (step) {
            case AfterStep::ApplySharing:
                frame_.sharing_.ApplySharingAfterStart();
                break;
            case AfterStep::Pause400:
                frame_.Pauses().Pause(400);
                break;
            case AfterStep::Pause1000:
                frame_.Pauses().Pause(1000);
                break;
            case AfterStep::None:
                break;
        }
    }
    void DispatchResult(const std::string& id, const std::string& out, const std::string& err,
                        int exitCode) override {
        frame_.dispatcher_.DispatchResult(id, out, err, exitCode);
    }

private:
    HotspotFrame& frame_;
};

class HotspotFrame::ClientsQueueHooks : public QueueHooks {
public:
    explicit ClientsQueueHooks(HotspotFrame& frame) : frame_(frame) {}
    void QueueDrained() override { frame_.clientsPage_.SetClientsRefreshRunning(false); }
    void DispatchResult(const std::string& id, const std::string& out, const std::string& err,
                        int exitCode) override {
        frame_.dispatcher_.DispatchResult(id, out, err, exitCode);
    }

private:
    HotspotFrame& frame_;
};

namespace {

// The service given, or a real one of our own.
template <typename Interface, typename Real>
Interface* ServiceOrOwn(Interface* given, std::unique_ptr<Interface>& own) {
    if (given != nullptr) {
        return given;
    }
    own = std::make_unique<Real>();
    return own.get();
}

}  // namespace

HotspotFrame::HotspotFrame(wxWindow* parent, wxWindowID id, FrameServices services)
    : pauser_(ServiceOrOwn<Pauser, SleepingPauser>(services.pauser, ownPauser_)),
      messages_(ServiceOrOwn<MessagePresenter, MessageBoxPresenter>(services.messages, ownMessages_)),
      monitorTimer_(this, kMonitorTimerId),
      status_(controls_, bitmaps_),
      runner_(*pauser_),
      scripts_(platform::AppDataFolder(), runner_),
      dispatcher_(*this),
      mainHooks_(std::make_unique<MainQueueHooks>(*this)),
      clientsHooks_(std::make_unique<ClientsQueueHooks>(*this)),
      mainQueue_(std::make_unique<QueueRunner>(QueueRunner::Kind::Hotspot, this, *mainHooks_)),
      clientsQueue_(std::make_unique<QueueRunner>(QueueRunner::Kind::Clients, this, *clientsHooks_)),
      hotspot_(*this),
      clientsPage_(*this),
      monitor_(*this),
      internetSource_(*this),
      sharing_(*this) {
    monitorTimer_.Start(kMonitorIntervalMs);
    FormPaths();
    texts_.FillTextTable();
    bitmaps_ = LoadBitmaps();
    CreateWindow(parent, id);
    BuildMainWindow(*this, bitmaps_, controls_);
    DisableUntilInspected();
    SetStatusBar(controls_.statusBar);
    Centre(wxBOTH);
    BindEvents();

    controls_.statusLine->SetLabel(Text(kStatusLineIdle));
    Presentation().statusLineEntry = kStatusLineIdle;

    // Keep the computer from sleeping while we run; a second try if the first is refused.
    if (platform::SetExecutionState(platform::kEsContinuous | platform::kEsSystemRequired) == 0) {
        platform::SetExecutionState(platform::kEsContinuous | platform::kEsSystemRequired);
    }

    FinishGrid();
    wxFileSystem::AddHandler(new wxInternetFSHandler);
    SetIcons(LoadLogoIcons());
    CreateStatusMessageLabel();
    StartFirstWork();
    controls_.clientCount->SetForegroundColour(*wxRED);
    ShowClientsLabelsForState();
}

HotspotFrame::~HotspotFrame() {
    monitorTimer_.Stop();
    if (tray_) {
        tray_->RemoveIcon();
    }
    mainQueue_->DisownRunning();
    clientsQueue_->DisownRunning();
}

bool HotspotFrame::Destroy() {
    if (runner_.Waiting()) {
        CallAfter([this] { Destroy(); });
        return true;
    }
    return wxFrame::Destroy();
}

wxString HotspotFrame::Text(int entry) const {
    return wxString(texts_.Text(languageIndex_, entry));
}

void HotspotFrame::ShowStatusEntry(int entry, int kind) {
    switch (kind) {
        case kStatusError:
            status_.ShowStatusError(Text(entry));
            break;
        case kStatusNormal:
            status_.ShowStatus(Text(entry));
            break;
        default:
            status_.ShowStatusInfo(Text(entry));
            break;
    }
    Presentation().statusTextEntry = entry;
    Presentation().statusKind = kind;
}

void HotspotFrame::FormPaths() {
    const std::string executable = platform::ExecutablePath();
    programFolder_ = executable.substr(0, executable.find_last_of(platform::kPathSeparator) + 1);
    settingsPath_ = platform::SettingsFolder() + "settings.dat";
    wlanInfoPath_ = platform::SettingsFolder() + "wlan_info.txt";
    resetScriptPath_ = programFolder_ + "resources" + platform::kPathSeparator + "reset.bat";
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
}

void HotspotFrame::StartFirstWork() {
    scripts_.ExtractScripts();
    hotspot_.InspectHotspot();
    adapter_ = DiscoverHotspotAdapter();
    const ProgramValues values = ReadProgramValues();
    if (values.sharedConnection) {
        sharing_.Restore(*values.sharedConnection);
    }
    ApplySavedState();
}

void HotspotFrame::ApplySavedState() {
    controls_.runAtStartup->SetValue(!ReadStartupEntry().empty());
    FillLanguageList();
    scripts_.RunConnectionScript(50);
    internetSource_.LoadConnectionList();
    internetSource_.FillInternetSourceChoice();
    LoadSettingsOrDefaults(*this);
    ApplyLanguage();
    controls_.statusBar->SetStatusText(wxString("v") + product::kVersion, 1);
}

void HotspotFrame::ShowClientsLabels() {
    controls_.noHotspot->Hide();
    controls_.clientsLabel->Show();
    controls_.clientCount->Show();
}

void HotspotFrame::ShowClientsLabelsForState() {
    const bool running = Presentation().hotspotState == kHotspotStarted;
    controls_.noHotspot->Show(!running);
    controls_.clientsLabel->Show(running);
    controls_.clientCount->Show(running);
}

void HotspotFrame::CreateTrayIcon() {
    tray_ = std::make_unique<TrayIcon>(*this);
    tray_->SetTrayIcon();
}

void HotspotFrame::RestoreMainWindow() {
    if (IsIconized()) {
        Iconize(false);
    }
    Show(true);
    Raise();
    SetFocus();
}

}  // namespace skyvane
