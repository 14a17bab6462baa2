// The two ways to a hotspot behind one face. The hosted network (`netsh wlan ... hostednetwork`)
// is used where the Wi-Fi driver supports it; elsewhere Windows' mobile hotspot, driven through
// its helper. The way is chosen once, from the drivers' answer and the mobile hotspot's
// capability; the features ask the way in use for the commands of a start, a stop and a status,
// and never which one it is.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/engine/OperationQueue.h"
#include "core/hotspot/MobileHotspotTypes.h"
#include "core/hotspot/Validation.h"

namespace skyvane {

class Sharing;

class HotspotWay {
public:
    virtual ~HotspotWay() = default;

    // The first failing message for the name and password, or kInputValid.
    virtual InputCheck ValidateInput(const std::wstring& name, const std::wstring& password) const = 0;
    // What must happen before a start's commands are queued: the hosted network prepares
    // sharing and forgets the wireless profiles Windows remembers; Windows' mobile hotspot shares
    // by itself. `source` is the connection chosen to share (empty: none chosen).
    virtual void PrepareStart(const std::wstring& source) = 0;
    // The queued commands of a start with the values just checked; empty when they cannot go
    // on a command line (nothing is started then).
    virtual std::vector<QueueEntry> StartGroups(const std::wstring& name, const std::wstring& password,
                                                const std::wstring& source) const = 0;
    virtual std::vector<QueueEntry> StopGroups() const = 0;
    // The status part of the clients refresh, queued before the address table.
    virtual std::vector<QueueEntry> RefreshGroups() const = 0;
    // The stop sent at exit, straight to the launcher.
    virtual std::string StopCommand() const = 0;
    // The program's connection sharing (the sharing script) is used.
    virtual bool UsesSharingScript() const = 0;
};

class HostedNetworkWay : public HotspotWay {
public:
    explicit HostedNetworkWay(Sharing& sharing) : sharing_(sharing) {}

    InputCheck ValidateInput(const std::wstring& name, const std::wstring& password) const override;
    void PrepareStart(const std::wstring& source) override;
    std::vector<QueueEntry> StartGroups(const std::wstring& name, const std::wstring& password,
                                        const std::wstring& source) const override;
    std::vector<QueueEntry> StopGroups() const override;
    std::vector<QueueEntry> RefreshGroups() const override;
    std::string StopCommand() const override;
    bool UsesSharingScript() const override { return true; }

private:
    Sharing& sharing_;
};

class MobileHotspotWay : public HotspotWay {
public:
    // `commandPrefix`: the script's one-shot command line up to its request, ending with a blank.
    explicit MobileHotspotWay(std::string commandPrefix) : prefix_(std::move(commandPrefix)) {}

    InputCheck ValidateInput(const std::wstring& name, const std::wstring& password) const override;
    void PrepareStart(const std::wstring&) override {}
    std::vector<QueueEntry> StartGroups(const std::wstring& name, const std::wstring& password,
                                        const std::wstring& source) const override;
    std::vector<QueueEntry> StopGroups() const override;
    std::vector<QueueEntry> RefreshGroups() const override;
    std::string StopCommand() const override;
    bool UsesSharingScript() const override { return false; }

    // The capability of the connection to share (empty: the internet connection).
    std::vector<QueueEntry> CapabilityGroups(const std::wstring& source) const;
    // The status that decides a start, asked again while the hotspot is in transition.
    std::vector<QueueEntry> StartStatusGroups() const;
    const std::string& CommandPrefix() const { return prefix_; }

    // The band the user chose (nullopt: never chose one) and the bands Windows reports. A start
    // asks for the chosen band only where Windows offers a choice and supports it (BandForStart);
    // otherwise Windows keeps its own.
    void SetBand(std::optional<TetheringWiFiBand> band) { band_ = band; }
    void SetSupportedBands(std::vector<TetheringWiFiBand> bands) { supportedBands_ = std::move(bands); }
    // The same for the security (Windows 11 24H2 and later; SecurityForStart).
    void SetSecurity(std::optional<TetheringWiFiAuthenticationKind> security) { security_ = security; }
    void SetSupportedSecurities(std::vector<TetheringWiFiAuthenticationKind> kinds) {
        supportedSecurities_ = std::move(kinds);
    }

private:
    std::string prefix_;
    std::optional<TetheringWiFiBand> band_;
    std::vector<TetheringWiFiBand> supportedBands_;
    std::optional<TetheringWiFiAuthenticationKind> security_;
    std::vector<TetheringWiFiAuthenticationKind> supportedSecurities_;
};

}  // namespace skyvane

namespace skyvane {

// Both ways and the one in use: the hosted network until the drivers' answer and the mobile
// hotspot's capability choose the mobile hotspot.
class HotspotWays {
public:
    HotspotWays(Sharing& sharing, std::string mobileCommandPrefix)
        : hosted_(sharing), mobile_(std::move(mobileCommandPrefix)) {}

    HotspotWay& InUse() { return mobileInUse_ ? static_cast<HotspotWay&>(mobile_) : hosted_; }
    const HotspotWay& InUse() const {
        return mobileInUse_ ? static_cast<const HotspotWay&>(mobile_) : hosted_;
    }
    void UseMobileHotspot() { mobileInUse_ = true; }
    bool MobileHotspotInUse() const { return mobileInUse_; }
    MobileHotspotWay& MobileHotspot() { return mobile_; }

private:
    HostedNetworkWay hosted_;
    MobileHotspotWay mobile_;
    bool mobileInUse_ = false;
};

}  // namespace skyvane
