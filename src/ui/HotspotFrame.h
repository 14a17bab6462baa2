// The main window: owner of every piece of program state for the whole run.
//
// Its implementation is split by concern: HotspotFrame.cpp (construction and first work),
// HotspotFrameEvents.cpp (the bound handlers), HotspotFrameLanguage.cpp (applying a language).
#pragma once

#include <memory>
#include <string>

#include <wx/frame.h>
#include <wx/timer.h>

#include "core/hotspot/HotspotStatus.h"
#include "core/hotspot/NetshParser.h"
#include "core/text/TextTable.h"
#include "engine/HiddenRunner.h"
#include "engine/QueueRunner.h"
#include "engine/ResultDispatcher.h"
#include "engine/Scripts.h"
#include "hotspot/AdapterDiscovery.h"
#include "hotspot/HotspotControl.h"
#include "hotspot/Monitor.h"
#include "clients/ClientsPage.h"
#include "settings/Options.h"
#include "sharing/InternetSourcePicker.h"
#include "sharing/Sharing.h"
#include "ui/Bitmaps.h"
#include "ui/MainControls.h"
#include "ui/StatusDisplay.h"

class wxCommandEvent;
class wxBookCtrlEvent;
class wxHtmlLinkEvent;
class wxKeyEvent;
class wxActivateEvent;
class wxCloseEvent;

namespace skyvane {

class Pauser;

class MessagePresenter;
class TrayIcon;

// What the window needs from outside; tests pass their own pauser and message presenter.
struct FrameServices {
    Pauser* pauser = nullptr;              // null: real sleeps
    MessagePresenter* messages = nullptr;  // null: real message boxes
};

class HotspotFrame : public wxFrame {
public:
    static constexpr int kMonitorTimerId = 11;
    static constexpr int kMonitorIntervalMs = 1000;

    HotspotFrame(wxWindow* parent, wxWindowID id, FrameServices services = {});
    ~HotspotFrame() override;

    // A window destroyed while one of its handlers waits for a hidden program (and dispatches
    // events meanwhile) would be deleted under that handler; the destruction waits for it.
    bool Destroy() override;

    // Controls and presentation.
    MainControls& Controls() { return controls_; }
    const Bitmaps& Images() const { return bitmaps_; }
    StatusDisplay& Status() { return status_; }
    HotspotPresentation& Presentation() { return status_.State(); }

    // Texts of the current language.
    const TextTable& Texts() const { return texts_; }
    int LanguageIndex() const { return languageIndex_; }
    void SetLanguageIndex(int index) { languageIndex_ = index; }
    wxString Text(int entry) const;

    // Shows text `entry` on the status bar in the colour of `kind` (error, normal or info) and
    // records both, so a language switch can show it again.
    void ShowStatusEntry(int entry, int kind);

    // Writes the current language into every control (also the About page).
    void ApplyLanguage();
    // ID_CHOICE2: switch to the chosen language.
    void ChangeLanguage();
    // Fills ID_CHOICE2 with the language names in the current language and selects the current.
    void FillLanguageList();
    // The status line of the hotspot box for the current language and state.
    void RenderStatusLine();

    // Engine.
    QueueRunner& MainQueue() { return *mainQueue_; }
    QueueRunner& ClientsQueue() { return *clientsQueue_; }
    HiddenRunner& Runner() { return runner_; }
    Scripts& ScriptFiles() { return scripts_; }
    Pauser& Pauses() { return *pauser_; }
    MessagePresenter& Messages() { return *messages_; }

    // Options between the settings file's reading and writing.
    skyvane::Options& Settings() { return options_; }

    // Features.
    HotspotControl& Hotspot() { return hotspot_; }
    ClientsPage& Clients() { return clientsPage_; }
    skyvane::Monitor& HotspotMonitor() { return monitor_; }
    InternetSourcePicker& InternetSource() { return internetSource_; }
    skyvane::Sharing& SharingState() { return sharing_; }

    // The last "show drivers" output that reported a usable adapter (written to wlan_info.txt).
    std::string& DriverInfoText() { return driverInfoText_; }
    // The driver check found a hosting adapter and administrator rights: only then may the
    // window offer its inputs and the start button. Until then it stays read-only.
    bool& AdapterApproved() { return adapterApproved_; }
    // The wireless service is started at most once per run.
    bool& ServiceStartAllowed() { return serviceStartAllowed_; }
    // The SSID of the hotspot last seen running.
    std::string& RunningSsid() { return runningSsid_; }
    // Shows the clients page's count and "Clients:" labels instead of the red "no hotspot" line.
    void ShowClientsLabels();

