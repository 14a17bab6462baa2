/*
 * Turns the hotspot's flows into queue entries. An entry pairs a command line with its operation
 * name, and one whose second field is kGroupMarkerId closes the group named in its first. For a
 * start, the create command is built from checked input and then handed to the builder that lays
 * out the start's groups.
 */
#include "core/hotspot/HotspotCommands.h"

namespace skyvane {

std::optional<std::string> BuildCreateCommand(const std::wstring& name, const std::wstring& password,
                                              CodePageEncoder encode) {
    // The check and the encoding below share one encoder, so the text is judged by the same code
    // page it is written in.
    if (ValidateHotspotInput(name, password, encode) != kInputValid) {
        return std::nullopt;
    }
    return "cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"" + encode(name, nullptr) + "\" key=\"" +
           encode(password, nullptr) + "\"";
}

std::vector<QueueEntry> CreateAndStartGroups(const std::string& createCommand) {
    std::vector<QueueEntry> groups;
    for (const HotspotStepRow& row : kHotspotSteps) {
        if (row.operation == nullptr) {
            continue;  // a pause of the flow, not a queued command
        }
        // Create is the only row with an operation but no line of its own, so the caller's command
        // lands there.
        groups.push_back({row.commandLine != nullptr ? row.commandLine : createCommand, row.operation});
        if (row.endsGroup != nullptr) {
            groups.push_back({row.endsGroup, kGroupMarkerId});
        }
    }
    return groups;
}

std::vector<QueueEntry> InspectionGroups() {
    return {
        {kShowDrivers, op::kDrivers},
        {op::kDrivers, kGroupMarkerId},
        {kShowHostedNetwork, op::kStatus},
        {op::kStatus, kGroupMarkerId},
        {kShowHostedNetworkSecurity, op::kSecurity},
        {op::kSecurity, kGroupMarkerId},
    };
}

std::vector<QueueEntry> StopHotspotGroups() {
    return {
        {kStopHostedNetwork, op::kStop},
        {op::kStop, kGroupMarkerId},
    };
}

std::vector<QueueEntry> StatusGroups() {
    return {{kShowHostedNetwork, op::kStatus}, {op::kStatus, kGroupMarkerId}};
}

std::vector<QueueEntry> ServiceStartGroups() {
    return {{"cmd /d /c net start wlansvc", op::kServiceStart}, {op::kServiceStart, kGroupMarkerId}};
}

bool ServiceStartSucceeded(const std::string& stdoutText, const std::string& stderrText, int exitCode) {
    if (stderrText.empty() && exitCode == 0) {
        return true;
    }
    // "The requested service has already been started." with NET HELPMSG 2182 and exit code 2.
    const std::string all = stdoutText + stderrText;
    // The message number is matched because Windows translates the sentence around it.
    return all.find("NET HELPMSG 2182") != std::string::npos;
}

}  // namespace skyvane
