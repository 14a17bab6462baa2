/*
 * Converts strings between UTF-8, UTF-16LE, wchar_t and Windows-1252, and provides the case
 * folding and line-ending helpers. Conversions that start from UTF-8 go through Utf8ToCodePoints,
 * and those that produce it end in AppendUtf8, so a change to either reaches nearly all the
 * others, FoldCase included. Malformed UTF-8 is not reported: the decoder substitutes a character
 * and carries on. The functions share no state beyond one constant table, so they can be called in
 * any order.
 */
#include "Text.h"

#include <array>

namespace skyvane::simhost {
namespace {

// Windows-1252 0x80..0x9F; 0 marks the five undefined bytes.
constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t Cp1252ByteToCodePoint(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        const char32_t mapped = kCp1252High[byte - 0x80];
        return mapped != 0 ? mapped : byte;  // MultiByteToWideChar maps the holes to C1 controls
    }
    return byte;
}

// The size of the code point picks one to four bytes. U+20AC takes the three-byte branch and
// becomes E2 82 AC. Surrogate values are encoded like any other three-byte value, and
// Utf8ToCodePoints reads them back unchanged, so an unpaired UTF-16 unit survives a round trip.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u32string Utf8ToCodePoints(const std::string& text) {
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            extra = -1;
        }
        // The sign test must come first, since -1 cast to size_t would wrap. The second test makes
        // sure the last continuation byte lies inside the text before the loop reads it.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                cp = (cp << 6) | (next & 0x3F);
            }
        }
        // Only the lead byte is consumed, and decoding restarts at the next one. The bytes E9 74
        // announce a three-byte sequence that doesn't fit, so E9 is read as U+00E9 and 74 is then
        // decoded as 't'.
        if (!valid) {
            out += Cp1252ByteToCodePoint(lead);
            ++i;
        } else {
            out += cp;
            i += static_cast<std::size_t>(extra) + 1;
        }
    }
    return out;
}

std::string CodePointsToUtf8(const std::u32string& text) {
    std::string out;
    for (const char32_t cp : text) {
        AppendUtf8(out, cp);
    }
    return out;
}

// One wchar_t per code point, with no surrogate pairs, which relies on the 32-bit wchar_t.
std::wstring Utf8ToWide(const std::string& text) {
    std::wstring out;
    for (const char32_t cp : Utf8ToCodePoints(text)) {
        out += static_cast<wchar_t>(cp);
    }
    return out;
}

std::string WideToUtf8(const std::wstring& text) {
    std::string out;
    for (const wchar_t ch : text) {
        AppendUtf8(out, static_cast<char32_t>(ch));
    }
    return out;
}

std::vector<std::uint8_t> Utf8ToUtf16Le(const std::string& text) {
    std::vector<std::uint8_t> out;
    auto put = [&out](std::uint32_t unit) {
        out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        out.push_back(static_cast<std::uint8_t>(unit >> 8));
    };
    for (const char32_t cp : Utf8ToCodePoints(text)) {
        // Code points above U+FFFF need a surrogate pair. For U+1F600, v is 0xF600, giving units
        // D83D and DE00, stored as 3D D8 00 DE.
        if (cp >= 0x10000) {
            const std::uint32_t v = static_cast<std::uint32_t>(cp) - 0x10000;
            put(0xD800 + (v >> 10));
            put(0xDC00 + (v & 0x3FF));
        } else {
            put(static_cast<std::uint32_t>(cp));
        }
    }
    return out;
}

std::string Utf16LeToUtf8(const std::uint8_t* data, std::size_t size) {
    std::string out;
    // Reads whole units only, so an odd last byte is ignored and a size of 0 never touches data.
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        char32_t unit = static_cast<char32_t>(data[i] | (data[i + 1] << 8));
        if (unit >= 0xD800 && unit < 0xDC00 && i + 3 < size) {
            const char32_t low = static_cast<char32_t>(data[i + 2] | (data[i + 3] << 8));
            if (low >= 0xDC00 && low < 0xE000) {
                unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
                // Skips the low half on top of the loop's own step. A high surrogate with no low
                // one after it is passed on as it stands, and the next unit is read normally.
                i += 2;
            }
        }
        AppendUtf8(out, unit);
    }
    return out;
}

std::string Utf8ToCp1252(const std::string& text) {
    std::string out;
    for (const char32_t cp : Utf8ToCodePoints(text)) {
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        for (std::size_t k = 0; k < kCp1252High.size(); ++k) {
            // The first test finds U+20AC at index 0 and yields byte 0x80. The second mirrors
            // Cp1252ByteToCodePoint for the undefined bytes, so U+0081 goes back to 0x81. The
            // table's 0 marker can't match a real U+0000, which was handled above.
            if (kCp1252High[k] == cp || (kCp1252High[k] == 0 && cp == 0x80 + k)) {
                mapped = static_cast<char>(0x80 + k);
                break;
            }
        }
        out += mapped;
    }
    return out;
}

std::string Cp1252ToUtf8(const std::string& bytes) {
    std::string out;
    for (const char ch : bytes) {
        // The cast to unsigned char is needed because a signed char would turn bytes from 0x80 up
        // into negative values and miss the table.
        AppendUtf8(out, Cp1252ByteToCodePoint(static_cast<unsigned char>(ch)));
    }
    return out;
}

std::string FoldCase(const std::string& text) {
    std::u32string cps = Utf8ToCodePoints(text);
    for (char32_t& cp : cps) {
        // Upper and lower case lie 0x20 apart in both ranges, so U+00C9 becomes U+00E9. U+00D7 is
        // left out because it is the multiplication sign, and adding 0x20 would merge it with the
        // division sign. The registry code stores this result as its key, so rows written under
        // one folding rule would not be found under another.
        if ((cp >= U'A' && cp <= U'Z') || (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7)) {
            cp += 0x20;
        }
    }
    return CodePointsToUtf8(cps);
}

// Works on bytes and leaves everything outside A to Z alone, so multi-byte UTF-8 sequences pass
// through intact.
std::string AsciiLower(std::string text) {
    for (char& ch : text) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return text;
}

// Narrower than FoldCase: accented letters that differ only in case compare as different here.
bool EqualsNoCase(const std::string& a, const std::string& b) {
    return AsciiLower(a) == AsciiLower(b);
}

bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::string ToCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks at the input rather than the output, so existing CR LF pairs stay as they are and
        // a second pass changes nothing. The i == 0 test keeps a leading newline from reading
        // before the start.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) {
            out += '\r';
        }
        out += text[i];
    }
    return out;
}

}  // namespace skyvane::simhost
