#include "session/HotspotSession.h"

#include "core/hotspot/HotspotCommands.h"
#include "engine/ChildProcessLauncher.h"
#include "engine/WxScheduler.h"
#include "hotspot/AdapterDiscovery.h"
#include "platform/HostSystem.h"
#include "platform/Paths.h"
#include "settings/ProgramRegistry.h"
#include "settings/SettingsFile.h"

namespace skyvane {

class HotspotSession::MainQueueHooks : public QueueHooks {
public:
    explicit MainQueueHooks(HotspotSession& session) : session_(session) {}

    void AfterCommand(AfterStep step, Done next) override {
        // The program is going: no sharing is switched on and no pause is taken now.
        if (session_.CommandEndedAtExit(next)) {
            return;
        }
        session_.WhenReady([this, step, next] {
            switch (step) {
                case AfterStep::ApplySharing:
                    session_.sharing_.ApplySharingAfterStart();
                    next();
                    break;
                case AfterStep::Pause400:
                    session_.scheduler_->After(400, next);
                    break;
                case AfterStep::Pause1000:
                    session_.scheduler_->After(1000, next);
                    break;
                case AfterStep::None:
                    next();
                    break;
            }
        });
    }
    void DispatchResult(const std::string& id, const std::string& out, const std::string& err, int exitCode,
                        Done next) override {
        if (session_.CommandEndedAtExit(next)) {
            return;
        }
        session_.WhenReady([this, id, out, err, exitCode, next] {
            session_.dispatcher_.DispatchResult(id, out, err, exitCode, next);
        });
    }

private:
    HotspotSession& session_;
};

class HotspotSession::ClientsQueueHooks : public QueueHooks {
public:
    explicit ClientsQueueHooks(HotspotSession& session) : session_(session) {}

