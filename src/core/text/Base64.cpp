/*
 * Converts bytes to padded Base64 and back, three bytes to four characters, through a 24-bit
 * number that holds one group. The decoder is strict: it refuses line breaks, blanks, missing
 * padding and characters outside the alphabet, so it accepts just the form that the encoder
 * writes.
 */
#include "core/text/Base64.h"

#include <cstdint>
#include <utility>

namespace skyvane {
namespace {

constexpr const char* kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // The casts to unsigned char matter where char is signed: a byte such as 0xE4 would
        // otherwise widen to a negative number and set bits belonging to its neighbours.
        const std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                                static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                                static_cast<unsigned char>(bytes[i + 2]);
        out += kBase64Alphabet[n >> 18 & 63];
        out += kBase64Alphabet[n >> 12 & 63];
        out += kBase64Alphabet[n >> 6 & 63];
        out += kBase64Alphabet[n & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // The missing bytes count as zero bits. The single byte 0x41 gives n = 0x410000, whose
        // first two six-bit values are both 16, hence "QQ==".
        std::uint32_t n = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) {
            n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        out += kBase64Alphabet[n >> 18 & 63];
        out += kBase64Alphabet[n >> 12 & 63];
        out += rest == 2 ? kBase64Alphabet[n >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

// The result is built in a local string and moved out at the end, so bytes keeps its old content
// when the text is refused. Empty text succeeds with no bytes.
bool DecodeBase64(std::string_view text, std::string& bytes) {
    if (text.size() % 4 != 0) {
        return false;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        std::uint32_t n = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            int value = 0;
            // Padding may stand only in the last group, as its fourth character or as its third
            // and fourth together; "QQ=A" is refused because the third is not followed by another
            // "=".
            if (c == '=' && last && k >= 2 && (k == 3 || text[i + 3] == '=')) {
                ++padding;
            } else if (padding > 0 || (value = Base64Value(c)) < 0) {
                return false;
            }
            // A padding character shifts in six zero bits, so the bytes before it stay at the same
            // positions as in a full group.
            n = n << 6 | static_cast<std::uint32_t>(value);
        }
        // The bits that padding leaves over must be zero, or several texts would read as the
        // same bytes ("QQ==" and "QR==") and a field would not be written back as it was read.
        if ((padding == 2 && (n & 0xFFFF) != 0) || (padding == 1 && (n & 0xFF) != 0)) {
            return false;
        }
        out += static_cast<char>(n >> 16 & 0xFF);
        if (padding < 2) {
            out += static_cast<char>(n >> 8 & 0xFF);
        }
        if (padding < 1) {
            out += static_cast<char>(n & 0xFF);
        }
    }
    bytes = std::move(out);
    return true;
}

}  // namespace skyvane
