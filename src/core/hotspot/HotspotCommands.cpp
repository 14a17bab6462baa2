#include "core/hotspot/HotspotCommands.h"

namespace skyvane {

std::optional<std::string> BuildCreateCommand(const std::wstring& name, const std::wstring& password,
                                              CodePageEncoder encode) {
    if (ValidateHotspotInput(name, password, encode) != kInputValid) {
        return std::nullopt;
    }
    return "cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"" + encode(name, nullptr) + "\" key=\"" +
           encode(password, nullptr) + "\"";
}

std::vector<QueueEntry> CreateAndStartGroups(const std::string& createCommand) {
    return {
        {createCommand, "CREATE_WIFI"},       {kStartHostedNetwork, "START_WIFI_1"},
        {kStopHostedNetwork, "STOP_WIFI"},    {kStartHostedNetwork, "START_WIFI_2"},
        {"CREATE_AND_START", kGroupMarkerId}, {kShowHostedNetwork, "WLAN_STATUS"},
        {"WLAN_STATUS", kGroupMarkerId},      {kShowHostedNetworkSecurity, "WLAN_SECURITY"},
        {"WLAN_SECURITY", kGroupMarkerId},
    };
}

std::vector<QueueEntry> InspectionGroups() {
    return {
        {"cmd /d /c netsh wlan show drivers", "WLAN_INFO"},
        {"WLAN_INFO", kGroupMarkerId},
        {kShowHostedNetwork, "WLAN_STATUS"},
        {"WLAN_STATUS", kGroupMarkerId},
        {kShowHostedNetworkSecurity, "WLAN_SECURITY"},
        {"WLAN_SECURITY", kGroupMarkerId},
    };
}

std::vector<QueueEntry> StopHotspotGroups() {
    return {
        {kStopHostedNetwork, "STOP_WIFI_BUTTON"},
        {"STOP_WIFI_BUTTON", kGroupMarkerId},
    };
}

}  // namespace skyvane
