// What the program tells the user about Windows' mobile hotspot: the mapping from the helper's
// answers to the text-table entries (core/text/TextEntries.def). A failure shows as "<what
// failed>: <reason>" (e.g. "Hotspot couldn't be started: Wi-Fi is turned off"); a refused
// capability as the reason alone.
#pragma once

#include "core/hotspot/MobileHotspotReply.h"
#include "core/hotspot/MobileHotspotTypes.h"
#include "core/text/TextEntries.h"

namespace skyvane {

// The reason a capability gives: kMobileHotspotReady for Enabled, else why Windows refuses.
TextId CapabilityReasonEntry(TetheringCapability capability);

// The reason a start or stop gives for a status (kMobileAlreadyOn for AlreadyOn, kMobileNoReason
// for Success and Unknown).
TextId OperationStatusEntry(TetheringOperationStatus status);

// The reason of a failed answer, by its class; an OperationFailed by its STATUS, a
// CapabilityNotEnabled by its CAPABILITY. kMobileNoReason for a successful reply.
TextId FailureReasonEntry(const MobileHotspotReply& reply);

// The band's name as the Configuration page shows it.
TextId BandEntry(TetheringWiFiBand band);
// The security's name as the Settings page's choice shows it.
TextId SecurityEntry(TetheringWiFiAuthenticationKind kind);

}  // namespace skyvane
