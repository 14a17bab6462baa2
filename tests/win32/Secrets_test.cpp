// The settings password under the system's data protection, and the scripts in our resources.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>

#include "core/settings/ProtectedSecretForm.h"
#include "engine/HiddenRunner.h"
#include "engine/Scripts.h"
#include "engine/WxScheduler.h"
#include "platform/CodePage.h"
#include "platform/Resources.h"
#include "platform/SecretProtection.h"

namespace skyvane {
namespace {

// Checks against the real Windows services that a password survives protection and its reversal,
// that damaged or foreign fields come back as no value, and that the scripts and images built into
// the program match their sources byte for byte. The tests do not depend on each other. The
// resource test also writes to a folder under the temporary path and removes it at the end.
TEST(SecretProtection, RoundTripsThroughDataProtection) {
    for (const std::string plain : {"wifi2026", "pa$$#word", "$$#", "\xc3\xa9t\xc3\xa9 $$# 12345678", ""}) {
        const std::string field = platform::ProtectSecret(plain);
        ASSERT_EQ(SecretFormOf(field), SecretForm::Dpapi) << plain;
        EXPECT_TRUE(IsUrlSafeBase64(SecretPayload(field))) << field;
        // Three of the samples contain this sequence, so a field that let clear text through would
        // show here.
        EXPECT_EQ(field.find("$$#"), std::string::npos);
        EXPECT_EQ(field.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(platform::UnprotectSecret(field), plain);
    }
    const std::string field = platform::ProtectSecret("pa$$#word");
    EXPECT_NE(platform::ProtectSecret("pa$$#word"), field) << "each protection is salted";

    // Damage where the protection keeps its signature (the end), or a cut-off field.
    std::string damaged = field;
    const std::size_t at = damaged.size() - 10;
    // The swap always picks a different character of the alphabet, so the field still reads as
    // base64 and the refusal has to come from the unprotection.
    damaged[at] = damaged[at] == 'A' ? 'B' : 'A';
    EXPECT_EQ(platform::UnprotectSecret(damaged), std::nullopt);
    // Eight characters are two whole base64 groups, so what is left keeps a valid length but lacks
    // its end.
    EXPECT_EQ(platform::UnprotectSecret(field.substr(0, field.size() - 8)), std::nullopt);
    EXPECT_EQ(platform::UnprotectSecret("{dpapi}not base64!"), std::nullopt);
    EXPECT_EQ(platform::UnprotectSecret("{sodium}AAAA"), std::nullopt) << "another system's protection";
    EXPECT_EQ(platform::UnprotectSecret("clear text"), "clear text") << "older files";
}

TEST(SecretProtection, RandomPasswordsUseTheirAlphabet) {
    const std::string a = platform::RandomPasswordText(32);
    ASSERT_EQ(a.size(), 32u);
    EXPECT_EQ(a.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos) << a;
    EXPECT_NE(platform::RandomPasswordText(32), a);
}

// A file that cannot be opened reads as empty, the same as an empty one.
std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(Resources, ScriptsAreWrittenByteForByte) {
    wchar_t temp[MAX_PATH];
    // GetTempPathW ends its path with a backslash, so the folder name is appended directly.
    GetTempPathW(MAX_PATH, temp);
    const std::string folder =
        platform::ToSystemCodePage(temp) + "skyvane-scripts-" + std::to_string(GetCurrentProcessId()) + "\\";
    WxScheduler pauses;  // nothing is run, so nothing waits
    ShellHiddenRunner runner(pauses);
    Scripts scripts(folder, runner);
    scripts.ExtractScripts();  // the folder does not exist yet: made on the way

    const std::string sources = SKYVANE_RESOURCE_SOURCES;
    struct Case {
        const char* file;
        int id;
    };
    for (const Case& c : {Case{"ics.vbs", 2}, Case{"lconn.vbs", 3}}) {
        const std::string expected = ReadFile(sources + "/scripts/" + c.file);
        // Without this, a missing source and a missing copy would both read as empty and compare
        // equal.
        ASSERT_FALSE(expected.empty()) << c.file;
        EXPECT_EQ(ReadFile(folder + c.file), expected) << c.file;
        std::string bytes;
        ASSERT_TRUE(platform::LoadRcData(c.id, bytes));
        EXPECT_EQ(bytes, expected) << "RCDATA " << c.id;
    }
    // An edited copy is replaced at the next start.
    std::ofstream(folder + "lconn.vbs", std::ios::binary) << "edited";
    scripts.ExtractScripts();
    EXPECT_EQ(ReadFile(folder + "lconn.vbs"), ReadFile(sources + "/scripts/lconn.vbs"));

    for (const char* image : {"refresh", "greenLed", "logo"}) {
        std::string svg;
        EXPECT_TRUE(platform::LoadImageSource(image, svg)) << image;
        EXPECT_EQ(svg, ReadFile(sources + "/images/" + image + ".svg")) << image;
    }
    std::string none;
    EXPECT_FALSE(platform::LoadRcData(99, none));

    // RemoveDirectoryA removes only an empty folder, so the files go first.
    DeleteFileA((folder + "ics.vbs").c_str());
    DeleteFileA((folder + "lconn.vbs").c_str());
    RemoveDirectoryA(folder.c_str());
}

}  // namespace
}  // namespace skyvane