    void QueueDrained() override { session_.clients_.RefreshEnded(); }
    void DispatchResult(const std::string& id, const std::string& out, const std::string& err, int exitCode,
                        Done next) override {
        session_.WhenReady([this, id, out, err, exitCode, next] {
            session_.dispatcher_.DispatchResult(id, out, err, exitCode, next);
        });
    }

private:
    HotspotSession& session_;
};

namespace {

// The service given, or a real one of our own.
template <typename Interface, typename Real, typename... Args>
Interface* ServiceOrOwn(Interface* given, std::unique_ptr<Interface>& own, Args&&... args) {
    if (given != nullptr) {
        return given;
    }
    own = std::make_unique<Real>(std::forward<Args>(args)...);
    return own.get();
}

ProgramPaths FormPaths() {
    ProgramPaths paths;
    const std::string executable = platform::ExecutablePath();
    paths.programFolder = executable.substr(0, executable.find_last_of(platform::kPathSeparator) + 1);
    paths.settingsFile = platform::SettingsFolder() + "settings.dat";
    paths.wlanInfoFile = platform::SettingsFolder() + "wlan_info.txt";
    paths.resetScript = paths.programFolder + "resources" + platform::kPathSeparator + "reset.bat";
    return paths;
}

}  // namespace

HotspotSession::HotspotSession(HotspotView& view, SessionServices services)
    : screen_(state_, view),
      guardedScheduler_(std::make_unique<GuardedScheduler>(
          *ServiceOrOwn<Scheduler, WxScheduler>(services.scheduler, ownScheduler_))),
      scheduler_(guardedScheduler_.get()),
      launcher_(
          ServiceOrOwn<ProcessLauncher, ChildProcessLauncher>(services.launcher, ownLauncher_, *scheduler_)),
      runner_(ServiceOrOwn<HiddenRunner, ShellHiddenRunner>(services.runner, ownRunner_, *scheduler_)),
      scripts_(platform::AppDataFolder(), *runner_),
      mainHooks_(std::make_unique<MainQueueHooks>(*this)),
      clientsHooks_(std::make_unique<ClientsQueueHooks>(*this)),
      mainQueue_(QueueRunner::Kind::Hotspot, *launcher_, *scheduler_, *mainHooks_),
      clientsQueue_(QueueRunner::Kind::Clients, *launcher_, *scheduler_, *clientsHooks_),
      internetSource_(screen_, scripts_),
      sharing_(screen_, scripts_, *runner_, *launcher_, internetSource_),
      hotspot_(screen_, mainQueue_, *launcher_, *scheduler_, sharing_, internetSource_),
      clients_(screen_, clientsQueue_, *launcher_, sharing_),
      monitor_(screen_, hotspot_, clients_, sharing_, internetSource_, scripts_, mainQueue_),
      dispatcher_(screen_, mainQueue_, *scheduler_, sharing_, clients_),
      fixedAddress_(screen_, scripts_, *runner_),
      wifiReset_(screen_, *runner_) {
    state_.paths = FormPaths();
    state_.texts.FillTextTable();
}

// Children still running report to nobody once the launcher is gone, and steps not yet run
// go with the scheduler; no event is handled while the members are destroyed.
HotspotSession::~HotspotSession() = default;

void HotspotSession::WhenReady(std::function<void()> step) {
    if (ready_) {
        step();
        return;
    }
    held_.push_back(std::move(step));
}

void HotspotSession::BeginFirstWork() {
    scripts_.ExtractScripts();
    hotspot_.InspectHotspot();
    state_.adapter = DiscoverHotspotAdapter();
    const ProgramValues values = ReadProgramValues();
    if (values.sharedConnection) {
        sharing_.Restore(*values.sharedConnection);
    }
    state_.showUpdateDialog = values.showUpdateDialog;
    if (values.selfAssignAddress) {
        screen_.View().SetOption(OptionBox::FixedAddress, *values.selfAssignAddress);
    }
}

void HotspotSession::LoadSavedState() {
    scripts_.RunConnectionScript(50);
    internetSource_.LoadConnectionList();
    internetSource_.FillInternetSourceChoice();
    skyvane::LoadSettingsOrDefaults(screen_, internetSource_);
}

void HotspotSession::LoadSettingsOrDefaults() {
    skyvane::LoadSettingsOrDefaults(screen_, internetSource_);
}

void HotspotSession::LoadSettings() {
    skyvane::LoadSettings(screen_, internetSource_);
}

bool HotspotSession::SaveSettings() {
    return SaveSettingsFromWindow(screen_, internetSource_);
}

bool HotspotSession::ExitCleanup(bool closingWindow) {
    if (exitStarted_) {
        return false;
    }
    exitStarted_ = true;
    // Nothing queued or scheduled runs from here on: the program is going.
    mainQueue_.Clear();
    clientsQueue_.Clear();
    SaveSettings();

    const Options& options = state_.options;
    const bool started = state_.presentation.hotspotState == kHotspotStarted;
    const bool starting = state_.presentation.hotspotState == kHotspotCreating;
    bool undo = true;
    if (closingWindow && options.closeToTray) {
        // Reached only when no hotspot was seen running: one that is up stays up.
        undo = !started && sharing_.SharingApplied();
    }
    if (undo) {
        if (started) {
            LaunchStopAtExit();
        } else if (starting) {
            // A start is under way and its commands may already have started the hosted network.
            // One still running may be the start itself: a stop sent now could overtake it.
            if (mainQueue_.CommandRunning()) {
                stopWhenCommandEnds_ = true;
                exitWaitLimit_ = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            } else {
                LaunchStopAtExit();
            }
        }
        sharing_.RemoveSharingAtExit();
    }
    if (closingWindow) {
        // Back to the continuous flag alone: the computer may sleep again.
        platform::SetExecutionState(platform::kEsContinuous);
    }
    return true;
}

void HotspotSession::LaunchStopAtExit() {
    // Straight to the launcher: a command of the queue may still be running, and the stop must
    // not wait behind it. Nobody reads its result.
    const bool launched =
        launcher_->Launch(kStopHostedNetwork, [](int, const std::string&, const std::string&) {});
    (void)launched;
}

bool HotspotSession::CommandEndedAtExit(const QueueHooks::Done& next) {
    if (!exitStarted_) {
        return false;
    }
    if (stopWhenCommandEnds_) {
        stopWhenCommandEnds_ = false;
        LaunchStopAtExit();
    }
    next();
    return true;
}

bool HotspotSession::ExitWaitsForCommand() const {
    return stopWhenCommandEnds_ && std::chrono::steady_clock::now() < exitWaitLimit_;
}

void HotspotSession::Ready() {
    ready_ = true;
    std::vector<std::function<void()>> held;
    held.swap(held_);
    for (auto& step : held) {
        step();
    }
}

}  // namespace skyvane
