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

#define SKYVANE_TETHERING_CALL(Result, Name, Parameters) Result Name Parameters override;
#include "core/mobilehelper/TetheringSystemCalls.def"

private:
    int Build() const;  // 0 before Windows 10
    // A start or stop forced to fail by `ctl set mobile-hotspot-fail`, used up by that call.
    std::optional<TetheringCall<TetheringOperationResult>> TakeForcedFailure();
    int StatusOnThisBuild(int status) const;

    HostStore& store_;
};

}  // namespace skyvane::simhost
