#include "session/HotspotSession.h"

#include "core/hotspot/HotspotCommands.h"
#include "core/hotspot/HotspotSteps.h"
#include "core/hotspot/MobileHotspotRequests.h"
#include "core/text/Utf8.h"
#include "engine/CarriedServeHelper.h"
#include "engine/ChildProcessLauncher.h"
#include "engine/HelperLocation.h"
#include "engine/WxScheduler.h"
#include "hotspot/AdapterDiscovery.h"
#include "platform/CodePage.h"
#include "platform/HostSystem.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "settings/OptionBoxes.h"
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
                    // An end that comes while the sharing script runs is dealt with by the exit's
                    // own switch-off (Sharing::RemoveSharingAtExit), which cannot count on coming
                    // back here.
                    session_.sharing_.ApplySharingAfterStart();
                    next();
                    break;
                case AfterStep::PauseFirstStartFailed:
                    session_.scheduler_->After(PauseAfter(HotspotStep::FirstStartFailed), next);
                    break;
                case AfterStep::PauseStopBetweenStarts:
                    session_.scheduler_->After(PauseAfter(HotspotStep::StopBetweenStarts), next);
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

// Unlike the main queue's hooks, these do not ask whether the exit has begun: a stop delayed at
// exit waits only for the main queue's command. The end of a refresh is reported directly, without
// being held for Ready().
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
    // A given service stays the caller's: `own` remains empty, and the object must outlive the
    // session, which keeps only the pointer. The arguments for the real one are evaluated by the
    // caller even then.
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
    // Written from the program's own bytes before each run: a copy beside the program (in
    // Downloads, say) could be anyone's.
    paths.resetScript = platform::ProtectedDataFolder() + "reset.bat";
    return paths;
}

// The helper's one-shot command line without its request: the lines the queues hold for the
// mobile hotspot begin with it, and the serve helper answers them.
std::string MobileCommandPrefix() {
    const std::string request = StatusRequest();
    const std::optional<std::string> line = MobileHotspotCommandLine(MobileHotspotHelperPath(), request);
    return line ? line->substr(0, line->size() - request.size()) : std::string();
}

std::wstring MobileServeCommandLine() {
    const std::optional<std::string> line = MobileHotspotServeCommandLine(MobileHotspotHelperPath());
    return line ? platform::FromSystemCodePage(*line) : std::wstring();
}

}  // namespace

HotspotSession::HotspotSession(HotspotView& view, SessionServices services)
    : screen_(state_, view),
      guardedScheduler_(std::make_unique<GuardedScheduler>(
          *ServiceOrOwn<Scheduler, WxScheduler>(services.scheduler, ownScheduler_))),
      scheduler_(guardedScheduler_.get()),
      consoleLauncher_(
          ServiceOrOwn<ProcessLauncher, ChildProcessLauncher>(services.launcher, ownLauncher_, *scheduler_)),
      runner_(ServiceOrOwn<HiddenRunner, ShellHiddenRunner>(services.runner, ownRunner_, *scheduler_)),
      scripts_(platform::ProtectedDataFolder(), *runner_),
      mobileCommandPrefix_(MobileCommandPrefix()),
      helper_(ServiceOrOwn<HelperChannel, CarriedServeHelper>(services.helper, ownHelper_,
                                                              MobileServeCommandLine(), *scheduler_)),
      routingLauncher_(*consoleLauncher_, *helper_, mobileCommandPrefix_),
      launcher_(&routingLauncher_),
      mainHooks_(std::make_unique<MainQueueHooks>(*this)),
      clientsHooks_(std::make_unique<ClientsQueueHooks>(*this)),
      mainQueue_(QueueRunner::Kind::Hotspot, *launcher_, *scheduler_, *mainHooks_),
      clientsQueue_(QueueRunner::Kind::Clients, *launcher_, *scheduler_, *clientsHooks_),
      internetSource_(screen_, scripts_),
      sharing_(screen_, scripts_, *runner_, *launcher_, internetSource_),
      ways_(sharing_, mobileCommandPrefix_),
      hotspot_(screen_, mainQueue_, *launcher_, *scheduler_, ways_, internetSource_),
      clients_(screen_, clientsQueue_, *launcher_, sharing_, ways_),
      monitor_(screen_, hotspot_, clients_, sharing_, internetSource_, scripts_, mainQueue_),
      dispatcher_(screen_, mainQueue_, *scheduler_, sharing_, clients_, ways_, internetSource_),
      fixedAddress_(screen_, scripts_, *runner_),
      wifiReset_(screen_, *runner_, scripts_),
      troubleshooter_(
          *launcher_, *scheduler_, [this] { return TroubleshootingFacts(); }, services.limits) {
    state_.paths = FormPaths();
    state_.texts.FillTextTable();
    troubleshooter_.SetPairSharer(
        [this] { return sharing_.ShareNow(internetSource_.SelectedInternetSource()); });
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
    // A value missing from the registry leaves sharing as it was built; the fixed-address option
    // below is treated the same way.
    if (values.sharedConnection) {
        sharing_.Restore(*values.sharedConnection);
    }
    state_.showUpdateDialog = values.showUpdateDialog;
    if (values.selfAssignAddress) {
        screen_.View().SetOption(OptionBox::FixedAddress, *values.selfAssignAddress);
    }
}

