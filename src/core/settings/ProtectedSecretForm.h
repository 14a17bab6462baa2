// How a protected password looks in the settings file, and how it is told from a password that
// an older version wrote in the clear.
//
// A protected field is a tag naming the protection, then URL-safe base64 without padding of the
// protected bytes: "{sodium}..." (libsodium secretbox under the user's key file, POSIX) or
// "{dpapi}..." (CryptProtectData, Windows). Neither can contain "$$#" or a line end. A clear
// password never starts with '{': the start button refuses that character in a password, so
// no password a hotspot ever used is mistaken for a protected one.
#pragma once

#include <string>

namespace skyvane {

inline constexpr const char* kSodiumSecretTag = "{sodium}";
inline constexpr const char* kDpapiSecretTag = "{dpapi}";

enum class SecretForm {
    Clear,   // written in the clear by an older version: the field is the password
    Sodium,  // protected on POSIX
    Dpapi,   // protected on Windows
};

SecretForm SecretFormOf(const std::string& field);

// The field without its tag (the base64 text); the field itself when it is in the clear.
std::string SecretPayload(const std::string& field);

// URL-safe base64 without padding (RFC 4648 section 5): '-' and '_' stand for '+' and '/'.
bool IsUrlSafeBase64(const std::string& text);

}  // namespace skyvane
