#include <sodium.h>

#include "platform/SecureRandom.h"

namespace skyvane::platform {

std::uint32_t RandomBelow(std::uint32_t upperBound) {
    // sodium_init is safe to repeat and picks the kernel's getrandom source.
    static const bool ready = sodium_init() >= 0;
    if (!ready || upperBound < 2) {
        return 0;
    }
    return randombytes_uniform(upperBound);
}

}  // namespace skyvane::platform
