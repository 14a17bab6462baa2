#include <windows.h>

#include <bcrypt.h>

#include "platform/SecureRandom.h"

namespace skyvane::platform {

std::uint32_t RandomBelow(std::uint32_t upperBound) {
    if (upperBound < 2) {
        return 0;
    }
    // Values at or above the largest multiple of upperBound are drawn again, so every result is
    // equally likely (a plain modulo would favour the low ones).
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % upperBound);
    for (;;) {
        std::uint32_t value = 0;
        if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, reinterpret_cast<PUCHAR>(&value), sizeof value,
                                            BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
            return 0;
        }
        if (value < limit) {
            return value % upperBound;
        }
    }
}

}  // namespace skyvane::platform
