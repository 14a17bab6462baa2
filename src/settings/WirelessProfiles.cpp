#include "settings/WirelessProfiles.h"

#include <memory>
#include <vector>

#include "platform/Registry.h"
#include "settings/RegistryAccess.h"

namespace skyvane {

const std::wstring kNetworkProfilesKey =
    L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\NetworkList\\Profiles";

bool DeleteRegistryTree(const std::wstring& parentPath, const std::wstring& subkeyPath) {
    const platform::RegStatus status = platform::RegDeleteKeyTree(parentPath + L"\\" + subkeyPath);
    return status == platform::RegStatus::Ok || status == platform::RegStatus::NotFound;
}

void DeleteWirelessProfiles() {
    std::unique_ptr<platform::RegistryKey> profiles;
    if (platform::RegOpenKey(kNetworkProfilesKey, platform::RegAccess::Read, profiles) !=
        platform::RegStatus::Ok) {
        return;
    }
    // The names are taken first, so a deletion never shifts the walk past a neighbour.
    std::vector<std::wstring> names;
    profiles->EnumSubKeys(names);
    profiles.reset();
    for (const std::wstring& name : names) {
        // NameType is a DWORD; 71 marks a wireless network and reads as the letter G.
        if (ReadRegistryString(kNetworkProfilesKey + L"\\" + name, L"NameType") == L"G") {
            DeleteRegistryTree(kNetworkProfilesKey, name);
        }
    }
}

}  // namespace skyvane
