// The system's cryptographically secure random source (BCryptGenRandom on Windows, libsodium's
// randombytes on POSIX, which reads the kernel's generator).
#pragma once

#include <cstdint>

namespace skyvane::platform {

// A uniformly distributed number in [0, upperBound); 0 when upperBound is below 2.
std::uint32_t RandomBelow(std::uint32_t upperBound);

}  // namespace skyvane::platform
