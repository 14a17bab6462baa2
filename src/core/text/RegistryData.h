// The bytes of the registry values the program writes, and the text it reads back from any value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace skyvane {

// REG_SZ: the text's UTF-16LE units and one NUL (2 x length + 2 bytes).
std::vector<std::uint8_t> StringValueData(const std::wstring& text);

// REG_MULTI_SZ holding one string: each 8-bit character widened to a UTF-16 unit, its NUL and the
// NUL that ends the list (2 x length + 4 bytes).
std::vector<std::uint8_t> SingleStringMultiSzData(const std::string& text);

// What a value reads as, whatever its type: its bytes taken as UTF-16LE units up to the first NUL
// (an odd last byte dropped), so a REG_DWORD 71 reads as "G" and a REG_MULTI_SZ as its first string.
std::wstring RegistryValueText(const std::vector<std::uint8_t>& data);

}  // namespace skyvane
