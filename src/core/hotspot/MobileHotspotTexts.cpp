#include "core/hotspot/MobileHotspotTexts.h"

namespace skyvane {

TextId CapabilityReasonEntry(TetheringCapability capability) {
    switch (capability) {
        case TetheringCapability::Enabled:
            return text_entry::kMobileHotspotReady;
        case TetheringCapability::DisabledByGroupPolicy:
            return text_entry::kMobileDisabledByGroupPolicy;
        case TetheringCapability::DisabledByHardwareLimitation:
            return text_entry::kMobileDisabledByHardware;
        case TetheringCapability::DisabledByOperator:
            return text_entry::kMobileDisabledByOperator;
        case TetheringCapability::DisabledBySku:
            return text_entry::kMobileDisabledBySku;
        case TetheringCapability::DisabledByRequiredAppNotInstalled:
            return text_entry::kMobileRequiredAppMissing;
        case TetheringCapability::DisabledDueToUnknownCause:
            return text_entry::kMobileDisabledUnknownCause;
        case TetheringCapability::DisabledBySystemCapability:
            return text_entry::kMobileDisabledBySystemCapability;
    }
    return text_entry::kMobileDisabledUnknownCause;
}

TextId OperationStatusEntry(TetheringOperationStatus status) {
    switch (status) {
        case TetheringOperationStatus::Success:
        case TetheringOperationStatus::Unknown:
            return text_entry::kMobileNoReason;
        case TetheringOperationStatus::MobileBroadbandDeviceOff:
            return text_entry::kMobileBroadbandOff;
        case TetheringOperationStatus::WiFiDeviceOff:
            return text_entry::kMobileWiFiOff;
        case TetheringOperationStatus::EntitlementCheckTimeout:
            return text_entry::kMobileEntitlementTimeout;
        case TetheringOperationStatus::EntitlementCheckFailure:
            return text_entry::kMobileEntitlementFailed;
        case TetheringOperationStatus::OperationInProgress:
            return text_entry::kMobileOperationInProgress;
        case TetheringOperationStatus::BluetoothDeviceOff:
            return text_entry::kMobileBluetoothOff;
        case TetheringOperationStatus::NetworkLimitedConnectivity:
            return text_entry::kMobileLimitedConnectivity;
        case TetheringOperationStatus::AlreadyOn:
            return text_entry::kMobileAlreadyOn;
        case TetheringOperationStatus::RadioRestriction:
            return text_entry::kMobileRadioRestriction;
        case TetheringOperationStatus::BandInterference:
            return text_entry::kMobileBandInterference;
    }
    return text_entry::kMobileNoReason;
}

TextId FailureReasonEntry(const MobileHotspotReply& reply) {
    switch (reply.error) {
        case MobileHotspotError::None:
            return text_entry::kMobileNoReason;
        case MobileHotspotError::WinRtUnavailable:
        case MobileHotspotError::HelperUnavailable:
            return text_entry::kMobileHotspotUnreachable;
        case MobileHotspotError::NoProfile:
            return text_entry::kMobileNoConnectionToShare;
        case MobileHotspotError::CapabilityNotEnabled: {
            const std::optional<TetheringCapability> capability = ReadRefusedCapability(reply);
            return capability ? CapabilityReasonEntry(*capability) : text_entry::kMobileUnreadableAnswer;
        }
        case MobileHotspotError::InvalidConfiguration:
            return ReadInvalidField(reply) == MobileHotspotField::Band
                       ? text_entry::kMobileBandRefused
                       : text_entry::kMobileConfigurationRefused;
        case MobileHotspotError::OperationFailed: {
            const std::optional<TetheringOperationStatus> status = ReadOperationStatus(reply);
            return status ? OperationStatusEntry(*status) : text_entry::kMobileUnreadableAnswer;
        }
        case MobileHotspotError::Timeout:
            return text_entry::kMobileTimeout;
        case MobileHotspotError::Exception:
            return text_entry::kMobileNoReason;
        case MobileHotspotError::NoWifiAdapter:
            return text_entry::kMobileNoWifiAdapter;
        // A request the helper did not understand is ours to blame, not Windows'; the user can
        // only be told that the exchange with Windows went wrong.
        case MobileHotspotError::Usage:
        case MobileHotspotError::BadReply:
            return text_entry::kMobileUnreadableAnswer;
    }
    return text_entry::kMobileUnreadableAnswer;
}

TextId BandEntry(TetheringWiFiBand band) {
    switch (band) {
        case TetheringWiFiBand::Auto:
            return text_entry::kBandAuto;
        case TetheringWiFiBand::TwoPointFourGigahertz:
            return text_entry::kBand24GHz;
        case TetheringWiFiBand::FiveGigahertz:
            return text_entry::kBand5GHz;
        case TetheringWiFiBand::SixGigahertz:
            return text_entry::kBand6GHz;
    }
    return text_entry::kBandAuto;
}

TextId SecurityEntry(TetheringWiFiAuthenticationKind kind) {
    switch (kind) {
        case TetheringWiFiAuthenticationKind::Wpa2:
            return text_entry::kSecurityWpa2;
        case TetheringWiFiAuthenticationKind::Wpa3TransitionMode:
            return text_entry::kSecurityWpa2Wpa3;
        case TetheringWiFiAuthenticationKind::Wpa3:
            return text_entry::kSecurityWpa3;
    }
    return text_entry::kSecurityWpa2;
}

}  // namespace skyvane
