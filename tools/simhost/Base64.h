// Standard base64 (RFC 4648 section 4, with padding), as the mobile-hotspot script's arguments and
// answers carry free text. libsodium does the coding.
#pragma once

#include <optional>
#include <string>

namespace skyvane::simhost {

std::string Base64Encode(const std::string& bytes);
// nullopt for anything but canonical padded base64 (no blanks, no line breaks).
std::optional<std::string> Base64Decode(const std::string& text);

}  // namespace skyvane::simhost
