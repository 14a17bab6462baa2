// The tethering API's enumerations, as the mobile-hotspot script names them, with Windows' own
// numbers (Windows.Networking.NetworkOperators).
#pragma once

#include <optional>
#include <string_view>

namespace skyvane {

enum class TetheringCapability {
    Enabled = 0,
    DisabledByGroupPolicy = 1,
    DisabledByHardwareLimitation = 2,
    DisabledByOperator = 3,
    DisabledBySku = 4,
    DisabledByRequiredAppNotInstalled = 5,
    DisabledDueToUnknownCause = 6,
    DisabledBySystemCapability = 7,
};

enum class TetheringOperationStatus {
    Success = 0,
    Unknown = 1,
    MobileBroadbandDeviceOff = 2,
    WiFiDeviceOff = 3,
    EntitlementCheckTimeout = 4,
    EntitlementCheckFailure = 5,
    OperationInProgress = 6,
    BluetoothDeviceOff = 7,
    NetworkLimitedConnectivity = 8,
    AlreadyOn = 9,
    RadioRestriction = 10,
    BandInterference = 11,
};

enum class TetheringOperationalState {
    Unknown = 0,
    On = 1,
    Off = 2,
    InTransition = 3,
};

enum class TetheringWiFiBand {
    Auto = 0,
    TwoPointFourGigahertz = 1,
    FiveGigahertz = 2,
    SixGigahertz = 3,
};

inline constexpr int kTetheringCapabilityCount = 8;
inline constexpr int kTetheringOperationStatusCount = 12;
inline constexpr int kTetheringOperationalStateCount = 4;
inline constexpr int kTetheringWiFiBandCount = 4;

// The API name of a value ("DisabledBySku"); the value of an exact API name, nullopt for any
// other text (case counts, as the script writes the names as .NET gives them).
std::string_view TetheringCapabilityName(TetheringCapability value);
std::optional<TetheringCapability> TetheringCapabilityFromName(std::string_view name);
// By Windows' number; nullopt outside the range.
std::optional<TetheringCapability> TetheringCapabilityFromValue(int value);

std::string_view TetheringOperationStatusName(TetheringOperationStatus value);
std::optional<TetheringOperationStatus> TetheringOperationStatusFromName(std::string_view name);
std::optional<TetheringOperationStatus> TetheringOperationStatusFromValue(int value);

std::string_view TetheringOperationalStateName(TetheringOperationalState value);
std::optional<TetheringOperationalState> TetheringOperationalStateFromName(std::string_view name);
std::optional<TetheringOperationalState> TetheringOperationalStateFromValue(int value);

std::string_view TetheringWiFiBandName(TetheringWiFiBand value);
std::optional<TetheringWiFiBand> TetheringWiFiBandFromName(std::string_view name);
std::optional<TetheringWiFiBand> TetheringWiFiBandFromValue(int value);

}  // namespace skyvane
