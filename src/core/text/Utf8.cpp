/*
 * Turns UTF-8 bytes into wide text and back, for both 16-bit and 32-bit wchar_t. The two public
 * decoders share one strict loop and differ only in whether surrogate code points pass; a single
 * bad sequence rejects the whole input, with no partial result. The encoder has no failure result
 * and joins surrogate pairs before it writes bytes.
 */
#include "core/text/Utf8.h"

namespace skyvane {
namespace {

// Where wchar_t has 16 bits, a code point above U+FFFF takes two units: U+1F600 becomes D83D DE00.
void AppendCodePoint(std::wstring& out, char32_t cp) {
    if constexpr (sizeof(wchar_t) == 2) {
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
            return;
        }
    }
    out.push_back(static_cast<wchar_t>(cp));
}

std::optional<std::wstring> Decode(const std::string& bytes, bool keepSurrogates) {
    std::wstring out;
    // No sequence gives more wide units than it has bytes (four bytes give at most two), so this
    // is enough room.
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int extra = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            cp = lead & 0x1F;
            // The smallest value that needs this length. C0 80 decodes to 0, which is below 0x80,
            // so the overlong form is refused further down.
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            cp = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            cp = lead & 0x07;
            minimum = 0x10000;
        } else {
            // A continuation byte (80 to BF) where a lead byte belongs, or a byte from F8 up.
            return std::nullopt;
        }
        // Must come before the loop that reads ahead: the last continuation byte, at i + extra,
        // has to exist, so a sequence cut off by the end of the input fails here.
        if (i + static_cast<std::size_t>(extra) >= bytes.size()) {
            return std::nullopt;
        }
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            // Each continuation byte adds six bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
            cp = (cp << 6) | (next & 0x3F);
        }
        // Four bytes can exceed Unicode's range: F4 90 80 80 gives 0x110000 and is refused.
        if (cp < minimum || cp > 0x10FFFF || (!keepSurrogates && cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        AppendCodePoint(out, cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

}  // namespace

std::optional<std::wstring> DecodeUtf8(const std::string& bytes) {
    return Decode(bytes, false);
}

std::optional<std::wstring> DecodeUtf8KeepingLoneSurrogates(const std::string& bytes) {
    return Decode(bytes, true);
}

std::string EncodeUtf8(const std::wstring& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto cp = static_cast<char32_t>(text[i]);
        // Pairs are joined first; otherwise each half would be written as three bytes of its own,
        // which DecodeUtf8 refuses.
        if constexpr (sizeof(wchar_t) == 2) {
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size()) {
                const auto low = static_cast<char32_t>(text[i + 1]);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    ++i;
                }
            }
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // U+20AC splits into 0x2, 0x02 and 0x2C, giving E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace skyvane
