// The program's one owner of state for the whole run, apart from the window: the state, both
// queues, the dispatcher and the features. The window implements HotspotView and forwards its
// events here; tests drive a session with a view, a launcher and a scheduler of their own.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "clients/ClientsPage.h"
#include "core/app/Ending.h"
#include "core/hotspot/HotspotPreferences.h"
#include "engine/HelperChannel.h"
#include "engine/HelperRoutingLauncher.h"
#include "engine/HiddenRunner.h"
#include "engine/ProcessLauncher.h"
#include "engine/QueueRunner.h"
#include "engine/Scheduler.h"
#include "engine/Scripts.h"
#include "hotspot/HotspotControl.h"
#include "hotspot/HotspotWay.h"
#include "hotspot/Monitor.h"
#include "hotspot/Troubleshooter.h"
#include "session/ResultDispatcher.h"
#include "settings/WifiReset.h"
#include "sharing/FixedAddress.h"
#include "sharing/InternetSourcePicker.h"
#include "sharing/Sharing.h"
#include "state/ProgramState.h"
#include "state/Screen.h"

namespace skyvane {

// What the session runs on; a null member means the real one.
struct SessionServices {
    Scheduler* scheduler = nullptr;
    ProcessLauncher* launcher = nullptr;
    HiddenRunner* runner = nullptr;
    // The mobile hotspot's script in its serving mode.
    HelperChannel* helper = nullptr;
    // The troubleshooter's time limits on its commands (null: the scheduler's own time); a test
    // that shortens pauses keeps real limits here.
    Scheduler* limits = nullptr;
};

class HotspotSession {
public:
    HotspotSession(HotspotView& view, SessionServices services = {});
    ~HotspotSession();
    HotspotSession(const HotspotSession&) = delete;
    HotspotSession& operator=(const HotspotSession&) = delete;

    // The first work while the window is built: the scripts written out, the first inspection
    // started, the adapter and the program's registry values read. Results that arrive before
    // Ready() wait for it.
    void BeginFirstWork();
    // The settings file (or the first run's defaults), then the connections listed and the saved
    // internet source chosen among them: the two halves below, one after the other.
    void LoadSavedState();
    // The window takes the halves apart, so that it is on screen before the listing script is
    // waited for (a listing can take Windows' management service many seconds). The saved
    // internet source is held until the connections are listed; a save meanwhile keeps it.
    void LoadSavedSettings();
    void ListConnectionsAtStart();
    // The window is built: held results flow from now on and ticks may come.
    void Ready();
    bool IsReady() const { return ready_; }

    // The settings file: read as at start-up, and written from what the window holds.
    void LoadSettingsOrDefaults();
    void LoadSettings();
    bool SaveSettings();

    // The Settings page's Hotspot section, kept with the settings: the band a start asks of
    // Windows' mobile hotspot and the notice when a device joins (its box with its option).
    // Applied at once.
    HotspotPreferences Preferences() const;
    void SetPreferences(const HotspotPreferences& preferences);
    // The user ticked or cleared an option box: its option follows.
    void OptionBoxClicked(OptionBox box, bool checked);

    // What an end asked for now would do: decided once, by PlanEnding from the lifecycle's phase
    // and the options, and carried out by ExitCleanup as it stands.
    EndingPlan PlanEnd(Ending ending, bool canHide = true) const;
    // The program ends as `plan` says: the settings are written and, where it says so, the
    // hotspot is stopped and sharing switched off (neither awaited). Runs once; false when it had
    // run before.
    bool ExitCleanup(Ending ending, const EndingPlan& plan);
    bool ExitStarted() const { return exitStarted_; }
    // The program ended during a start while one of its commands still ran (it may be the start
    // itself): the stop goes out once that command is through, and the window waits for it.
    bool ExitWaitsForCommand() const;

    // Timer 11 and the system's resume.
    void MonitorTick() { monitor_.MonitorTick(); }
    void PowerResumed() { monitor_.OnPowerResume(); }

    ProgramState& State() { return state_; }
    const ProgramState& State() const { return state_; }
    Screen& Display() { return screen_; }

    // Engine.
    QueueRunner& MainQueue() { return mainQueue_; }
    QueueRunner& ClientsQueue() { return clientsQueue_; }
    Scheduler& Time() { return *scheduler_; }
    HiddenRunner& Runner() { return *runner_; }
    Scripts& ScriptFiles() { return scripts_; }

    // Features.
    HotspotControl& Hotspot() { return hotspot_; }
    HotspotWays& Ways() { return ways_; }
    ClientsPage& Clients() { return clients_; }
    skyvane::Monitor& HotspotMonitor() { return monitor_; }
    InternetSourcePicker& InternetSource() { return internetSource_; }
    skyvane::Sharing& SharingState() { return sharing_; }
    skyvane::FixedAddress& HotspotAddress() { return fixedAddress_; }
    skyvane::WifiReset& Reset() { return wifiReset_; }
    skyvane::Troubleshooter& Troubleshoot() { return troubleshooter_; }

private:
    class MainQueueHooks;
    class ClientsQueueHooks;

    // Before Ready() a finished command's reaction is kept for later.
    void WhenReady(std::function<void()> step);

    ProgramState state_;
    Screen screen_;
    std::unique_ptr<Scheduler> ownScheduler_;
    // Every step the session schedules goes through this guard, so none outlives the session.
    std::unique_ptr<GuardedScheduler> guardedScheduler_;
    Scheduler* scheduler_;
    std::unique_ptr<ProcessLauncher> ownLauncher_;
    ProcessLauncher* consoleLauncher_;
    std::unique_ptr<HiddenRunner> ownRunner_;
    HiddenRunner* runner_;
    Scripts scripts_;
    // The mobile hotspot's script: its one-shot command line up to the request, and the helper
    // that answers those lines for the whole run.
    std::string mobileCommandPrefix_;
    std::unique_ptr<HelperChannel> ownHelper_;
    HelperChannel* helper_;
    HelperRoutingLauncher routingLauncher_;
    ProcessLauncher* launcher_;

    std::unique_ptr<MainQueueHooks> mainHooks_;
    std::unique_ptr<ClientsQueueHooks> clientsHooks_;
    QueueRunner mainQueue_;
    QueueRunner clientsQueue_;

    InternetSourcePicker internetSource_;
    skyvane::Sharing sharing_;
    HotspotWays ways_;
    HotspotControl hotspot_;
    ClientsPage clients_;
    skyvane::Monitor monitor_;
    ResultDispatcher dispatcher_;
    skyvane::FixedAddress fixedAddress_;
    skyvane::WifiReset wifiReset_;
    skyvane::Troubleshooter troubleshooter_;

    // What the troubleshooter's checks need to know of the way in use and the connections.
    TroubleshootFacts TroubleshootingFacts();

    void LaunchStopAtExit();
    // After the exit a finished command only lets a waiting stop go out, then moves on; false
    // before the exit.
    bool CommandEndedAtExit(const QueueHooks::Done& next);

    bool ready_ = false;
    bool exitStarted_ = false;
    bool stopWhenCommandEnds_ = false;
    std::chrono::steady_clock::time_point exitWaitLimit_;
    std::vector<std::function<void()>> held_;
};

}  // namespace skyvane
