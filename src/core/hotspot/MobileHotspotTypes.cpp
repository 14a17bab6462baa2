/*
 * Converts the four tethering enumerations to and from their API names, and from plain numbers.
 * Each enumeration has one name table whose index is the enumerator's number, and three small
 * templates do the work for all of them. The public functions only bind a template to a table or a
 * count. Lookups that fail give an empty name or nullopt.
 */
#include "core/hotspot/MobileHotspotTypes.h"

#include <array>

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

// The position of the match is the enumerator's number: "On" is found at index 1 of the state
// names and becomes TetheringOperationalState::On. A linear search suffices for tables of at most
// 12 names.
template <typename Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == name) {
            return static_cast<Enum>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view TetheringCapabilityName(TetheringCapability value) {
    return NameOf(kCapabilityNames, value);
}
std::optional<TetheringCapability> TetheringCapabilityFromName(std::string_view name) {
    return FromName<TetheringCapability>(kCapabilityNames, name);
}
std::optional<TetheringCapability> TetheringCapabilityFromValue(int value) {
    return FromValue<TetheringCapability, kTetheringCapabilityCount>(value);
}

std::string_view TetheringOperationStatusName(TetheringOperationStatus value) {
    return NameOf(kStatusNames, value);
}
std::optional<TetheringOperationStatus> TetheringOperationStatusFromName(std::string_view name) {
    return FromName<TetheringOperationStatus>(kStatusNames, name);
}
std::optional<TetheringOperationStatus> TetheringOperationStatusFromValue(int value) {
    return FromValue<TetheringOperationStatus, kTetheringOperationStatusCount>(value);
}

std::string_view TetheringOperationalStateName(TetheringOperationalState value) {
    return NameOf(kStateNames, value);
}
std::optional<TetheringOperationalState> TetheringOperationalStateFromName(std::string_view name) {
    return FromName<TetheringOperationalState>(kStateNames, name);
}
std::optional<TetheringOperationalState> TetheringOperationalStateFromValue(int value) {
    return FromValue<TetheringOperationalState, kTetheringOperationalStateCount>(value);
}

std::string_view TetheringWiFiBandName(TetheringWiFiBand value) {
    return NameOf(kBandNames, value);
}
std::optional<TetheringWiFiBand> TetheringWiFiBandFromName(std::string_view name) {
    return FromName<TetheringWiFiBand>(kBandNames, name);
}
std::optional<TetheringWiFiBand> TetheringWiFiBandFromValue(int value) {
    return FromValue<TetheringWiFiBand, kTetheringWiFiBandCount>(value);
}

}  // namespace skyvane
