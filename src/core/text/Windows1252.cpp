/*
 * Maps wide characters to Windows-1252 bytes and back. ASCII and A0 to FF keep their numeric value
 * in both directions; only 80 to 9F go through the shared table, which is searched when encoding
 * and indexed when decoding.
 */
#include "core/text/Windows1252.h"

#include <array>

namespace skyvane {
namespace {

// 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

bool Encode(wchar_t ch, char& out) {
    const auto code = static_cast<unsigned long>(ch);
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
        out = static_cast<char>(code);
        return true;
    }
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        // 0xFFFD marks a slot without a character. Without this test U+FFFD itself would match the
        // first such slot and encode as 0x81.
        if (kHighControls[i] != 0xFFFD && kHighControls[i] == code) {
            // U+20AC sits at index 0 and gives 0x80; U+2014 sits at index 23 and gives 0x97.
            out = static_cast<char>(0x80 + i);
            return true;
        }
    }
    return false;
}

}  // namespace

std::string WideToWindows1252(const std::wstring& text, bool* lossless) {
    std::string result;
    result.reserve(text.size());
    bool exact = true;
    for (wchar_t ch : text) {
        char byte = '?';
        if (!Encode(ch, byte)) {
            exact = false;
            byte = '?';
        }
        result.push_back(byte);
    }
    // A question mark already in the text leaves this true, so the flag tells a real one from a
    // substitute.
    if (lossless != nullptr) {
        *lossless = exact;
    }
    return result;
}

std::wstring Windows1252ToWide(const std::string& text) {
    std::wstring result;
    result.reserve(text.size());
    for (char ch : text) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and miss the
        // range test below.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x80 && byte < 0xA0) {
            result.push_back(static_cast<wchar_t>(kHighControls[byte - 0x80]));
        } else {
            result.push_back(static_cast<wchar_t>(byte));
        }
    }
    return result;
}

}  // namespace skyvane
