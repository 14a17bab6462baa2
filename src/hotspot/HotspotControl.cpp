#include "hotspot/HotspotControl.h"

#include <memory>
#include <vector>

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include "core/hotspot/HotspotCommands.h"
#include "core/hotspot/Validation.h"
#include "engine/CapturedCommand.h"
#include "engine/Pause.h"
#include "platform/CodePage.h"
#include "platform/Registry.h"
#include "settings/RegistryAccess.h"
#include "ui/HotspotFrame.h"

namespace skyvane {
namespace {

const std::wstring kProfilesKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkList\\Profiles";

std::string ToCodePage(const std::wstring& text, bool* lossless) {
    return platform::ToSystemCodePage(text, lossless);
}

}  // namespace

void HotspotControl::InspectHotspot() {
    // "Checking" is not redrawn by a language switch: its entry is left as it was.
    frame_.Status().ShowStatusInfo(frame_.Text(70));
    frame_.Presentation().statusKind = kStatusChecking;
    frame_.MainQueue().Enqueue({
        {"cmd /c netsh wlan show drivers", "WLAN_INFO"},
        {"WLAN_INFO", kGroupMarkerId},
        {kShowHostedNetwork, "WLAN_STATUS"},
        {"WLAN_STATUS", kGroupMarkerId},
        {kShowHostedNetworkSecurity, "WLAN_SECURITY"},
        {"WLAN_SECURITY", kGroupMarkerId},
    });
    frame_.MainQueue().ClearOutput();
    frame_.MainQueue().StartNext();
}

void HotspotControl::StartStopClicked() {
    HotspotPresentation& state = frame_.Presentation();
    if (state.operationInProgress) {
        return;
    }
    const wxString label = frame_.Controls().startStop->GetLabel();
    if (state.hotspotState == kHotspotStarted) {
        if (label != frame_.Text(15)) {
            return;
        }
        frame_.Pauses().Pause(500);
        StopHotspot();
        ClearHotspotArpCache();
    } else {
        if (label != frame_.Text(14)) {
            return;
        }
        ClearHotspotArpCache();
        frame_.Pauses().Pause(500);
        StartHotspot();
    }
}

void HotspotControl::StartHotspot() {
    MainControls& c = frame_.Controls();
    HotspotPresentation& state = frame_.Presentation();
    StatusDisplay& status = frame_.Status();

    frame_.ShowStatusEntry(57, kStatusNormal);

    // Only the first failing check is shown; the name's message wins over the password's.
    const int message = ValidateHotspotInput(c.ssid->GetValue().ToStdWstring(),
                                             c.password->GetValue().ToStdWstring(), ToCodePage);
    bool failed = message != kInputValid;
    if (failed) {
        status.ShowStatusError(frame_.Text(message));
    }
    if (c.internetSource->GetSelection() == wxNOT_FOUND) {
        if (!failed) {
            frame_.ShowStatusEntry(26, kStatusError);
        }
        failed = true;
    }
    if (failed) {
        frame_.RestoreMainWindow();
        return;
    }

    frame_.SharingState().PrepareSharingOnStart(frame_.InternetSource().SelectedInternetSource());

    c.ssid->Disable();
    c.password->Disable();
    c.internetSource->Disable();
    frame_.ShowStatusEntry(55, kStatusNormal);
    c.refreshSources->Disable();
    frame_.ShowStatusEntry(53, kStatusNormal);

    state.hotspotState = kHotspotCreating;
    state.operationInProgress = true;
    c.startStop->Disable();
    CreateAndStart();
}

void HotspotControl::CreateAndStart() {
    DeleteWirelessProfiles();
    const MainControls& c = frame_.Controls();
    // Validated above; built again from the fields as they are now, and refused rather than
    // altered should they have changed in between.
    const auto command =
        BuildCreateCommand(c.ssid->GetValue().ToStdWstring(), c.password->GetValue().ToStdWstring(), ToCodePage);
    if (!command) {
        return;
    }
    frame_.MainQueue().Enqueue(CreateAndStartGroups(*command));
    frame_.MainQueue().ClearOutput();
    frame_.MainQueue().StartNext();
}

void HotspotControl::StopHotspot() {
    HotspotPresentation& state = frame_.Presentation();
    state.hotspotRunning = false;
    state.operationInProgress = true;
    frame_.Controls().startStop->Disable();
    frame_.MainQueue().Enqueue(StopHotspotGroups());
    frame_.MainQueue().ClearOutput();
    frame_.MainQueue().StartNext();
}

void HotspotControl::ClearHotspotArpCache() {
    RunCommandCaptured("netsh interface ip delete arpcache name=\"" +
                       platform::ToSystemCodePage(frame_.Adapter().connectionName) + "\"");
}

void HotspotControl::DeleteWirelessProfiles() {
    std::unique_ptr<platform::RegistryKey> profiles;
    if (platform::RegOpenKey(kProfilesKey, platform::RegAccess::Read, profiles) != platform::RegStatus::Ok) {
        return;
    }
    std::vector<std::wstring> names;
    profiles->EnumSubKeys(names);
    for (const std::wstring& name : names) {
        // NameType is a DWORD; 71 marks a wireless network and reads as the letter G.
        if (ReadRegistryString(kProfilesKey + L"\\" + name, L"NameType") == L"G") {
            platform::RegDeleteKeyTree(kProfilesKey + L"\\" + name);
        }
    }
}

}  // namespace skyvane
