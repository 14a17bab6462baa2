// The three Windows services a hotspot leans on, each with its state and start type. WLAN
// AutoConfig's state is the machine's long-standing "wlansvc running" fact, so stopping it here
// stops the networks as it always did.
#include "store/HostStore.h"
#include "store/Text.h"

namespace skyvane::simhost {
namespace {

struct ServiceFacts {
    const char* name;
    const char* displayName;
    const char* defaultStart;
};

// A fresh Windows 10 machine: WLAN AutoConfig starts with Windows; the other two are started
// on demand (the mobile hotspot and Internet Connection Sharing start them when they need them).
constexpr ServiceFacts kServices[] = {
    {"wlansvc", "WLAN AutoConfig", "auto"},
    {"icssvc", "Windows Mobile Hotspot Service", "demand"},
    {"SharedAccess", "Internet Connection Sharing (ICS)", "demand"},
};

const ServiceFacts* Find(const std::string& name) {
    for (const auto& facts : kServices) {
        if (EqualsNoCase(name, facts.name)) {
            return &facts;
        }
    }
    return nullptr;
}

std::string FactKey(const ServiceFacts& facts, const char* what) {
    return std::string("service.") + AsciiLower(facts.name) + "." + what;
}

}  // namespace

std::optional<Service> HostStore::GetService(const std::string& name) const {
    const ServiceFacts* facts = Find(name);
    if (!facts) {
        return std::nullopt;
    }
    Service service;
    service.name = facts->name;
    service.displayName = facts->displayName;
    service.startType = Fact(FactKey(*facts, "start"), facts->defaultStart);
    service.running = EqualsNoCase(name, "wlansvc") ? WlanSvcRunning()
                                                    : Fact(FactKey(*facts, "state"), "stopped") == "running";
    return service;
}

bool HostStore::SetServiceRunning(const std::string& name, bool running) {
    const ServiceFacts* facts = Find(name);
    if (!facts) {
        return false;
    }
    if (EqualsNoCase(name, "wlansvc")) {
        SetWlanSvcRunning(running);
    } else {
        SetFact(FactKey(*facts, "state"), running ? "running" : "stopped");
    }
    return true;
}

bool HostStore::SetServiceStartType(const std::string& name, const std::string& startType) {
    const ServiceFacts* facts = Find(name);
    if (!facts || (startType != "auto" && startType != "demand" && startType != "disabled")) {
        return false;
    }
    SetFact(FactKey(*facts, "start"), startType);
    return true;
}

std::vector<Service> HostStore::Services() const {
    std::vector<Service> services;
    for (const auto& facts : kServices) {
        services.push_back(*GetService(facts.name));
    }
    return services;
}

}  // namespace skyvane::simhost
