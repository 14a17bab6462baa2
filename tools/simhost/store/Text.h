// Text conversions between the encodings a Windows machine mixes: UTF-8 (our internal form and
// what arrives on Linux command lines), UTF-16LE (registry strings, Unicode script files),
// Windows-1252 (the simulated system code page of console output) and wchar_t (32-bit here).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skyvane::simhost {

std::u32string Utf8ToCodePoints(const std::string& text);  // invalid bytes read as Windows-1252
std::string CodePointsToUtf8(const std::u32string& text);

std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);

// UTF-16LE without any terminator added or expected.
std::vector<std::uint8_t> Utf8ToUtf16Le(const std::string& text);
std::string Utf16LeToUtf8(const std::uint8_t* data, std::size_t size);

// Characters outside the code page become '?', as WideCharToMultiByte without best fit does.
std::string Utf8ToCp1252(const std::string& text);
std::string Cp1252ToUtf8(const std::string& bytes);

// Windows compares registry names with an upper-casing table; ASCII and Latin-1 cover what we
// store. Returns the folded (lower-case) UTF-8 form used as the lookup key.
std::string FoldCase(const std::string& text);

// ASCII-only helpers for command parsing.
std::string AsciiLower(std::string text);
bool EqualsNoCase(const std::string& a, const std::string& b);
bool StartsWithNoCase(const std::string& text, const std::string& prefix);

// Replaces every "\n" not preceded by "\r" with "\r\n".
std::string ToCrLf(const std::string& text);

}  // namespace skyvane::simhost
