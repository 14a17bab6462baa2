// What the program tells the user about Windows' mobile hotspot: the text-table entries and the
// mapping from the script's answers to them. A failure shows as "<what failed>: <reason>" (e.g.
// "Hotspot couldn't be started: Wi-Fi is turned off"); a refused capability as the reason alone.
#pragma once

#include "core/hotspot/MobileHotspotReply.h"
#include "core/hotspot/MobileHotspotTypes.h"

namespace skyvane {

namespace text_entry {
inline constexpr int kMobileHotspotReady = 150;  // "Windows mobile hotspot is ready to share your connection"
// Capability refusals.
inline constexpr int kMobileDisabledByGroupPolicy = 151;
inline constexpr int kMobileDisabledByHardware = 152;
inline constexpr int kMobileDisabledByOperator = 153;
inline constexpr int kMobileDisabledBySku = 154;
inline constexpr int kMobileRequiredAppMissing = 155;
inline constexpr int kMobileDisabledUnknownCause = 156;
inline constexpr int kMobileDisabledBySystemCapability = 157;
// Error classes.
inline constexpr int kMobileNoConnectionToShare = 158;
inline constexpr int kMobileHotspotUnreachable = 159;  // no PowerShell, no WinRT, the helper died
// Failed starts and stops.
inline constexpr int kMobileWiFiOff = 160;
inline constexpr int kMobileBroadbandOff = 161;
inline constexpr int kMobileBluetoothOff = 162;
inline constexpr int kMobileEntitlementFailed = 163;
inline constexpr int kMobileEntitlementTimeout = 164;
inline constexpr int kMobileOperationInProgress = 165;
inline constexpr int kMobileLimitedConnectivity = 166;
inline constexpr int kMobileRadioRestriction = 167;
inline constexpr int kMobileBandInterference = 168;
inline constexpr int kMobileNoReason = 169;  // "Windows gave no reason"
inline constexpr int kMobileTimeout = 170;
// 171, 172: the name and password limits (Validation.h).
inline constexpr int kHotspotNotStopped = 173;  // "Hotspot couldn't be stopped"
inline constexpr int kMobileUnreadableAnswer = 174;
inline constexpr int kMobileConfigurationRefused = 175;
inline constexpr int kBandLabel = 176;     // "Band: "
inline constexpr int kClientsLabel = 177;  // "Clients: "
inline constexpr int kBand24GHz = 178;
inline constexpr int kBand5GHz = 179;
inline constexpr int kBand6GHz = 180;
inline constexpr int kBandAuto = 181;
inline constexpr int kMobileAlreadyOn = 182;  // "A hotspot is already running from Windows' settings"
// The Settings page's Hotspot section.
inline constexpr int kHotspotSection = 183;          // "Hotspot"
inline constexpr int kBandChoiceLabel = 184;         // "Wi-Fi band:"
inline constexpr int kJoinNoticeOption = 185;        // "Show a notice when a device joins"
inline constexpr int kJoinNotice = 186;              // "%1 joined %2"
inline constexpr int kBandNeedsMobileHotspot = 187;  // the hosted network: the driver picks the band
inline constexpr int kBandNeedsNewerWindows = 188;   // before build 19041
inline constexpr int kBandSingle = 189;              // the adapter offers one band
inline constexpr int kMobileBandRefused = 190;       // "Windows refused the chosen band"
}  // namespace text_entry

// The reason a capability gives: kMobileHotspotReady for Enabled, else why Windows refuses.
int CapabilityReasonEntry(TetheringCapability capability);

// The reason a start or stop gives for a status (kMobileAlreadyOn for AlreadyOn, kMobileNoReason
// for Success and Unknown).
int OperationStatusEntry(TetheringOperationStatus status);

// The reason of a failed answer, by its class; an OperationFailed by its STATUS, a
// CapabilityNotEnabled by its CAPABILITY. kMobileNoReason for a successful reply.
int FailureReasonEntry(const MobileHotspotReply& reply);

// The band's name as the Configuration page shows it.
int BandEntry(TetheringWiFiBand band);

}  // namespace skyvane
