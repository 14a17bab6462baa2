// SHA-256 (FIPS 180-4), for telling a file the program wrote from any other.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace skyvane {

std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

// The digest as 64 lower-case hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace skyvane
