// Which connection profile the mobile hotspot shares, or works through when it only configures,
// stops or reads. Windows lists remembered profiles that are not connected too; only connected
// ones are ever taken.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/mobilehelper/TetheringSystem.h"

namespace skyvane {

enum class ProfilePurpose {
    Share,   // capability, start: the profile whose connection the devices will use
    Manage,  // configure, stop, status, clients: any profile Windows opens the hotspot through
};

bool IsConnected(const ConnectionProfileFacts& profile);

// With a name: the connected profile on the adapter that connection name belongs to
// (`adapterIdOfName`, from the registry; several profiles on it: the connected one), else the
// connected profile of that own name. Without one: the internet profile when it is connected;
// for Manage, failing that, the first connected profile that `canTether`. nullopt when none fits.
std::optional<ConnectionProfileFacts> ChooseProfile(
    const std::vector<ConnectionProfileFacts>& profiles,
    const std::optional<ConnectionProfileFacts>& internet, const std::string& nameUtf8,
    const std::string& adapterIdOfName, ProfilePurpose purpose,
    const std::function<bool(const ConnectionProfileFacts&)>& canTether);

// "{3F2504E0-...}" and "3f2504e0-..." name the same adapter.
bool SameAdapterId(const std::string& a, const std::string& b);

}  // namespace skyvane
