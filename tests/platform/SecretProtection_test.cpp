/*
 * Checks that a secret survives sealing and opening, and that damaged sealed fields yield no value
 * at all. The fixture gives each test a temporary configuration home.
 */
#include "platform/SecretProtection.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace skyvane::platform {
namespace {

class SecretProtection : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "skyvane-secret-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        // Must be set before the first ProtectSecret call, so that anything kept under the
        // configuration home stays apart from the user's own.
        setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    std::string folder_;
};

// Fields a damaged or hand-edited file can hold: none opens, none reaches libsodium in a form
// it must not be given.
TEST_F(SecretProtection, DamagedProtectedFieldsOpenToNothing) {
    const std::string sealed = ProtectSecret("secret-pass");
    // rfind with position 0 can match only at the start, so this is a prefix test. Opening the
    // intact field next shows that the failures below come from the damage.
    ASSERT_EQ(sealed.rfind("{sodium}", 0), 0u);
    ASSERT_EQ(UnprotectSecret(sealed), "secret-pass");
    const std::string damaged[] = {
        "{sodium}",   "{sodium}A",   "{sodium}AAAA", "{sodium}!!!!", sealed.substr(0, sealed.size() - 1),
        sealed + "A", "{dpapi}AAAA",
    };
    for (const std::string& field : damaged) {
        EXPECT_EQ(UnprotectSecret(field), std::nullopt) << "field: " << field;
    }
    // Text without a protection prefix comes back unchanged.
    EXPECT_EQ(UnprotectSecret("clear-pass"), "clear-pass");
}

}  // namespace
}  // namespace skyvane::platform
