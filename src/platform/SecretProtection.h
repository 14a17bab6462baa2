// Keeping the hotspot password out of the settings file in the clear: the per-user protection
// of the operating system (CryptProtectData on Windows; on POSIX libsodium's secretbox under a
// random key kept in a file only the user can read, $XDG_CONFIG_HOME/skyvane/secret.key).
//
// The plain text handed in is the password's UTF-8 form on every platform.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace skyvane::platform {

// The protected text form ("{sodium}..." / "{dpapi}...", see core/settings/ProtectedSecretForm.h):
// never "$$#", never a line end. Empty when protection is unavailable (no key can be made, or
// the key file is readable by others): the caller then stores nothing rather than the clear text.
std::string ProtectSecret(const std::string& plain);

// The plain text of a protected field; nullopt when the field is in a protected form that cannot
// be opened here (another user's key, another system's protection, damage). A field not in a
// protected form was written in the clear by an older version and is answered as it is.
std::optional<std::string> UnprotectSecret(const std::string& field);

// `length` characters of lower-case letters and digits from the system's secure random source,
// for passwords the program makes up itself.
std::string RandomPasswordText(std::size_t length);

}  // namespace skyvane::platform
