#include "ui/HotspotFrame.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/statusbr.h>

#include "ProductSettings.h"
#include "engine/Pause.h"
#include "platform/CodePage.h"
#include "platform/HostSystem.h"
#include "platform/Paths.h"
#include "settings/ProgramRegistry.h"

namespace skyvane {

class HotspotFrame::MainQueueHooks : public QueueHooks {
public:
    explicit MainQueueHooks(HotspotFrame& frame) : frame_(frame) {}
    void AfterCommand(AfterStep step) override {
        switch (step) {
            case AfterStep::ApplySharing:
                break;  // sharing arrives with the internet-source feature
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
    void DispatchResult(const std::string& id, const std::string& out, const std::string& err,
                        int exitCode) override {
        frame_.dispatcher_.DispatchResult(id, out, err, exitCode);
    }

private:
    HotspotFrame& frame_;
};

namespace {

Pauser* ChoosePauser(const FrameServices& services, std::unique_ptr<Pauser>& own) {
    if (services.pauser != nullptr) {
        return services.pauser;
    }
    own = std::make_unique<SleepingPauser>();
    return own.get();
}

}  // namespace

HotspotFrame::HotspotFrame(wxWindow* parent, wxWindowID id, FrameServices services)
    : pauser_(ChoosePauser(services, ownPauser_)),
      monitorTimer_(this, kMonitorTimerId),
      runner_(*pauser_),
      scripts_(platform::AppDataFolder(), runner_),
      dispatcher_(*this),
      mainHooks_(std::make_unique<MainQueueHooks>(*this)),
      clientsHooks_(std::make_unique<ClientsQueueHooks>(*this)),
      mainQueue_(std::make_unique<QueueRunner>(QueueRunner::Kind::Hotspot, this, *mainHooks_)),
      clientsQueue_(std::make_unique<QueueRunner>(QueueRunner::Kind::Clients, this, *clientsHooks_)) {
    monitorTimer_.Start(kMonitorIntervalMs);
    FormPaths();

    Create(parent, id, product::kName, wxDefaultPosition, wxDefaultSize,
           wxCAPTION | wxMINIMIZE_BOX | wxCLOSE_BOX | wxSYSTEM_MENU | wxSIMPLE_BORDER |
               wxCLIP_CHILDREN);
    SetClientSize(500, 330);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    SetFont(wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));

    CreateControls();
    SetStatusBar(statusBar_);
    Centre(wxBOTH);
    // A fixed layout: the window can neither grow nor shrink.
    SetMinSize(GetSize());
    SetMaxSize(GetSize());
    BindEvents();

    // Keep the computer from sleeping while we run; a second try if the first is refused.
    if (platform::SetExecutionState(platform::kEsContinuous | platform::kEsSystemRequired) == 0) {
        platform::SetExecutionState(platform::kEsContinuous | platform::kEsSystemRequired);
    }

    StartFirstWork();
}

HotspotFrame::~HotspotFrame() {
    monitorTimer_.Stop();
    mainQueue_->DisownRunning();
    clientsQueue_->DisownRunning();
}

void HotspotFrame::FormPaths() {
    const std::string executable = platform::ExecutablePath();
    programFolder_ = executable.substr(0, executable.find_last_of(platform::kPathSeparator) + 1);
    settingsPath_ = programFolder_ + "settings.dat";
    wlanInfoPath_ = programFolder_ + "wlan_info.txt";
    resetScriptPath_ = programFolder_ + "resources" + platform::kPathSeparator + "reset.bat";
}

void HotspotFrame::CreateControls() {
    notebook_ = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "ID_NOTEBOOK1");
    for (const char* label : {"Configuration", "Clients", "Settings", "About"}) {
        notebook_->AddPage(new wxPanel(notebook_), label);
    }
    statusBar_ = new wxStatusBar(this, wxID_ANY, 0, "ID_STATUSBAR1");
    const int widths[] = {-32, -3};
    const int styles[] = {wxSB_NORMAL, wxSB_NORMAL};
    statusBar_->SetFieldsCount(2, widths);
    statusBar_->SetStatusStyles(2, styles);
}

void HotspotFrame::BindEvents() {
    Bind(wxEVT_TIMER, &HotspotFrame::OnMonitorTick, this, kMonitorTimerId);
}

void HotspotFrame::StartFirstWork() {
    scripts_.ExtractScripts();
    QueueFirstInspection();
    ReadProgramValues();
    ApplySavedState();
}

void HotspotFrame::QueueFirstInspection() {
    mainQueue_->Enqueue({
        {"cmd /c netsh wlan show drivers", "WLAN_INFO"},
        {"WLAN_INFO", kGroupMarkerId},
        {"cmd /c netsh wlan show hostednetwork", "WLAN_STATUS"},
        {"WLAN_STATUS", kGroupMarkerId},
        {"netsh wlan show hostednetwork setting=security", "WLAN_SECURITY"},
        {"WLAN_SECURITY", kGroupMarkerId},
    });
    mainQueue_->ClearOutput();
    mainQueue_->StartNext();
}

void HotspotFrame::ApplySavedState() {
    statusBar_->SetStatusText(wxString("v") + product::kVersion, 1);
}

void HotspotFrame::OnMonitorTick(wxTimerEvent& /*event*/) {}

void HotspotFrame::RestoreAndActivate() {
    if (IsIconized()) {
        Iconize(false);
    }
    Show(true);
    Raise();
    SetFocus();
}

}  // namespace skyvane
