// What the program's mobile-hotspot script (mhotspot.ps1) does on the simulated machine: one
// request, a verb and its arguments, in; one answer block (KEY=VALUE lines, CR LF) out. The
// contract is docs/mobile-hotspot-script.md.
#pragma once

#include <string>
#include <vector>

#include "store/HostStore.h"

namespace skyvane::simhost {

struct ScriptAnswer {
    std::string block;  // from PROTO=1 to RESULT=..., each line ended by CR LF
    bool ok = false;    // RESULT=OK
};

// `insideServe` refuses `serve` as a request.
ScriptAnswer RunMobileHotspotRequest(HostStore& store, const std::vector<std::string>& words,
                                     bool insideServe);

// The answer for `serve` that cannot run, and any other block built by hand (tests, the serve loop).
ScriptAnswer UsageAnswer(const std::string& message);

}  // namespace skyvane::simhost