    // What is known about the hosted network and its adapter.
    HotspotStatus& LastStatus() { return lastStatus_; }
    // The clients of the last status output, in its order.
    std::vector<ClientMac>& ClientMacs() { return clientMacs_; }
    const HotspotAdapter& Adapter() const { return adapter_; }

    // Program folder (the executable's folder with its trailing separator), the settings and
    // diagnostic files (beside the executable on Windows, in the user's configuration folder on
    // Linux) and the reset script.
    const std::string& ProgramFolder() const { return programFolder_; }
    const std::string& SettingsPath() const { return settingsPath_; }
    const std::string& WlanInfoPath() const { return wlanInfoPath_; }
    const std::string& ResetScriptPath() const { return resetScriptPath_; }

    // The notification-area icon: created once the window is shown, removed with the window.
    void CreateTrayIcon();
    TrayIcon* Tray() { return tray_.get(); }

    // Brings the window back from the notification area, the task bar or behind others, with
    // the focus.
    void RestoreMainWindow();

private:
    class MainQueueHooks;
    class ClientsQueueHooks;

    void FormPaths();
    void CreateWindow(wxWindow* parent, wxWindowID id);
    void DisableUntilInspected();
    void BindEvents();
    void FinishGrid();
    void CreateStatusMessageLabel();
    void StartFirstWork();
    void ApplySavedState();
    void ShowClientsLabelsForState();

    // Handlers (HotspotFrameEvents.cpp).
    void OnDetails(wxCommandEvent& event);
    void OnRefreshSources(wxCommandEvent& event);
    void OnShowPassword(wxCommandEvent& event);
    void OnHideToTray(wxCommandEvent& event);
    void OnGeneratePassword(wxCommandEvent& event);
    void OnStartStop(wxCommandEvent& event);
    void OnGridKey(wxKeyEvent& event);
    void OnRefreshClients(wxCommandEvent& event);
    void OnLanguageChosen(wxCommandEvent& event);
    void OnRunAtStartup(wxCommandEvent& event);
    void OnCloseToTray(wxCommandEvent& event);
    void OnAutoRefresh(wxCommandEvent& event);
    void OnResetWifi(wxCommandEvent& event);
    void OnAutoRestart(wxCommandEvent& event);
    void OnFixedAddress(wxCommandEvent& event);
    void OnPageChanged(wxBookCtrlEvent& event);
    void OnCloseRequest(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnLinkClicked(wxHtmlLinkEvent& event);
    void OnPowerResume();
    void OnMonitorTick(wxTimerEvent& event);

    std::unique_ptr<Pauser> ownPauser_;
    Pauser* pauser_;
    std::unique_ptr<MessagePresenter> ownMessages_;
    MessagePresenter* messages_;
    wxTimer monitorTimer_;
    std::string programFolder_;
    std::string settingsPath_;
    std::string wlanInfoPath_;
    std::string resetScriptPath_;

    TextTable texts_;
    int languageIndex_ = 0;
    Bitmaps bitmaps_;
    MainControls controls_;
    StatusDisplay status_;

    HiddenRunner runner_;
    Scripts scripts_;
    ResultDispatcher dispatcher_;
    std::unique_ptr<MainQueueHooks> mainHooks_;
    std::unique_ptr<ClientsQueueHooks> clientsHooks_;
    std::unique_ptr<QueueRunner> mainQueue_;
    std::unique_ptr<QueueRunner> clientsQueue_;

    HotspotStatus lastStatus_;
    std::vector<ClientMac> clientMacs_;
    HotspotAdapter adapter_;
    std::string driverInfoText_;
    bool serviceStartAllowed_ = true;
    bool adapterApproved_ = false;
    std::string runningSsid_;

    skyvane::Options options_;
    HotspotControl hotspot_;
    ClientsPage clientsPage_;
    skyvane::Monitor monitor_;
    InternetSourcePicker internetSource_;
    skyvane::Sharing sharing_;
    std::unique_ptr<TrayIcon> tray_;
};

}  // namespace skyvane
