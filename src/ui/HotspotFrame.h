// The main window: owner of every piece of program state for the whole run.
#pragma once

#include <memory>
#include <string>

#include <wx/frame.h>
#include <wx/timer.h>

#include "engine/HiddenRunner.h"
#include "engine/QueueRunner.h"
#include "engine/ResultDispatcher.h"
#include "engine/Scripts.h"

class wxNotebook;
class wxStatusBar;

namespace skyvane {

class Pauser;

// What the window needs from outside; tests pass their own pauser.
struct FrameServices {
    Pauser* pauser = nullptr;  // null: real sleeps
};

class HotspotFrame : public wxFrame {
public:
    static constexpr int kMonitorTimerId = 11;
    static constexpr int kMonitorIntervalMs = 1000;

    HotspotFrame(wxWindow* parent, wxWindowID id, FrameServices services = {});
    ~HotspotFrame() override;

    QueueRunner& MainQueue() { return *mainQueue_; }
    QueueRunner& ClientsQueue() { return *clientsQueue_; }
    HiddenRunner& Runner() { return runner_; }
    Scripts& ScriptFiles() { return scripts_; }
    Pauser& Pauses() { return *pauser_; }

    // Program folder (the executable's folder with its trailing separator) and the files in it.
    const std::string& ProgramFolder() const { return programFolder_; }
    const std::string& SettingsPath() const { return settingsPath_; }
    const std::string& WlanInfoPath() const { return wlanInfoPath_; }
    const std::string& ResetScriptPath() const { return resetScriptPath_; }

    // Brings the window back from the notification area or behind others, with the focus.
    void RestoreAndActivate();

private:
    class MainQueueHooks;
    class ClientsQueueHooks;

    void FormPaths();
    void CreateControls();
    void BindEvents();
    void StartFirstWork();
    void QueueFirstInspection();
    void ApplySavedState();

    void OnMonitorTick(wxTimerEvent& event);

    std::unique_ptr<Pauser> ownPauser_;
    Pauser* pauser_;
    wxTimer monitorTimer_;
    std::string programFolder_;
    std::string settingsPath_;
    std::string wlanInfoPath_;
    std::string resetScriptPath_;

    HiddenRunner runner_;
    Scripts scripts_;
    ResultDispatcher dispatcher_;
    std::unique_ptr<MainQueueHooks> mainHooks_;
    std::unique_ptr<ClientsQueueHooks> clientsHooks_;
    std::unique_ptr<QueueRunner> mainQueue_;
    std::unique_ptr<QueueRunner> clientsQueue_;

    wxNotebook* notebook_ = nullptr;
    wxStatusBar* statusBar_ = nullptr;
};

}  // namespace skyvane
