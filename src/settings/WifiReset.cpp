#include "settings/WifiReset.h"

#include "core/settings/ResetScript.h"
#include "engine/HiddenRunner.h"
#include "engine/Scripts.h"
#include "platform/CodePage.h"
#include "settings/OptionBoxes.h"
#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"
#include "settings/UpdateDialogChoice.h"
#include "settings/WirelessProfiles.h"
#include "state/Screen.h"

namespace skyvane {
bool WifiReset::ResetAllowed() {
    HotspotView& view = screen_.View();
    if (resetDone_) {
        view.ShowMessage(screen_.Text(text_entry::kAlreadyReset), screen_.Text(text_entry::kMessageCaption));
        return false;
    }
    if (screen_.Presentation().hotspotState != kHotspotNone) {
        view.ShowMessage(screen_.Text(text_entry::kResetRefusedWhileActive),
                         screen_.Text(text_entry::kMessageCaption));
        return false;
    }
    return true;
}

WifiReset::Click WifiReset::ResetClicked() {
    return ResetAllowed() ? Click::NeedsConfirmation : Click::Refused;
}

void WifiReset::ConfirmReset() {
    if (!ResetAllowed()) {
        return;
    }
    resetDone_ = true;

    // The boxes change as a click would change them, options with them (so that a close decides
    // with what the close-to-tray box shows); the settings file takes them at exit like any
    // other change.
    SetOptionBox(screen_, OptionBox::CheckUpdates, true);
    SetOptionBox(screen_, OptionBox::CloseToTray, true);

    DeleteWirelessProfiles();
    AllowUpdateDialogAgain();

    const ProgramState& state = screen_.State();
    // The program's own batch file, written into the data folder right before it runs: one left
    // beside the program, in a folder its user can write, never runs as administrator.
    if (scripts_.PrepareFolder() && WriteResourceToFile(state.paths.resetScript, kResetScriptResource)) {
        // Nobody waits for it or reads its outcome.
        const std::wstring script = platform::FromSystemCodePage(state.paths.resetScript);
        if (const auto parameters = ResetScriptCommandParameters(script, state.adapter.connectionName)) {
            runner_.LaunchHidden(L"open", L"cmd", *parameters, L"");
        }
    }
    screen_.ShowStatusEntry(text_entry::kResetDone, kStatusInfo);
}

}  // namespace skyvane
