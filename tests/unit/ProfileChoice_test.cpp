/*
 * Checks which connection profile is picked for sharing or managing the hotspot, using plain facts
 * in place of Windows' own profile objects. ChooseProfile gets the listed profiles, the internet
 * profile if there is one, a wanted name with its adapter id, the purpose, and a callback that
 * says whether a profile can tether. The expected result is a handle, or none. Adapter ids are
 * compared by SameAdapterId, which has its own test.
 */
#include "core/mobilehelper/ProfileChoice.h"

#include <gtest/gtest.h>

namespace skyvane {
namespace {

constexpr const char* kEthernetId = "{3f2504e0-4f89-11d3-9a0c-0305e82c3301}";
constexpr const char* kWifiId = "{8d9e1c2a-0b1f-4c3e-9a7d-5e6f708192a3}";

// Connectivity 0 marks a remembered profile that is not connected; 1 and 3 both count as connected
// in these tests.
ConnectionProfileFacts Profile(std::size_t handle, const char* name, const char* adapter, int connectivity) {
    return ConnectionProfileFacts{handle, name, adapter, connectivity};
}

TEST(ProfileChoice, OnlyConnectedProfilesAreTaken) {
    // Windows lists remembered networks too: two profiles on the Wi-Fi adapter, one connected.
    const std::vector<ConnectionProfileFacts> profiles = {
        Profile(0, "Cafe", kWifiId, 0),
        Profile(1, "HomeNet", kWifiId, 3),
        Profile(2, "Network 3", kEthernetId, 0),
        Profile(3, "Office", "", 1),
    };
    const auto internet = std::optional<ConnectionProfileFacts>(profiles[1]);
    // Refuses the internet profile, so the Manage case cannot succeed by taking it: 0 and 2 are
    // not connected, 1 is refused, and 3 remains.
    const auto tethers = [](const ConnectionProfileFacts& p) { return p.handle != 1; };
    struct Case {
        const char* what;
        std::optional<ConnectionProfileFacts> internet;
        std::string name;
        std::string adapterIdOfName;
        ProfilePurpose purpose;
        std::optional<std::size_t> chosen;
    };
    // The first adapter id is in capitals while the profiles hold it in small letters, so the
    // match must ignore case. It must also pass over handle 0, which is on the same adapter but
    // not connected.
    const Case cases[] = {
        {"by connection name: the connected profile on its adapter", internet, "Wi-Fi",
         "{8D9E1C2A-0B1F-4C3E-9A7D-5E6F708192A3}", ProfilePurpose::Share, 1},
        {"by connection name whose adapter has none connected", internet, "Ethernet", kEthernetId,
         ProfilePurpose::Share, std::nullopt},
        {"by a profile's own name", internet, "Office", "", ProfilePurpose::Share, 3},
        {"a remembered profile's name is not shared", internet, "Cafe", "", ProfilePurpose::Share,
         std::nullopt},
        {"no name: the internet profile", internet, "", "", ProfilePurpose::Share, 1},
        {"no internet: nothing to share", std::nullopt, "", "", ProfilePurpose::Share, std::nullopt},
        {"no internet: a connected profile that can tether, to manage", std::nullopt, "", "",
         ProfilePurpose::Manage, 3},
        {"an internet profile gone to None is not taken", Profile(1, "HomeNet", kWifiId, 0), "", "",
         ProfilePurpose::Share, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto chosen =
            ChooseProfile(profiles, c.internet, c.name, c.adapterIdOfName, c.purpose, tethers);
        // An assertion, so the test stops before a missing expected value is read below.
        ASSERT_EQ(chosen.has_value(), c.chosen.has_value()) << c.what;
        if (chosen) {
            EXPECT_EQ(chosen->handle, *c.chosen) << c.what;
        }
    }
}

// Braces and letter case do not matter. Two empty ids are not equal; otherwise a name with no
// known adapter could match a profile such as "Office", which has none either.
TEST(ProfileChoice, AdapterIdsCompareAsGuids) {
    EXPECT_TRUE(SameAdapterId(kWifiId, "8D9E1C2A-0B1F-4C3E-9A7D-5E6F708192A3"));
    EXPECT_FALSE(SameAdapterId(kWifiId, kEthernetId));
    EXPECT_FALSE(SameAdapterId("", ""));
}

}  // namespace
}  // namespace skyvane