void HotspotSession::LoadSavedState() {
    LoadSavedSettings();
    ListConnectionsAtStart();
}

void HotspotSession::LoadSavedSettings() {
    internetSource_.FillInternetSourceChoice();  // "without internet" alone until the listing is in
    LoadSettingsOrDefaults();
}

void HotspotSession::ListConnectionsAtStart() {
    internetSource_.ListAtStart(PauseAfter(HotspotStep::ListingAtStartUp));
    ApplyHeldInternetSource(screen_, internetSource_);
}

void HotspotSession::LoadSettingsOrDefaults() {
    skyvane::LoadSettingsOrDefaults(screen_, internetSource_);
    ways_.MobileHotspot().SetBand(state_.options.band);
    ways_.MobileHotspot().SetSecurity(state_.options.security);
}

void HotspotSession::LoadSettings() {
    skyvane::LoadSettings(screen_, internetSource_);
    ways_.MobileHotspot().SetBand(state_.options.band);
    ways_.MobileHotspot().SetSecurity(state_.options.security);
}

bool HotspotSession::SaveSettings() {
    return SaveSettingsFromWindow(screen_, internetSource_);
}

HotspotPreferences HotspotSession::Preferences() const {
    return HotspotPreferences{state_.options.band, state_.options.joinNotice, state_.options.security};
}

void HotspotSession::SetPreferences(const HotspotPreferences& preferences) {
    state_.options.band = preferences.band;
    state_.options.security = preferences.security;
    ways_.MobileHotspot().SetBand(preferences.band);
    ways_.MobileHotspot().SetSecurity(preferences.security);
    SetOptionBox(screen_, OptionBox::JoinNotice, preferences.joinNotice);
}

void HotspotSession::OptionBoxClicked(OptionBox box, bool checked) {
    SetOptionBox(screen_, box, checked);
}

TroubleshootFacts HotspotSession::TroubleshootingFacts() {
    TroubleshootFacts facts;
    facts.mobileHotspot = ways_.MobileHotspotInUse();
    facts.chosenConnection = internetSource_.SelectedInternetSource();
    facts.connections = internetSource_.Connections();
    facts.hotspotConnection = state_.adapter.connectionName;
    facts.scopeAddress = state_.adapter.scopeAddress;
    const std::string& prefix = mobileCommandPrefix_;
    facts.capabilityCommand = prefix + CapabilityRequest(EncodeUtf8(facts.chosenConnection));
    facts.clientsCommand = prefix + ClientsRequest();
    // Written again from the program's own bytes; a script that cannot be trusted is not run.
    if (!facts.mobileHotspot &&
        scripts_.RefreshScript(scripts_.SharingScriptPath(), kSharingScriptResource)) {
        facts.sharingScript = scripts_.SharingScriptPath();
    }
    if (sharing_.SharingApplied()) {
        facts.ownSharedConnection = sharing_.SharedConnectionName();
    }
    return facts;
}

