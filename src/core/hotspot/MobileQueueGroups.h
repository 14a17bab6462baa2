// The queued commands of the mobile hotspot: requests to its script, each a command line of its
// own that the queues run like any console command (a helper process answers them).
#pragma once

#include <string>
#include <vector>

#include "core/engine/OperationQueue.h"

namespace skyvane {

// Operation ids of the mobile hotspot's commands and groups.
namespace mobile_op {
inline constexpr const char* kCapability = "MH_CAPABILITY";
inline constexpr const char* kConfigure = "MH_CONFIGURE";
inline constexpr const char* kStart = "MH_START";
inline constexpr const char* kCreateAndStart = "MH_CREATE_AND_START";  // the group of the two above
// The status that decides whether a start took: the main queue's. The clients refresh asks with
// kStatus, so a refresh never concludes a start.
inline constexpr const char* kStartStatus = "MH_START_STATUS";
inline constexpr const char* kStop = "MH_STOP";
inline constexpr const char* kStopButton = "MH_STOP_BUTTON";  // the group of the stop
inline constexpr const char* kStatus = "MH_STATUS";
inline constexpr const char* kClients = "MH_CLIENTS";
}  // namespace mobile_op

// `commandPrefix` is the script's one-shot command line up to its request (ending with a blank);
// each request is appended to it.
std::vector<QueueEntry> MobileCapabilityGroups(const std::string& commandPrefix, const std::string& request);
// Configure and start as one group, then the status that tells whether it took.
std::vector<QueueEntry> MobileStartGroups(const std::string& commandPrefix, const std::string& configureRequest,
                                          const std::string& startRequest, const std::string& statusRequest);
std::vector<QueueEntry> MobileStartStatusGroups(const std::string& commandPrefix, const std::string& statusRequest);
std::vector<QueueEntry> MobileStopGroups(const std::string& commandPrefix, const std::string& stopRequest);
// The clients refresh: the status, then the clients, each a group of its own.
std::vector<QueueEntry> MobileRefreshGroups(const std::string& commandPrefix, const std::string& statusRequest,
                                            const std::string& clientsRequest);

}  // namespace skyvane
