/*
 * Decodes a table of byte strings with two UTF-8 decoders, a strict one and one that keeps lone
 * surrogates, and compares each result with its row, nullopt meaning refused input. The two
 * expectations differ in one row, the three bytes of a lone surrogate. The last check encodes that
 * surrogate again, so EncodeUtf8 and the keeping decoder must agree on it.
 */
#include "core/text/Utf8.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace skyvane {
namespace {

std::string Hex(const std::string& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : bytes) {
        // Through a signed char, 0xC3 would be negative and b >> 4 would index before kDigits; as
        // unsigned it gives 12 and 3, so "C3 ".
        const auto b = static_cast<unsigned char>(c);
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
        out += ' ';
    }
    return out;
}

TEST(Utf8, OnlyTheKeepingDecoderReadsASurrogateOnItsOwn) {
    struct Row {
        std::string bytes;
        std::optional<std::wstring> strict;
        std::optional<std::wstring> keeping;
    };
    const std::wstring lowAlone(1, wchar_t(0xDE75));
    const Row rows[] = {
        {"Wi-Fi", L"Wi-Fi", L"Wi-Fi"},
        {"\xC3\xA9", L"\u00e9", L"\u00e9"},
        {"\xF0\x9F\x93\xB6", L"\U0001F4F6", L"\U0001F4F6"},
        {"\xED\xB9\xB5", std::nullopt, lowAlone},          // what EncodeUtf8 writes for U+DE75 alone
        {"\xC0\xAF", std::nullopt, std::nullopt},          // overlong '/'
        {"\xE0\x80\xAF", std::nullopt, std::nullopt},      // overlong '/'
        {"\xF4\x90\x80\x80", std::nullopt, std::nullopt},  // past U+10FFFF
        {"\xED\xB9", std::nullopt, std::nullopt},          // cut short
        {"\xFF", std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DecodeUtf8(row.bytes), row.strict) << "bytes: " << Hex(row.bytes);
        EXPECT_EQ(DecodeUtf8KeepingLoneSurrogates(row.bytes), row.keeping) << "bytes: " << Hex(row.bytes);
    }
    EXPECT_EQ(Hex(EncodeUtf8(lowAlone)), "ED B9 B5 ");
}

}  // namespace
}  // namespace skyvane
