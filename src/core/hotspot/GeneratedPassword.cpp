#include "core/hotspot/GeneratedPassword.h"

#include <cstring>

namespace skyvane {

std::wstring MakeGeneratedPassword(const UniformRandom& uniform, std::size_t length) {
    const auto size = static_cast<std::uint32_t>(std::strlen(kGeneratedPasswordAlphabet));
    std::wstring password;
    password.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        const std::uint32_t index = uniform(size);
        // A source that answers out of range must not read past the alphabet.
        password += static_cast<wchar_t>(kGeneratedPasswordAlphabet[index < size ? index : index % size]);
    }
    return password;
}

}  // namespace skyvane
