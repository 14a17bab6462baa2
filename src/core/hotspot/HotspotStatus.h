// What netsh last said about the hosted network.
#pragma once

#include <string>

namespace skyvane {

struct HotspotStatus {
    std::string ssid;
    std::string maxClients;
    std::string clientCount;
    std::string authentication;
    std::string cipher;
    std::string bssid;
    std::string channel;
    std::string systemKey;
    std::string userKey;
    std::string band;  // Windows' mobile hotspot only: the band's API name, empty where unknown
    bool started = false;
};

}  // namespace skyvane
