// The tethering API through WinRT: the helper's requests (core/mobilehelper/HelperSession) carried
// out by Windows. What a build has is found by asking for its interfaces.
#pragma once

#include <vector>

#include "core/mobilehelper/TetheringSystem.h"
#include "helper/Combase.h"

namespace skyvane::winrt {

class WinRtTethering : public TetheringSystem {
public:
    WinRtTethering() = default;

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
    TetheringCall<skyvane::TetheringOperationResult> Start() override;
    TetheringCall<skyvane::TetheringOperationResult> Stop() override;
    TetheringCall<std::vector<TetheringClientFacts>> Clients() override;

private:
    ConnectionProfileFacts Describe(ConnectionProfile* profile, std::size_t handle);
    TetheringCall<skyvane::TetheringOperationResult> Run(
        HRESULT (STDMETHODCALLTYPE TetheringManager::*begin)(TetheringOperation**));
    HRESULT CurrentConfiguration();

    Combase combase_;
    bool checked_ = false;
    std::string unavailable_;
    Ref<NetworkInformationStatics> information_;
    Ref<TetheringManagerStatics2> statics_;
    Ref<TetheringManagerStatics4> statics4_;
    std::vector<Ref<ConnectionProfile>> profiles_;
    Ref<TetheringManager> manager_;
    Ref<TetheringAccessPointConfiguration> configuration_;
};

}  // namespace skyvane::winrt
