// The hosted network's virtual adapter and the sharing service's addresses, as the registry
// describes them.
#pragma once

#include <string>

namespace skyvane {

struct HotspotAdapter {
    std::string adapterGuid;            // NetCfgInstanceId of the virtual adapter, "{...}"
    std::wstring connectionName;        // e.g. "Local Area Connection* 12"
    std::string scopeAddress;           // what sharing gives the private side, e.g. 192.168.137.1
    std::string standaloneDhcpAddress;  // the hosted network's own DHCP, e.g. 192.168.173.1
};

// Shown where an address could not be read.
inline constexpr const char* kUnknownAddress = "[*.*.*.*]";

}  // namespace skyvane
