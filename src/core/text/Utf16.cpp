/*
 * Converts wide text to little-endian UTF-16 bytes and back, whether wchar_t holds a UTF-16 unit
 * or a whole code point.
 */
#include "core/text/Utf16.h"

namespace skyvane {

std::vector<std::uint8_t> ToUtf16Le(const std::wstring& text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() * 2);
    // Low byte first; only the lower 16 bits are written, so larger values must be split
    // beforehand.
    auto put = [&bytes](std::uint32_t unit) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((unit >> 8) & 0xFF));
    };
    for (wchar_t ch : text) {
        auto cp = static_cast<std::uint32_t>(ch);
        if (cp >= 0x10000) {
            // Reached only where wchar_t is wider than 16 bits. U+1F600 leaves 0xF600, which gives
            // the units D83D and DE00 and the bytes 3D D8 00 DE.
            cp -= 0x10000;
            put(0xD800 + (cp >> 10));
            put(0xDC00 + (cp & 0x3FF));
        } else {
            put(cp);
        }
    }
    return bytes;
}

std::wstring FromUtf16Le(const std::vector<std::uint8_t>& bytes) {
    std::wstring text;
    // Adding to i instead of subtracting from size() keeps the unsigned bound from wrapping on an
    // empty vector.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        std::uint32_t unit = bytes[i] | (static_cast<std::uint32_t>(bytes[i + 1]) << 8);
        if (unit == 0) {
            break;
        }
        if constexpr (sizeof(wchar_t) == 4) {
            // A high surrogate with no low one after it falls through and is stored as it stands.
            if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
                const std::uint32_t low = bytes[i + 2] | (static_cast<std::uint32_t>(bytes[i + 3]) << 8);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                    // Steps over the low half; the loop's own step covers the high half.
                    i += 2;
                }
            }
        }
        text.push_back(static_cast<wchar_t>(unit));
    }
    return text;
}

}  // namespace skyvane
