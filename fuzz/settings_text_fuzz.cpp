// The settings file's text fields and their base64: any text comes back exactly, and any field
// that decodes is the one spelling of its bytes.
#include "Check.h"
#include "core/settings/SettingsTextField.h"
#include "core/text/Base64.h"
#include "core/text/Utf16.h"

using namespace skyvane;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes = fuzz::Text(data, size);
    DecodeSettingsText(bytes);

    // A name as Windows holds it: UTF-16 units, surrogates paired or not.
    const std::wstring name = FromUtf16Le(fuzz::Bytes(data, size));
    const std::string field = EncodeSettingsText(name);
    FUZZ_CHECK(field.find("$$#") == std::string::npos);
    FUZZ_CHECK(field.find_first_of("\r\n") == std::string::npos);
    FUZZ_CHECK(DecodeSettingsText(field) == name);

    std::string decoded;
    FUZZ_CHECK(DecodeBase64(EncodeBase64(bytes), decoded) && decoded == bytes);
    if (DecodeBase64(bytes, decoded)) {
        FUZZ_CHECK(EncodeBase64(decoded) == bytes);
    }
    return 0;
}
