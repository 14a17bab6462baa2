// The wireless networks Windows remembers in its network list, and the registry-tree deletion
// that forgets them.
#pragma once

#include <string>

namespace skyvane {

// HKLM\SOFTWARE\Microsoft\Windows NT\CurrentVersion\NetworkList\Profiles
extern const std::wstring kNetworkProfilesKey;

// Deletes parentPath\subkeyPath with everything below it. True when the key is gone afterwards
// (also when it never existed), false when it could not be deleted.
bool DeleteRegistryTree(const std::wstring& parentPath, const std::wstring& subkeyPath);

// Deletes every network-list profile whose "NameType" marks a wireless network (the DWORD 71),
// with its subkeys; wired profiles stay. Silent: a profile that cannot be deleted stays.
void DeleteWirelessProfiles();

}  // namespace skyvane
