#include "sharing/Sharing.h"

#include <cstdio>

#include "core/engine/OutputBound.h"
#include "core/engine/ScriptEngine.h"
#include "core/hotspot/HotspotSteps.h"
#include "core/sharing/SharingCommand.h"
#include "engine/HiddenRunner.h"
#include "engine/Scripts.h"
#include "hotspot/HotspotControl.h"
#include "platform/BoundedFileRead.h"
#include "platform/CodePage.h"
#include "platform/Paths.h"
#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"
#include "sharing/InternetSourcePicker.h"
#include "state/Screen.h"

namespace skyvane {
namespace {

constexpr const wchar_t* kSharedConnectionValue = L"SharedConnection";
constexpr const char* kSuccessMarker = "Shared_successfully.";
// How long an exit lets a switch-on it came in the middle of finish before ending it: the script
// takes a second or two as a rule, but Windows' sharing service can take many more, and Windows
// lets a program hold up the session's end for about five seconds before it asks the user.
constexpr int kSwitchOnAtExitWaitMs = 1500;

std::wstring Widen(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// The console host's banner lands in the file too; only the script's own success line counts.
bool ReportsSuccess(const std::string& path) {
    std::string text;
    return platform::ReadFileBounded(path, kScriptFileLimit, text) == platform::FileRead::Read &&
           text.find(kSuccessMarker) != std::string::npos;
}

}  // namespace

void Sharing::Restore(const std::wstring& sharedConnection) {
    sharedConnectionName_ = sharedConnection;
    sharingApplied_ = true;
}

bool Sharing::RunSharingScript(const std::wstring& internetName, const std::wstring& hotspotName,
                               const std::string& enable) {
    Scripts& scripts = scripts_;
    const auto parameters = SharingCommandParameters(
        ScriptEnginePath(platform::FromSystemCodePage(platform::SystemFolder())),
        platform::FromSystemCodePage(scripts.SharingScriptPath()),
        platform::FromSystemCodePage(scripts.SharingOutputPath()), internetName, hotspotName, Widen(enable));
    if (!parameters) {
        // Never run with such a name, and never read an older run's ics_out as this one's.
        refused_ = true;
        screen_.ShowStatusEntry(text_entry::kUnsafeConnectionName, kStatusError);
        return false;
    }
    // An answer left by an earlier run must never count as this run's: without a fresh one
    // (the script gone, as a virus scanner's quarantine does) the switch has failed.
    // The folder is checked first: only then is the name free of anything planted in its place.
    if (!scripts.PrepareFolder()) {
        return false;
    }
    std::remove(scripts.SharingOutputPath().c_str());
    if (!scripts.RefreshScript(scripts.SharingScriptPath(), kSharingScriptResource)) {
        return false;
    }
    runner_.RunHiddenAndWait(L"open", L"cmd", *parameters, L"", PauseAfter(HotspotStep::SharingScript));
    return ReportsSuccess(scripts.SharingOutputPath());
}

void Sharing::PrepareSharingOnStart(const std::wstring& chosenSource) {
    chosenInternetSource_ = chosenSource;
    refused_ = false;
    if (sharingApplied_ && sharedConnectionName_ != chosenInternetSource_) {
        screen_.ShowStatusEntry(text_entry::kDisablingSharing,
                                kStatusNormal);  // "Disable previously shared internet connection"
        if (RunSharingScript(sharedConnectionName_, screen_.State().adapter.connectionName, "false")) {
            // Nothing is shared now: the new name is recorded once Windows has shared it.
            sharedConnectionName_.clear();
            sharingApplied_ = false;
            DeleteRegistryValue(ProgramKeyPath(), kSharedConnectionValue);
        }
    }
    // Needed unless the chosen connection is already shared: a switch-on Windows refused last
    // time is tried again.
    applySharingNeeded_ = !chosenInternetSource_.empty() &&
                          !(sharingApplied_ && sharedConnectionName_ == chosenInternetSource_);
}

bool Sharing::SharingRefused() const {
    return applySharingNeeded_ && !(sharingApplied_ && sharedConnectionName_ == chosenInternetSource_);
}

void Sharing::ApplySharingAfterStart() {
    // The hotspot's own connection has only now come up; list again before sharing with it.
    internetSource_.Rediscover(PauseAfter(HotspotStep::ListingBeforeSharing));
    refused_ = false;
    // An exit during the listing above has nothing switched on to undo, and nothing is now.
    if (applySharingNeeded_ && !removedAtExit_) {
        screen_.ShowStatusEntry(text_entry::kApplyingSharing, kStatusNormal);
        switchingOn_ = true;
        const bool switchedOn =
            RunSharingScript(chosenInternetSource_, screen_.State().adapter.connectionName, "true");
        switchingOn_ = false;
        if (removedAtExit_) {
            return;  // the exit came during the script and has already switched it off
        }
        if (switchedOn) {
            RecordSharingOn();
        }
    }
    // A refused name keeps its red message in view until the start sequence ends.
    if (!refused_) {
        screen_.ShowStatusEntry(text_entry::kActivatingWifi, kStatusNormal);  // "Activating Wi-Fi"
    }
}

bool Sharing::ShareNow(const std::wstring& source) {
    if (source.empty() || removedAtExit_ || switchingOn_) {
        return false;
    }
    refused_ = false;
    switchingOn_ = true;
    const bool switchedOn = RunSharingScript(source, screen_.State().adapter.connectionName, "true");
    switchingOn_ = false;
    if (!switchedOn || removedAtExit_) {
        return false;
    }
    chosenInternetSource_ = source;
    RecordSharingOn();
    return true;
}

void Sharing::RecordSharingOn() {
    sharedConnectionName_ = chosenInternetSource_;
    sharingApplied_ = true;
    WriteRegistryString(ProgramKeyPath(), kSharedConnectionValue, sharedConnectionName_);
}

void Sharing::RemoveSharingAtExit() {
    if (removedAtExit_) {
        return;
    }
    removedAtExit_ = true;
    if (switchingOn_) {
        // The end was handled inside the script's wait. The program may never come back to the
        // step after it: once Windows has been told the session may end it can end the process
        // at any time. So the switch-on is dealt with here: a moment to finish, then it is ended
        // (a switch-off sent while it still ran would be overtaken by it). Whatever it managed
        // before that is switched off all the same.
        switchingOn_ = false;
        if (!runner_.FinishWaitedProgram(kSwitchOnAtExitWaitMs)) {
            runner_.EndWaitedPrograms();
            RecordSharingOn();
        } else if (ReportsSuccess(scripts_.SharingOutputPath())) {
            RecordSharingOn();
        }
    }
    if (!sharingApplied_) {
        return;
    }
    // The script host started directly, without cmd, so the switch is quoted like the names;
    // nobody reads the result. A name the script cannot be given safely is simply not passed.
    const std::string script = scripts_.SharingScriptPath();
    const auto parameters = SharingOffParameters(platform::FromSystemCodePage(script), sharedConnectionName_,
                                                 screen_.State().adapter.connectionName);
    if (parameters && scripts_.RefreshScript(script, kSharingScriptResource)) {
        runner_.LaunchHidden(L"open",
                             ScriptEnginePath(platform::FromSystemCodePage(platform::SystemFolder())),
                             *parameters, L"");
    }
    DeleteRegistryValue(ProgramKeyPath(), kSharedConnectionValue);
    ClearArpCache(launcher_, screen_.State().adapter.connectionName);
}

}  // namespace skyvane
