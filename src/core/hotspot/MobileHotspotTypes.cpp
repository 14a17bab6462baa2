#include "core/hotspot/MobileHotspotTypes.h"

#include <array>
#include <string>

namespace skyvane {
namespace {

// Names in the order of Windows' numbers, which start at 0 and leave no gaps.
constexpr std::array<std::string_view, kTetheringCapabilityCount> kCapabilityNames = {
    "Enabled",
    "DisabledByGroupPolicy",
    "DisabledByHardwareLimitation",
    "DisabledByOperator",
    "DisabledBySku",
    "DisabledByRequiredAppNotInstalled",
    "DisabledDueToUnknownCause",
    "DisabledBySystemCapability",
};

// Position is meaning here: "AlreadyOn" stands at index 9 because its enumerator is 9. A name too
// many does not compile, but one too few leaves an empty view at the end, so enumerator, count and
// name must change together.
constexpr std::array<std::string_view, kTetheringOperationStatusCount> kStatusNames = {
    "Success",
    "Unknown",
    "MobileBroadbandDeviceOff",
    "WiFiDeviceOff",
    "EntitlementCheckTimeout",
    "EntitlementCheckFailure",
    "OperationInProgress",
    "BluetoothDeviceOff",
    "NetworkLimitedConnectivity",
    "AlreadyOn",
    "RadioRestriction",
    "BandInterference",
};

// "Unknown" is 0 in this table but 1 in the status table, so a number is meaningful only with its
// own enumeration.
constexpr std::array<std::string_view, kTetheringOperationalStateCount> kStateNames = {
    "Unknown",
    "On",
    "Off",
    "InTransition",
};

constexpr std::array<std::string_view, kTetheringWiFiBandCount> kBandNames = {
    "Auto",
    "TwoPointFourGigahertz",
    "FiveGigahertz",
    "SixGigahertz",
};

constexpr std::array<std::string_view, kTetheringWiFiAuthenticationKindCount> kAuthenticationNames = {
    "Wpa2",
    "Wpa3TransitionMode",
    "Wpa3",
};

// The largest number read back for a value without a name (four digits, as the reply's other
// numbers).
constexpr int kMaxUnnamedValue = 9999;

// A decimal number without sign or leading zeros, up to kMaxUnnamedValue.
std::optional<int> DecimalValue(std::string_view text) {
    if (text.empty() || text.size() > 4 || (text.size() > 1 && text[0] == '0')) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value <= kMaxUnnamedValue ? std::optional<int>(value) : std::nullopt;
}

template <std::size_t N>
std::string TextOf(const std::array<std::string_view, N>& names, int value) {
    if (value >= 0 && static_cast<std::size_t>(value) < N) {
        return std::string(names[static_cast<std::size_t>(value)]);
    }
    return std::to_string(value);
}

// The returned view points at a string literal, so it stays valid for the whole run.
template <typename Enum, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, Enum value) {
    // A negative value turns into a huge index, so the single upper check covers both ends.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? names[index] : std::string_view();
}

// No table is passed from which N could be deduced, so the caller must name the count belonging to
// the same enumeration.
template <typename Enum, std::size_t N>
std::optional<Enum> FromValue(int value) {
    // The sign is tested before the cast to an unsigned type. With the capability count of 8, 7
    // gives DisabledBySystemCapability, while 8 and -1 give nullopt.
    if (value < 0 || static_cast<std::size_t>(value) >= N) {
        return std::nullopt;
    }
    return static_cast<Enum>(value);
}

// `open`: a number without a name is kept (the enumeration can hold it).
template <typename Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name, bool open) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    const std::optional<int> number = DecimalValue(name);
    if (number && (open || static_cast<std::size_t>(*number) < N)) {
        return static_cast<Enum>(*number);
    }
    return std::nullopt;
}

}  // namespace

std::string_view TetheringCapabilityName(TetheringCapability value) {
    return NameOf(kCapabilityNames, value);
}
std::optional<TetheringCapability> TetheringCapabilityFromName(std::string_view name) {
    return FromName<TetheringCapability>(kCapabilityNames, name, true);
}
std::optional<TetheringCapability> TetheringCapabilityFromValue(int value) {
    return FromValue<TetheringCapability, kTetheringCapabilityCount>(value);
}

std::string_view TetheringOperationStatusName(TetheringOperationStatus value) {
    return NameOf(kStatusNames, value);
}
std::optional<TetheringOperationStatus> TetheringOperationStatusFromName(std::string_view name) {
    return FromName<TetheringOperationStatus>(kStatusNames, name, true);
}
std::optional<TetheringOperationStatus> TetheringOperationStatusFromValue(int value) {
    return FromValue<TetheringOperationStatus, kTetheringOperationStatusCount>(value);
}

std::string_view TetheringOperationalStateName(TetheringOperationalState value) {
    return NameOf(kStateNames, value);
}
std::optional<TetheringOperationalState> TetheringOperationalStateFromName(std::string_view name) {
    return FromName<TetheringOperationalState>(kStateNames, name, false);
}
std::optional<TetheringOperationalState> TetheringOperationalStateFromValue(int value) {
    return FromValue<TetheringOperationalState, kTetheringOperationalStateCount>(value);
}

std::string_view TetheringWiFiBandName(TetheringWiFiBand value) {
    return NameOf(kBandNames, value);
}
std::optional<TetheringWiFiBand> TetheringWiFiBandFromName(std::string_view name) {
    return FromName<TetheringWiFiBand>(kBandNames, name, false);
}
std::optional<TetheringWiFiBand> TetheringWiFiBandFromValue(int value) {
    return FromValue<TetheringWiFiBand, kTetheringWiFiBandCount>(value);
}

std::string_view TetheringWiFiAuthenticationKindName(TetheringWiFiAuthenticationKind value) {
    return NameOf(kAuthenticationNames, value);
}
std::optional<TetheringWiFiAuthenticationKind> TetheringWiFiAuthenticationKindFromName(
    std::string_view name) {
    return FromName<TetheringWiFiAuthenticationKind>(kAuthenticationNames, name, false);
}
std::optional<TetheringWiFiAuthenticationKind> TetheringWiFiAuthenticationKindFromValue(int value) {
    return FromValue<TetheringWiFiAuthenticationKind, kTetheringWiFiAuthenticationKindCount>(value);
}

std::string TetheringCapabilityText(int value) {
    return TextOf(kCapabilityNames, value);
}
std::string TetheringOperationStatusText(int value) {
    return TextOf(kStatusNames, value);
}
std::string TetheringOperationalStateText(int value) {
    return TextOf(kStateNames, value);
}
std::string TetheringWiFiBandText(int value) {
    return TextOf(kBandNames, value);
}
std::string TetheringWiFiAuthenticationKindText(int value) {
    return TextOf(kAuthenticationNames, value);
}

}  // namespace skyvane
