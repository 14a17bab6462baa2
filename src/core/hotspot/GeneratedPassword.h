// The strong password the generator button offers: 9 characters of digits and lower-case letters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace skyvane {

inline constexpr const char* kGeneratedPasswordAlphabet = "1234567890abcdefghijklmnopqrstuvwxyz";
inline constexpr std::size_t kGeneratedPasswordLength = 9;

// A uniformly distributed number in [0, upperBound) from a cryptographically secure source.
using UniformRandom = std::function<std::uint32_t(std::uint32_t upperBound)>;

// Each character is drawn on its own from the alphabet; the source decides how guessable the
// result is, so it must not be a time-seeded generator.
std::wstring MakeGeneratedPassword(const UniformRandom& uniform);

}  // namespace skyvane
