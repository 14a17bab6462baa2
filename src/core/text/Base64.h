// Standard base64 with padding (RFC 4648 section 4): the settings file's encoded words and every
// free text the mobile-hotspot script takes or gives.
#pragma once

#include <string>
#include <string_view>

namespace skyvane {

std::string EncodeBase64(std::string_view bytes);

// False for malformed input: a length not a multiple of four, a character outside the alphabet,
// padding anywhere but at the end, or padding whose left-over bits are not zero (so that every
// text has exactly one encoding and reads back as it was written).
bool DecodeBase64(std::string_view text, std::string& bytes);

}  // namespace skyvane
