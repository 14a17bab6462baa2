#include "hotspot/HotspotWay.h"

#include "core/hotspot/BandChoice.h"
#include "core/hotspot/HotspotCommands.h"
#include "core/hotspot/MobileHotspotRequests.h"
#include "core/hotspot/MobileQueueGroups.h"
#include "core/hotspot/SecurityChoice.h"
#include "core/hotspot/Validation.h"
#include "core/text/Utf8.h"
#include "platform/CodePage.h"
#include "settings/WirelessProfiles.h"
#include "sharing/Sharing.h"

namespace skyvane {
namespace {

std::string ToCodePage(const std::wstring& text, bool* lossless) {
    return platform::ToSystemCodePage(text, lossless);
}

}  // namespace

InputCheck HostedNetworkWay::ValidateInput(const std::wstring& name, const std::wstring& password) const {
    return ValidateHotspotInput(name, password, ToCodePage);
}

// HotspotControl::StartHotspot calls this once StartGroups has returned something and before the
// groups are queued, so refused input doesn't cost the user the remembered networks.
void HostedNetworkWay::PrepareStart(const std::wstring& source) {
    sharing_.PrepareSharingOnStart(source);
    // A new configuration starts without the wireless networks Windows remembers.
    DeleteWirelessProfiles();
}

std::vector<QueueEntry> HostedNetworkWay::StartGroups(const std::wstring& name, const std::wstring& password,
                                                      const std::wstring&) const {
    // No command gives an empty list, which StartHotspot takes as a refusal. The source is not
    // needed here, as PrepareStart has already received it.
    const std::optional<std::string> create = BuildCreateCommand(name, password, ToCodePage);
    return create ? CreateAndStartGroups(*create) : std::vector<QueueEntry>{};
}

std::vector<QueueEntry> HostedNetworkWay::StopGroups() const {
    return StopHotspotGroups();
}

std::vector<QueueEntry> HostedNetworkWay::RefreshGroups() const {
    return StatusGroups();
}

std::string HostedNetworkWay::StopCommand() const {
    return kStopHostedNetwork;
}

InputCheck MobileHotspotWay::ValidateInput(const std::wstring& name, const std::wstring& password) const {
    return ValidateMobileHotspotInput(name, password, ToCodePage);
}

std::vector<QueueEntry> MobileHotspotWay::StartGroups(const std::wstring& name, const std::wstring& password,
                                                      const std::wstring& source) const {
    if (ValidateInput(name, password) != kInputValid) {
        return {};
    }
    const std::optional<TetheringWiFiBand> band = BandForStart(band_, supportedBands_);
    const std::optional<TetheringWiFiAuthenticationKind> security =
        SecurityForStart(security_, supportedSecurities_);
    return MobileStartGroups(prefix_,
                             ConfigureRequest(EncodeUtf8(name), EncodeUtf8(password), band, security),
                             StartRequest(EncodeUtf8(source)), StatusRequest());
}

std::vector<QueueEntry> MobileHotspotWay::StartStatusGroups() const {
    return MobileStartStatusGroups(prefix_, StatusRequest());
}

std::vector<QueueEntry> MobileHotspotWay::StopGroups() const {
    return MobileStopGroups(prefix_, StopRequest());
}

std::vector<QueueEntry> MobileHotspotWay::RefreshGroups() const {
    return MobileRefreshGroups(prefix_, StatusRequest(), ClientsRequest());
}

// The stop as one plain string, for use without queue entries. Prefix and request are joined with
// nothing between them.
std::string MobileHotspotWay::StopCommand() const {
    return prefix_ + StopRequest();
}

std::vector<QueueEntry> MobileHotspotWay::CapabilityGroups(const std::wstring& source) const {
    return MobileCapabilityGroups(prefix_, CapabilityRequest(EncodeUtf8(source)));
}

}  // namespace skyvane