EndingPlan HotspotSession::PlanEnd(Ending ending, bool canHide) const {
    EndingFacts facts;
    facts.ending = ending;
    facts.closeToTray = state_.options.closeToTray;
    facts.hotspotRunning = state_.presentation.hotspotRunning;
    facts.canHide = canHide;
    // From the lifecycle alone: a status read in the middle of a start cannot make it look idle.
    switch (state_.presentation.lifecycle) {
        case LifecyclePhase::Running:
        case LifecyclePhase::Stopping:
            facts.phase = HotspotPhase::Started;
            break;
        case LifecyclePhase::Starting:
            facts.phase = HotspotPhase::Starting;
            break;
        case LifecyclePhase::Idle:
            facts.phase = HotspotPhase::None;
            break;
    }
    return PlanEnding(facts);
}

bool HotspotSession::ExitCleanup(Ending ending, const EndingPlan& plan) {
    if (exitStarted_) {
        return false;
    }
    exitStarted_ = true;
    state_.ending = true;
    // Nothing queued or scheduled runs from here on: the program is going.
    mainQueue_.Clear();
    clientsQueue_.Clear();
    SaveSettings();

    if (plan.stopHotspot) {
        // A start's command may still be running, and may be the start itself: a stop sent now
        // could overtake it.
        if (state_.presentation.lifecycle == LifecyclePhase::Starting && mainQueue_.CommandRunning()) {
            stopWhenCommandEnds_ = true;
            exitWaitLimit_ = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            // The command may be slow or hung (a start can take Windows many seconds), and once
            // Windows is told the session may end it can end us at any time: what the command
            // would still do is not wanted now, and the stop goes out as soon as it is ended.
            consoleLauncher_->EndRunning();
            if (ending == Ending::SessionEnd) {
                // The command's end would reach the event loop only after this answer has gone
                // back, and by then Windows may have ended us: the stop goes now. What it could
                // have overtaken has just been ended with everything it started.
                stopWhenCommandEnds_ = false;
                LaunchStopAtExit();
            }
        } else {
            LaunchStopAtExit();
        }
    }
    if (plan.removeSharing) {
        sharing_.RemoveSharingAtExit();
    }
    if (ending == Ending::CloseBox) {
        // Back to the continuous flag alone: the computer may sleep again.
        platform::SetExecutionState(platform::kEsContinuous);
    }
    return true;
}

void HotspotSession::LaunchStopAtExit() {
    // Straight to the launcher: a command of the queue may still be running, and the stop must
    // not wait behind it. Nobody reads its result.
    const bool launched =
        launcher_->Launch(ways_.InUse().StopCommand(), [](int, const std::string&, const std::string&) {});
    (void)launched;
}

// True means the completion is dealt with and `next` already called, so the hook must return at
// once.
bool HotspotSession::CommandEndedAtExit(const QueueHooks::Done& next) {
    if (!exitStarted_) {
        return false;
    }
    if (stopWhenCommandEnds_) {
        // Cleared before the launch, so the stop goes out once and ExitWaitsForCommand turns
        // false.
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
    // Set before the held steps run: a step that leads to another WhenReady call gets it run at
    // once, ahead of the steps still waiting, instead of adding to held_. The swap leaves held_
    // empty, so a second call repeats nothing.
    ready_ = true;
    std::vector<std::function<void()>> held;
    held.swap(held_);
    for (auto& step : held) {
        step();
    }
}

}  // namespace skyvane
