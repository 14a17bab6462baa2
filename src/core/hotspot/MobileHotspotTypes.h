// The tethering API's enumerations, as the mobile-hotspot helper names them, with Windows' own
// numbers (Windows.Networking.NetworkOperators).
#pragma once

#include <optional>
#include <string>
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

// The security of the access point (build 26100 and later).
enum class TetheringWiFiAuthenticationKind {
    Wpa2 = 0,
    Wpa3TransitionMode = 1,
    Wpa3 = 2,
};

inline constexpr int kTetheringCapabilityCount = 8;
inline constexpr int kTetheringOperationStatusCount = 12;
inline constexpr int kTetheringOperationalStateCount = 4;
inline constexpr int kTetheringWiFiBandCount = 4;
inline constexpr int kTetheringWiFiAuthenticationKindCount = 3;

// The API name of a value ("DisabledBySku"); the value of an exact API name or of a decimal
// number, nullopt for any other text (case counts). A Windows newer than this program may answer
// a number it has no name for: the helper then writes the number, and a capability or a status
// read back keeps it (the enumeration holds any number); a state or a band without a name is
// refused, as nothing could act on it.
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

std::string_view TetheringWiFiAuthenticationKindName(TetheringWiFiAuthenticationKind value);
std::optional<TetheringWiFiAuthenticationKind> TetheringWiFiAuthenticationKindFromName(std::string_view name);
std::optional<TetheringWiFiAuthenticationKind> TetheringWiFiAuthenticationKindFromValue(int value);

// How the helper writes a number Windows gave it: its name where this program knows one, else
// the number in decimal ("BandInterference", "12"), so that a value is never lost.
std::string TetheringCapabilityText(int value);
std::string TetheringOperationStatusText(int value);
std::string TetheringOperationalStateText(int value);
std::string TetheringWiFiBandText(int value);
std::string TetheringWiFiAuthenticationKindText(int value);

}  // namespace skyvane
