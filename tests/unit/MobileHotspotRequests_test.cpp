/*
 * Checks the text that is handed to the PowerShell helper script: first the request words, then
 * the command lines built around them. A request is a verb followed by words separated by single
 * blanks, with free text in base64, so the command line builder can refuse anything that is not
 * plain words. The builders return an optional string, and an empty optional means the input was
 * refused. No process is started here; only strings are compared.
 */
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
        // Blanks, quotes and PowerShell's own characters travel inside the base64.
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
        MobileHotspotCommandLine("C:\\Windows\\System32",
                                 "C:\\Users\\Ana\\AppData\\Roaming\\Skyvane\\mhotspot.ps1", StatusRequest()),
        std::optional<std::string>(
            "C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe -NoProfile "
            "-NonInteractive -ExecutionPolicy Bypass -File "
            "\"C:\\Users\\Ana\\AppData\\Roaming\\Skyvane\\mhotspot.ps1\" status"));
    // The folder ends in a backslash here and not in the case above, yet both must give the same
    // program path with a single separator.
    EXPECT_EQ(MobileHotspotServeCommandLine("C:\\Windows\\System32\\", "D:\\My Data\\mhotspot.ps1"),
              std::optional<std::string>(
                  "C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe -NoProfile "
                  "-NonInteractive -ExecutionPolicy Bypass -File \"D:\\My Data\\mhotspot.ps1\" "
                  "serve"));
    // A system folder with a blank is quoted, or Windows would first try "D:\Win.exe".
    EXPECT_EQ(MobileHotspotCommandLine("D:\\Win Dows\\System32", "C:\\s.ps1", StopRequest()),
              std::optional<std::string>(
                  "\"D:\\Win Dows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe\" "
                  "-NoProfile -NonInteractive -ExecutionPolicy Bypass -File \"C:\\s.ps1\" stop"));
    // Base64 padding must get through the word check: "12345678" becomes "MTIzNDU2Nzg=", and the
    // blank in "a b" is gone once encoded.
    EXPECT_TRUE(MobileHotspotCommandLine("C:\\Windows\\System32", "C:\\s.ps1",
                                         ConfigureRequest("a b", "12345678", TetheringWiFiBand::Auto)));
}

TEST(MobileHotspotRequests, CommandLineRefusesWhatCouldChangeIt) {
    struct Case {
        const char* folder;
        const char* script;
        const char* request;
    };
    // The early rows spoil the folder or the script path, the later ones the request. Blanks count
    // as well: one between words is the only form accepted, so a doubled, leading or trailing
    // blank or a tab is refused.
    const Case cases[] = {
        {"C:\\Windows\\System32", "C:\\a\"b.ps1", "status"},
        {"C:\\Windows\\System32", "C:\\a\\", "status"},  // the backslash would escape the closing quote
        {"C:\\Windows\\System32", "", "status"},
        {"C:\\Windows\\System32", "C:\\a\nb.ps1", "status"},
        {"C:\\Win\"dows", "C:\\s.ps1", "status"},
        {"", "C:\\s.ps1", "status"},
        {"C:\\Windows\\System32", "C:\\s.ps1", ""},
        {"C:\\Windows\\System32", "C:\\s.ps1", "status & calc"},
        {"C:\\Windows\\System32", "C:\\s.ps1", "configure \"a\" b"},
        {"C:\\Windows\\System32", "C:\\s.ps1", "status;calc"},
        {"C:\\Windows\\System32", "C:\\s.ps1", "status  x"},
        {"C:\\Windows\\System32", "C:\\s.ps1", " status"},
        {"C:\\Windows\\System32", "C:\\s.ps1", "status "},
        {"C:\\Windows\\System32", "C:\\s.ps1", "status\tx"},
        {"C:\\Windows\\System32", "C:\\s.ps1", "$(calc)"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(MobileHotspotCommandLine(c.folder, c.script, c.request))
            << c.folder << " | " << c.script << " | " << c.request;
    }
}

}  // namespace
}  // namespace skyvane
