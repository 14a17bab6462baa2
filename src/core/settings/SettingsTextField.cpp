/*
 * Converts a settings text field to bytes and back. Encoding tries the code page first and turns
 * to the Base64 form only when NeedsEncoding asks for it. Decoding tests for the Base64 form
 * first, and a field that fails any step there is read through the code page, so decoding has no
 * failure result of its own.
 */
#include "core/settings/SettingsTextField.h"

#include <optional>

#include "core/settings/SettingsRecord.h"
#include "core/text/Base64.h"
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool NeedsEncoding(const std::string& narrow, bool lossless) {
    return !lossless || narrow.find(kSettingsSeparator) != std::string::npos ||
           narrow.find_first_of("\r\n") != std::string::npos || StartsWith(narrow, kEncodedWordStart);
}

}  // namespace

std::string EncodeSettingsText(const std::wstring& text, CodePageEncoder encode) {
    bool lossless = true;
    const std::string narrow = encode(text, &lossless);
    if (!NeedsEncoding(narrow, lossless)) {
        return narrow;
    }
    return kEncodedWordStart + EncodeBase64(EncodeUtf8(text)) + kEncodedWordEnd;
}

std::wstring DecodeSettingsText(const std::string& field, CodePageDecoder decode) {
    const std::string start = kEncodedWordStart;
    const std::string end = kEncodedWordEnd;
    // The length test keeps the two markers from sharing a character: "=?UTF-8?B?=" passes both
    // the start and the end test with 11 characters, but 12 are needed, or the length given to
    // substr would wrap.
    if (field.size() >= start.size() + end.size() && StartsWith(field, start) && EndsWith(field, end)) {
        std::string utf8;
        if (DecodeBase64(field.substr(start.size(), field.size() - start.size() - end.size()), utf8)) {
            if (std::optional<std::wstring> text = DecodeUtf8KeepingLoneSurrogates(utf8)) {
                return *text;
            }
        }
    }
    return decode(field);
}

}  // namespace skyvane
