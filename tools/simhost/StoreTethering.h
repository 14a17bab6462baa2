// Windows' tethering API as the simulated machine answers it: the helper's requests
// (core/mobilehelper/HelperSession) run against this, so the simulated SkyvaneMobileHotspot.exe
// is the real helper's logic on a simulated Windows. The build decides what exists: nothing
// before Windows 10, no idle switch-off and no bands before 19041, no security choice, 6 GHz or
// 24H2 statuses before 26100.
#pragma once

#include "core/mobilehelper/TetheringSystem.h"
#include "store/HostStore.h"

namespace skyvane::simhost {

class StoreTethering : public TetheringSystem {
public:
    explicit StoreTethering(HostStore& store) : store_(store) {}

    std::string Unavailable() override;
    TetheringCall<std::vector<ConnectionProfileFacts>> Profiles() override;
    TetheringCall<std::optional<ConnectionProfileFacts>> InternetProfile() override;
    std::string AdapterIdOfConnection(const std::string& connectionNameUtf8) override;
    TetheringCall<int> Capability(std::size_t profile) override;
    TetheringCall<Done> OpenManager(std::size_t profile) override;
    bool HasIdleSwitch() override;
    TetheringCall<bool> IdleSwitchEnabled() override;
    TetheringCall<Done> SetIdleSwitch(bool enabled) override;
    TetheringCall<TetheringManagerFacts> Manager() override;
    TetheringCall<AccessPointFacts> AccessPoint() override;
    bool HasBands() override;
    bool HasAuthentication() override;
    TetheringCall<bool> IsBandSupported(int band) override;
    TetheringCall<bool> IsAuthenticationKindSupported(int kind) override;
    TetheringCall<Done> Configure(const AccessPointFacts& configuration) override;
    TetheringCall<TetheringOperationResult> Start() override;
    TetheringCall<TetheringOperationResult> Stop() override;
    TetheringCall<std::vector<TetheringClientFacts>> Clients() override;

private:
    int Build() const;  // 0 before Windows 10
    // A start or stop forced to fail by `ctl set mobile-hotspot-fail`, used up by that call.
    std::optional<TetheringCall<TetheringOperationResult>> TakeForcedFailure();
    int StatusOnThisBuild(int status) const;

    HostStore& store_;
};

}  // namespace skyvane::simhost
