// The strong passwords the program makes: the generator button's 9 characters of digits and
// lower-case letters, and the first run's longer one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace skyvane {

inline constexpr const char* kGeneratedPasswordAlphabet = "1234567890abcdefghijklmnopqrstuvwxyz";
inline constexpr std::size_t kGeneratedPasswordLength = 9;
// The first run's password is shown to nobody but stays until the user changes it, so it gets
// more room than the button's: 12 characters, about 62 bits.
inline constexpr std::size_t kFirstRunPasswordLength = 12;

// A uniformly distributed number in [0, upperBound) from a cryptographically secure source.
using UniformRandom = std::function<std::uint32_t(std::uint32_t upperBound)>;

// Each character is drawn on its own from the alphabet; the source decides how guessable the
// result is, so it must not be a time-seeded generator.
std::wstring MakeGeneratedPassword(const UniformRandom& uniform,
                                   std::size_t length = kGeneratedPasswordLength);

}  // namespace skyvane
