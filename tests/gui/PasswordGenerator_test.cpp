// The password generator with the system's secure random source.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/hotspot/GeneratedPassword.h"
#include "core/hotspot/Validation.h"
#include "core/text/Utf8.h"
#include "ui/PasswordGenerator.h"

namespace skyvane {
namespace {

TEST(PasswordGenerator, TenThousandInARowValidAndDistinct) {
    std::set<std::wstring> seen;
    std::map<wchar_t, int> counts;
    for (int i = 0; i < 10000; ++i) {
        const std::wstring password = GenerateHotspotPassword();
        ASSERT_EQ(password.size(), kGeneratedPasswordLength) << EncodeUtf8(password);
        ASSERT_EQ(ValidatePassword(password), kInputValid) << EncodeUtf8(password);
        ASSERT_EQ(password.find_first_not_of(L"1234567890abcdefghijklmnopqrstuvwxyz"), std::wstring::npos)
            << EncodeUtf8(password);
        ASSERT_TRUE(seen.insert(password).second) << "repeated: " << EncodeUtf8(password);
        for (wchar_t c : password) {
            ++counts[c];
        }
    }
    // 90,000 characters: each of the 36 is expected 2,500 times (standard deviation about 49).
    // A source that skips or favours characters shows far outside 2,500 +- 300.
    ASSERT_EQ(counts.size(), 36u);
    for (const auto& [character, count] : counts) {
        EXPECT_GT(count, 2200) << static_cast<char>(character);
        EXPECT_LT(count, 2800) << static_cast<char>(character);
    }
}

}  // namespace
}  // namespace skyvane
