// settings.dat: a record read from any bytes is written back and read again unchanged.
#include "Check.h"
#include "core/settings/ProtectedSecretForm.h"
#include "core/settings/SettingsRecord.h"

using namespace skyvane;

// Decodes the input, encodes the values and decodes them again, so whatever the first reading lets
// through has to survive the round trip; the password field's tag and payload are checked last.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DecodedSettings first = DecodeSettingsRecord(fuzz::Text(data, size));
    FUZZ_CHECK(first.fieldCount >= 0 && first.fieldCount <= kSettingsFieldCount);
    FUZZ_CHECK(first.values.language >= 0 && first.values.language <= 5);

    const std::string written = EncodeSettingsRecord(first.values);
    FUZZ_CHECK(written.find_first_of("\n") == std::string::npos);
    const DecodedSettings second = DecodeSettingsRecord(written);
    // The first reading may find fewer fields, but a written record must hold them all.
    FUZZ_CHECK(second.fieldCount == kSettingsFieldCount);
    SettingsRecord expected = first.values;
    // A password "a\rb" is expected back as "", with every other value unchanged.
    if (expected.password.find('\r') != std::string::npos) {
        expected.password.clear();  // a field that would break the record is written empty
    }
    FUZZ_CHECK(second.values == expected);

    const std::string& field = first.values.password;
    if (SecretFormOf(field) != SecretForm::Clear) {
        const std::string tag =
            SecretFormOf(field) == SecretForm::Sodium ? kSodiumSecretTag : kDpapiSecretTag;
        // Tag and payload joined must rebuild the field, so no character between them is lost.
        FUZZ_CHECK(tag + SecretPayload(field) == field);
    }
    IsUrlSafeBase64(SecretPayload(field));
    return 0;
}
