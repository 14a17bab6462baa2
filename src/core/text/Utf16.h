// Wide text as the UTF-16LE bytes Windows stores (registry data, UTF-16 files).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skyvane {

// The text's UTF-16 units, little endian, without a terminating NUL.
std::vector<std::uint8_t> ToUtf16Le(const std::wstring& text);

// Reads UTF-16LE units up to the first NUL unit (or the end; an odd last byte is ignored).
std::wstring FromUtf16Le(const std::vector<std::uint8_t>& bytes);

}  // namespace skyvane
