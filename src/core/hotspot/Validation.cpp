/*
 * Checks a network name and password against length limits and allowed characters, for the hosted
 * network and for the mobile hotspot. Each single check tests length first and characters last,
 * and returns at the first failure. The pair checks run the name's check, then the password's, and
 * both families share one character test and differ in their upper limits.
 */
#include "core/hotspot/Validation.h"

#include "core/text/Windows1252.h"

namespace skyvane {
namespace {

// Every byte of the code-page form is one of `allowed`, and the conversion was exact.
bool OnlyAllowedCharacters(const std::wstring& text, const char* allowed, CodePageEncoder encode) {
    bool lossless = true;
    const std::string narrow = encode(text, &lossless);
    // An empty text passes here, so the callers rule it out by length beforehand. Being exact is
    // not enough: "é" fits Windows-1252 but is not in either list.
    return lossless && narrow.find_first_not_of(allowed) == std::string::npos;
}

}  // namespace

std::string DefaultCodePageEncoder(const std::wstring& text, bool* lossless) {
    return WideToWindows1252(text, lossless);
}

InputCheck ValidateSsid(const std::wstring& name, CodePageEncoder encode) {
    if (name.empty()) {
        return text_entry::kSsidEmpty;
    }
    // A 31-character name with a blank in it gets the length message, not the character one.
    if (name.size() > kSsidMaxLength) {
        return text_entry::kSsidTooLong;
    }
    if (!OnlyAllowedCharacters(name, kSsidAllowedCharacters, encode)) {
        return text_entry::kSsidCharacters;
    }
    return kInputValid;
}

InputCheck ValidatePassword(const std::wstring& password, CodePageEncoder encode) {
    // Also catches an empty password, which has no message of its own; 8 and 30 characters both
    // pass.
    if (password.size() < kPasswordMinLength) {
        return text_entry::kPasswordTooShort;
    }
    if (password.size() > kPasswordMaxLength) {
        return text_entry::kPasswordTooLong;
    }
    if (!OnlyAllowedCharacters(password, kPasswordAllowedCharacters, encode)) {
        return text_entry::kPasswordCharacters;
    }
    return kInputValid;
}

InputCheck ValidateHotspotInput(const std::wstring& name, const std::wstring& password,
                                CodePageEncoder encode) {
    const InputCheck nameResult = ValidateSsid(name, encode);
    // The password is not looked at until the name passes, so one message comes back even when
    // both are wrong.
    return nameResult != kInputValid ? nameResult : ValidatePassword(password, encode);
}

InputCheck ValidateMobileHotspotSsid(const std::wstring& name, CodePageEncoder encode) {
    if (name.empty()) {
        return text_entry::kSsidEmpty;
    }
    if (name.size() > kMobileSsidMaxLength) {
        return text_entry::kMobileSsidTooLong;
    }
    if (!OnlyAllowedCharacters(name, kSsidAllowedCharacters, encode)) {
        return text_entry::kSsidCharacters;
    }
    return kInputValid;
}

InputCheck ValidateMobileHotspotPassword(const std::wstring& password, CodePageEncoder encode) {
    if (password.size() < kPasswordMinLength) {
        return text_entry::kPasswordTooShort;
    }
    // A password of 31 to 63 characters passes here though ValidatePassword refuses it.
    if (password.size() > kMobilePasswordMaxLength) {
        return text_entry::kMobilePasswordTooLong;
    }
    if (!OnlyAllowedCharacters(password, kPasswordAllowedCharacters, encode)) {
        return text_entry::kPasswordCharacters;
    }
    return kInputValid;
}

InputCheck ValidateMobileHotspotInput(const std::wstring& name, const std::wstring& password,
                                      CodePageEncoder encode) {
    const InputCheck nameResult = ValidateMobileHotspotSsid(name, encode);
    return nameResult != kInputValid ? nameResult : ValidateMobileHotspotPassword(password, encode);
}

}  // namespace skyvane
