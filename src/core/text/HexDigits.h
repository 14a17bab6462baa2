// Hexadecimal digits, as GUIDs, MAC addresses, HRESULTs and digests are written.
#pragma once

namespace skyvane {

// The value of a hexadecimal digit of either case; -1 for any other character.
constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The lower-case digit of each value from 0 to 15.
inline constexpr char kLowerHexDigits[] = "0123456789abcdef";

}  // namespace skyvane
