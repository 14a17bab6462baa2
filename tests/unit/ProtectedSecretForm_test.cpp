#include "core/settings/ProtectedSecretForm.h"

#include <gtest/gtest.h>

#include <string>

namespace skyvane {
namespace {

TEST(ProtectedSecretForm, TellsProtectedFromClearFields) {
    struct Row {
        std::string field;
        SecretForm form;
        std::string payload;
    };
    const Row rows[] = {
        {"{sodium}abc-_9", SecretForm::Sodium, "abc-_9"},
        {"{sodium}", SecretForm::Sodium, ""},
        {"{dpapi}AQAAAN", SecretForm::Dpapi, "AQAAAN"},
        {"wifi2024", SecretForm::Clear, "wifi2024"},  // an older file's clear password
        {"", SecretForm::Clear, ""},
        {"{Sodium}abc", SecretForm::Clear, "{Sodium}abc"},  // tags are exact
        {"x{sodium}abc", SecretForm::Clear, "x{sodium}abc"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(SecretFormOf(row.field), row.form) << "field: " << row.field;
        EXPECT_EQ(SecretPayload(row.field), row.payload) << "field: " << row.field;
    }
}

TEST(ProtectedSecretForm, UrlSafeBase64HasNoSeparatorCharacters) {
    EXPECT_TRUE(IsUrlSafeBase64(""));
    EXPECT_TRUE(IsUrlSafeBase64("AZaz09-_"));
    EXPECT_TRUE(IsUrlSafeBase64("Zg"));
    EXPECT_FALSE(IsUrlSafeBase64("Zg=="));  // no padding in this variant
    EXPECT_FALSE(IsUrlSafeBase64("ab+/"));  // the standard alphabet's two
    EXPECT_FALSE(IsUrlSafeBase64("ab$#"));
    EXPECT_FALSE(IsUrlSafeBase64("abcde"));  // a length no byte count gives
}

}  // namespace
}  // namespace skyvane
