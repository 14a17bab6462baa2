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

#define SKYVANE_TETHERING_CALL(Result, Name, Parameters) Result Name Parameters override;
#include "core/mobilehelper/TetheringSystemCalls.def"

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
