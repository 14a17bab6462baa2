// The names the queues give their commands and groups. A command's name tells the reactions which
// command ended (a failure is reported under it); a group's marker carries the group's name, and
// the reaction to the whole group is chosen by that name. A name is only ever written here: the
// groups, the after-step rules, the dispatcher and the tests all use these constants.
#pragma once

#include <cstring>
#include <string>

namespace skyvane {

// The operation id of a group's marker; the marker's command is the group's name.
inline constexpr const char* kGroupMarkerId = "END";

// The console commands: the hosted network, the wireless service and the clients' address table.
namespace op {
// A start of the hosted network, all in the group kCreateAndStart: the configuration, the first
// start (after which sharing is switched on), a stop and the second start, at which sharing takes
// hold.
inline constexpr const char* kCreate = "CREATE_WIFI";
inline constexpr const char* kFirstStart = "START_WIFI_1";
inline constexpr const char* kStopBetweenStarts = "STOP_WIFI";
inline constexpr const char* kSecondStart = "START_WIFI_2";
inline constexpr const char* kCreateAndStart = "CREATE_AND_START";
// The stop button's stop, command and group alike.
inline constexpr const char* kStop = "STOP_WIFI_BUTTON";
// `netsh wlan show drivers`, `show hostednetwork` and its security settings: each its own group.
inline constexpr const char* kDrivers = "WLAN_INFO";
inline constexpr const char* kStatus = "WLAN_STATUS";
inline constexpr const char* kSecurity = "WLAN_SECURITY";
// The wireless service: started in the drivers' group when it was not running; stopped, as the
// group kServiceStopGroup, when there is no wireless interface.
inline constexpr const char* kServiceStart = "WLAN_SVC_START";
inline constexpr const char* kServiceStop = "WLAN_SVC_STOP";
inline constexpr const char* kServiceStopGroup = "WLAN_SVC_STOP_F";
// The address table of the clients refresh, command and group alike.
inline constexpr const char* kLoadClients = "LOAD_CLIENTS";
// The interfaces' table, read with the clients refresh while a connection is shared: whether the
// shared connection still has its link. Command and group alike.
inline constexpr const char* kInterfaces = "SHOW_INTERFACES";
}  // namespace op

// The requests to the mobile hotspot's script. Every name begins with kPrefix, which sends the
// result to the mobile hotspot's reactions.
namespace mobile_op {
inline constexpr const char* kPrefix = "MH_";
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

inline bool IsMobileOperation(const std::string& operationId) {
    return operationId.compare(0, std::strlen(kPrefix), kPrefix) == 0;
}
}  // namespace mobile_op

}  // namespace skyvane
