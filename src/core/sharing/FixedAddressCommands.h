// The registry places and command lines of the hotspot's fixed address: the hosted-network
// adapter's TCP/IP key, its backup file, and the cmd parameters that export, import and switch
// the hosted network off.
#pragma once

#include <optional>
#include <string>

namespace skyvane {

// The mask written beside the fixed address.
inline constexpr const char* kFixedSubnetMask = "255.255.255.0";

// SYSTEM\CurrentControlSet\Services\Tcpip\Parameters\Interfaces\<guid> (under HKLM).
std::wstring AdapterTcpipKeyPath(const std::wstring& adapterGuid);

// "backup-tcpip-<guid>.txt", the file that keeps the adapter's key as it was.
std::wstring AdapterBackupFileName(const std::wstring& adapterGuid);

// /d /c reg export "HKEY_LOCAL_MACHINE\<key>" "<file>" /y
// The key and the file are quoted (profile folders hold blanks and "&"); /y, because reg would
// otherwise wait for an answer nobody can give when a file it could not read is in the way.
// Nullopt when the key or the path cannot stand inside quotes on a cmd line.
std::optional<std::wstring> ExportBackupParameters(const std::wstring& keyPath,
                                                   const std::wstring& backupPath);

// /d /c reg import "<file>"; nullopt as above.
std::optional<std::wstring> ImportBackupParameters(const std::wstring& backupPath);

inline constexpr const wchar_t* kDisallowHostedNetworkParameters =
    L"/d /c netsh wlan set hostednetwork mode=disallow";

}  // namespace skyvane
