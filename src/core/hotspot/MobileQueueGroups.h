// The queued commands of the mobile hotspot: requests to its script, each a command line of its
// own that the queues run like any console command (a helper process answers them). Their names
// are mobile_op's, in OperationNames.h.
#pragma once

#include <string>
#include <vector>

#include "core/engine/OperationQueue.h"

namespace skyvane {

// `commandPrefix` is the script's one-shot command line up to its request (ending with a blank);
// each request is appended to it.
std::vector<QueueEntry> MobileCapabilityGroups(const std::string& commandPrefix, const std::string& request);
// Configure and start as one group, then the status that tells whether it took.
std::vector<QueueEntry> MobileStartGroups(const std::string& commandPrefix,
                                          const std::string& configureRequest,
                                          const std::string& startRequest, const std::string& statusRequest);
std::vector<QueueEntry> MobileStartStatusGroups(const std::string& commandPrefix,
                                                const std::string& statusRequest);
std::vector<QueueEntry> MobileStopGroups(const std::string& commandPrefix, const std::string& stopRequest);
// The clients refresh: the status, then the clients, each a group of its own.
std::vector<QueueEntry> MobileRefreshGroups(const std::string& commandPrefix,
                                            const std::string& statusRequest,
                                            const std::string& clientsRequest);

}  // namespace skyvane
