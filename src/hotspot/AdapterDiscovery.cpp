#include "hotspot/AdapterDiscovery.h"

#include <memory>
#include <vector>

#include "core/Markers.h"
#include "platform/CodePage.h"
#include "platform/Registry.h"
#include "settings/RegistryAccess.h"

namespace skyvane {
namespace {

const std::wstring kAdapterClassKey =
    L"SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}";
// Ends with a backslash, unlike the class key, because the adapter's id is appended to it
// directly.
const std::wstring kNetworkKey =
    L"SYSTEM\\CurrentControlSet\\Control\\Network\\{4D36E972-E325-11CE-BFC1-08002BE10318}\\";
const std::wstring kSharingParametersKey = L"SYSTEM\\CurrentControlSet\\Services\\SharedAccess\\Parameters";

// The two names Windows gives the hosted network's adapter (Windows 7 called it a miniport).
bool IsHostedNetworkAdapter(const std::wstring& driverDescription) {
    return driverDescription == L"Microsoft Hosted Network Virtual Adapter" ||
           driverDescription == L"Microsoft Virtual WiFi Miniport Adapter";
}

// A failed read comes back as a marker string, which is swapped for kUnknownAddress so that it
// isn't taken for an address.
std::string ReadAddress(const std::wstring& valueName) {
    const std::wstring address = ReadRegistryString(kSharingParametersKey, valueName);
    return address == kFailureMarker ? kUnknownAddress : platform::ToSystemCodePage(address);
}

}  // namespace

HotspotAdapter DiscoverHotspotAdapter() {
    HotspotAdapter adapter;
    std::unique_ptr<platform::RegistryKey> classKey;
    if (platform::RegOpenKey(kAdapterClassKey, platform::RegAccess::Read, classKey) ==
        platform::RegStatus::Ok) {
        std::vector<std::wstring> subkeys;
        classKey->EnumSubKeys(subkeys);
        for (const std::wstring& subkey : subkeys) {
            if (subkey == L"Properties") {
                break;
            }
            const std::wstring path = kAdapterClassKey + L"\\" + subkey;
            if (IsHostedNetworkAdapter(ReadRegistryString(path, L"DriverDesc"))) {
                // A value that cannot be read (missing, or longer than a read takes) must not pass
                // for a name: the failure marker would reach the sharing script as the hotspot's
                // connection.
                const std::wstring guid = ReadRegistryString(path, L"NetCfgInstanceId");
                if (guid == kFailureMarker) {
                    continue;
                }
                const std::wstring name = ReadRegistryString(kNetworkKey + guid + L"\\Connection", L"Name");
                adapter.adapterGuid = platform::ToSystemCodePage(guid);
                adapter.connectionName = name == kFailureMarker ? std::wstring() : name;
            }
        }
    }
    adapter.scopeAddress = ReadAddress(L"ScopeAddress");
    adapter.standaloneDhcpAddress = ReadAddress(L"StandaloneDhcpAddress");
    return adapter;
}

}  // namespace skyvane
