// SHA-1 (FIPS 180-4), for the one place that needs it: the WinRT rule that names a parameterized
// interface by a hash of its type signature. Not for anything that must resist an attacker.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace skyvane {

std::array<std::uint8_t, 20> Sha1(std::string_view bytes);

}  // namespace skyvane
