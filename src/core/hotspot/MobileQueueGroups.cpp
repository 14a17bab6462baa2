/*
 * Builds the lists of queue entries for the hotspot's operations. A command entry pairs a full
 * command line with its operation name; an entry with kGroupMarkerId follows the commands of a
 * group and carries the group's name. The prefix and request are joined without a separator, so
 * the prefix must bring its own blank.
 */
#include "core/hotspot/MobileQueueGroups.h"

namespace skyvane {

std::vector<QueueEntry> MobileCapabilityGroups(const std::string& commandPrefix, const std::string& request) {
    return {{commandPrefix + request, mobile_op::kCapability}, {mobile_op::kCapability, kGroupMarkerId}};
}

std::vector<QueueEntry> MobileStartGroups(const std::string& commandPrefix,
                                          const std::string& configureRequest,
                                          const std::string& startRequest, const std::string& statusRequest) {
    // Configure comes before start, and the two share one marker; the status has its own.
    return {
        {commandPrefix + configureRequest, mobile_op::kConfigure},
        {commandPrefix + startRequest, mobile_op::kStart},
        {mobile_op::kCreateAndStart, kGroupMarkerId},
        {commandPrefix + statusRequest, mobile_op::kStartStatus},
        {mobile_op::kStartStatus, kGroupMarkerId},
    };
}

// Yields the same two entries that end MobileStartGroups, for asking the start status alone.
std::vector<QueueEntry> MobileStartStatusGroups(const std::string& commandPrefix,
                                                const std::string& statusRequest) {
    return {{commandPrefix + statusRequest, mobile_op::kStartStatus},
            {mobile_op::kStartStatus, kGroupMarkerId}};
}

std::vector<QueueEntry> MobileStopGroups(const std::string& commandPrefix, const std::string& stopRequest) {
    // The marker's name differs from the command's here, unlike in the capability and status
    // groups.
    return {{commandPrefix + stopRequest, mobile_op::kStop}, {mobile_op::kStopButton, kGroupMarkerId}};
}

std::vector<QueueEntry> MobileRefreshGroups(const std::string& commandPrefix,
                                            const std::string& statusRequest,
                                            const std::string& clientsRequest) {
    return {
        {commandPrefix + statusRequest, mobile_op::kStatus},
        {mobile_op::kStatus, kGroupMarkerId},
        {commandPrefix + clientsRequest, mobile_op::kClients},
        {mobile_op::kClients, kGroupMarkerId},
    };
}

}  // namespace skyvane
