// The command lines that create, start and stop the hosted network, and the queue groups that
// carry them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/engine/OperationQueue.h"
#include "core/hotspot/HotspotSteps.h"
#include "core/hotspot/Validation.h"

namespace skyvane {

// The start's own command lines are with its steps, in HotspotSteps.h.
inline constexpr const char* kShowDrivers = "cmd /d /c netsh wlan show drivers";

// `cmd /d /c netsh wlan set hostednetwork mode=allow ssid="<name>" key="<password>"` in the system
// code page. The values are quoted so that cmd passes "&", "|", "(" and ")" of a password on as
// plain text; the allowed sets hold no quote or percent sign, which quoting would not neutralise.
// Refuses (nullopt) a name or password that fails validation, so that nothing the checks reject
// (a quote, a character the code page cannot hold) ever reaches the command line.
std::optional<std::string> BuildCreateCommand(const std::wstring& name, const std::wstring& password,
                                              CodePageEncoder encode = DefaultCodePageEncoder);

// The nine entries of a start, from kHotspotSteps: create, start, stop and start again as the
// group op::kCreateAndStart, then the status query (op::kStatus) and the security query
// (op::kSecurity), each as its own group.
std::vector<QueueEntry> CreateAndStartGroups(const std::string& createCommand);

// The stop command as its own group op::kStop.
std::vector<QueueEntry> StopHotspotGroups();

// The inspection of the hosted network: the drivers (op::kDrivers), the status (op::kStatus) and
// the security settings (op::kSecurity), each a group of its own.
std::vector<QueueEntry> InspectionGroups();

// The status query alone, as its own group op::kStatus: the clients refresh asks it before the
// address table.
std::vector<QueueEntry> StatusGroups();

// Starting WLAN AutoConfig, as its own group op::kServiceStart: a start that finds the service
// stopped runs it first.
std::vector<QueueEntry> ServiceStartGroups();

// net start's answer: the service runs now (started, or it was running already).
bool ServiceStartSucceeded(const std::string& stdoutText, const std::string& stderrText, int exitCode);

}  // namespace skyvane
