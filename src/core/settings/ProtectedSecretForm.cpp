/*
 * Sorts a stored field by its leading tag alone and cuts that tag off. The payload is not examined
 * on the way, so a caller that needs well-formed base64 has to ask IsUrlSafeBase64 as well.
 */
#include "core/settings/ProtectedSecretForm.h"

namespace skyvane {
namespace {

bool StartsWith(const std::string& text, const std::string& prefix) {
    // A text shorter than the prefix compares as unequal; position 0 is valid even for an empty
    // text, so nothing throws.
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

SecretForm SecretFormOf(const std::string& field) {
    if (StartsWith(field, kSodiumSecretTag)) {
        return SecretForm::Sodium;
    }
    if (StartsWith(field, kDpapiSecretTag)) {
        return SecretForm::Dpapi;
    }
    return SecretForm::Clear;
}

std::string SecretPayload(const std::string& field) {
    switch (SecretFormOf(field)) {
        case SecretForm::Sodium:
            return field.substr(std::string(kSodiumSecretTag).size());
        case SecretForm::Dpapi:
            return field.substr(std::string(kDpapiSecretTag).size());
        case SecretForm::Clear:
            break;
    }
    return field;
}

bool IsUrlSafeBase64(const std::string& text) {
    // Two left-over characters carry 12 bits and three carry 18, enough for one or two bytes; a
    // single one carries only 6.
    if (text.size() % 4 == 1) {
        return false;  // no whole byte ends there
    }
    for (const char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '-' || c == '_';
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace skyvane
