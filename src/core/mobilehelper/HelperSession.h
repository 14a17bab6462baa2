// The mobile-hotspot helper's requests (docs/mobile-hotspot-script.md): a verb and its words in,
// one answer block out, carried out through a TetheringSystem. SkyvaneMobileHotspot.exe runs
// this against Windows, the simulated host against its machine, so both keep one contract.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/hotspot/MobileHotspotReply.h"
#include "core/mobilehelper/TetheringSystem.h"

namespace skyvane {

class HelperSession {
public:
    // `serving`: one session answers many requests (serve), and puts back at its end what it
    // changed of the machine-wide idle switch-off; a one-shot start leaves it off.
    HelperSession(TetheringSystem& system, bool serving) : system_(system), serving_(serving) {}

    MobileHotspotReply Handle(const std::vector<std::string>& words);

    // The end of the session: the idle switch-off is put back as it was before its first start.
    void Finish();

private:
    struct Opened;
    MobileHotspotReply Capability(const std::vector<std::string>& words);
    MobileHotspotReply Configure(const std::vector<std::string>& words);
    MobileHotspotReply Start(const std::vector<std::string>& words);
    MobileHotspotReply Stop();
    MobileHotspotReply Status();
    MobileHotspotReply Clients();
    // The profile for the purpose and its manager; false and the failure's answer in `failed`.
    bool Open(bool share, const std::string& nameUtf8, MobileHotspotReply& failed);
    bool TurnIdleSwitchOff();  // true when it was on and is now off
    void RestoreIdleSwitch();

    TetheringSystem& system_;
    bool serving_;
    bool restoreIdleSwitch_ = false;  // this session switched it off
    std::string profileName_;         // of the profile opened last
};

// A request line split at every single blank, as the one-shot command line gives its words.
std::vector<std::string> SplitHelperRequest(const std::string& line);

// The helper's main: `args` are the words after the program's name. A verb answers once (exit
// code 0 exactly for RESULT=OK); `serve` reads requests with `readLine` (false at the end of the
// input) until `quit`, writing each answer whole through `write`, and ends with 0.
int RunHelper(TetheringSystem& system, const std::vector<std::string>& args,
              const std::function<bool(std::string&)>& readLine,
              const std::function<void(const std::string&)>& write);

// The answer to a request that could not be read.
MobileHotspotReply HelperUsage(const std::string& message);

}  // namespace skyvane
