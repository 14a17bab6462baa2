// Registry keys a Windows machine keeps its network configuration under (relative to HKLM).
#pragma once

#include <string>

namespace skyvane::simhost {

// Registry paths for network settings, without the HKLM prefix or a trailing backslash, so that
// callers can append a subkey such as \0007 or an adapter's GUID.
inline constexpr const char* kNetClassKey =
    "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
inline constexpr const char* kNetNetworkKey =
    "SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
inline constexpr const char* kTcpipInterfacesKey =
    "SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces";
// HostedInterfaceAddress reads ScopeAddress or StandaloneDhcpAddress here, depending on whether
// the hosted adapter is shared as private.
inline constexpr const char* kSharedAccessKey =
    "SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters";
inline constexpr const char* kProfilesKey =
    "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkList\\Profiles";
inline constexpr const char* kRunKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Run";

// Generates "{XXXXXXXX-XXXX-4XXX-YXXX-XXXXXXXXXXXX}".
std::string NewGuid();

}  // namespace skyvane::simhost
