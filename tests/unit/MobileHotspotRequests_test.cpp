#include "core/hotspot/MobileHotspotRequests.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace skyvane {
namespace {

// An empty text becomes "-" so that the words after it keep their position: two empty texts give
// "configure - -", not a bare "configure". A missing band is simply left off, because it is the
// last word.
TEST(MobileHotspotRequests, WordsAsTheScriptReadsThem) {
    struct Case {
        std::string request;
        const char* expected;
    };
    // Texts are encoded byte by byte, so the UTF-8 bytes of a non-ASCII name go into the base64 as
    // they are. In that case the letter c is written as \x63, because a plain c after \x85 would
    // be read as one more hex digit of the escape.
    const Case cases[] = {
        {ConfigureRequest("my.Hotspot", "12345678", TetheringWiFiBand::Auto),
         "configure bXkuSG90c3BvdA== MTIzNDU2Nzg= Auto"},
        {ConfigureRequest("my.Hotspot", "12345678", TetheringWiFiBand::FiveGigahertz),
         "configure bXkuSG90c3BvdA== MTIzNDU2Nzg= FiveGigahertz"},
        {ConfigureRequest("my.Hotspot", "12345678", std::nullopt), "configure bXkuSG90c3BvdA== MTIzNDU2Nzg="},
        {ConfigureRequest("", "", std::nullopt), "configure - -"},
        // Blanks, quotes and a shell's own characters travel inside the base64.
        {ConfigureRequest("a b\"$(x)`;", "p&|'\"12", TetheringWiFiBand::SixGigahertz),
         "configure YSBiIiQoeClgOw== cCZ8JyIxMg== SixGigahertz"},
        {CapabilityRequest(""), "capability -"},
        {CapabilityRequest("Ethernet"), "capability RXRoZXJuZXQ="},
        {StartRequest(""), "start -"},
        {StartRequest("Wi-Fi \xC5\x82\xC4\x85\x63ze"), "start V2ktRmkgxYLEhWN6ZQ=="},
        {StopRequest(), "stop"},
        {StatusRequest(), "status"},
        {ClientsRequest(), "clients"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.request, c.expected);
    }
}

TEST(MobileHotspotRequests, OneShotAndServeCommandLines) {
    EXPECT_EQ(
        MobileHotspotCommandLine("C:\\Program Files\\Skyvane\\SkyvaneMobileHotspot.exe", StatusRequest()),
        std::optional<std::string>("\"C:\\Program Files\\Skyvane\\SkyvaneMobileHotspot.exe\" status"));
    EXPECT_EQ(MobileHotspotServeCommandLine("D:\\Sky\\SkyvaneMobileHotspot.exe"),
              std::optional<std::string>("\"D:\\Sky\\SkyvaneMobileHotspot.exe\" serve"));
    EXPECT_TRUE(
        MobileHotspotCommandLine("C:\\h.exe", ConfigureRequest("a b", "12345678", TetheringWiFiBand::Auto)));
}

TEST(MobileHotspotRequests, TheSecurityFollowsTheBandOrItsPlaceholder) {
    EXPECT_EQ(ConfigureRequest("a", "12345678", std::nullopt, TetheringWiFiAuthenticationKind::Wpa3),
              "configure YQ== MTIzNDU2Nzg= - Wpa3");
    EXPECT_EQ(ConfigureRequest("a", "12345678", TetheringWiFiBand::FiveGigahertz,
                               TetheringWiFiAuthenticationKind::Wpa3TransitionMode),
              "configure YQ== MTIzNDU2Nzg= FiveGigahertz Wpa3TransitionMode");
    EXPECT_EQ(ConfigureRequest("a", "12345678", std::nullopt), "configure YQ== MTIzNDU2Nzg=");
}

TEST(MobileHotspotRequests, CommandLineRefusesWhatCouldChangeIt) {
    struct Case {
        const char* helper;
        const char* request;
    };
    const Case cases[] = {
        {"C:\\a\"b.exe", "status"},
        {"C:\\a\\", "status"},  // the backslash would escape the closing quote
        {"", "status"},
        {"C:\\a\nb.exe", "status"},
        {"C:\\h.exe", ""},
        {"C:\\h.exe", "status & calc"},
        {"C:\\h.exe", "configure \"a\" b"},
        {"C:\\h.exe", "status;calc"},
        {"C:\\h.exe", "status  x"},
        {"C:\\h.exe", " status"},
        {"C:\\h.exe", "status "},
        {"C:\\h.exe", "status\tx"},
        {"C:\\h.exe", "$(calc)"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(MobileHotspotCommandLine(c.helper, c.request)) << c.helper << " | " << c.request;
    }
}

}  // namespace
}  // namespace skyvane
