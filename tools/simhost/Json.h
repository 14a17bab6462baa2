// Just enough JSON writing for `simhost ctl state`.
#pragma once

#include <cstdio>
#include <string>

namespace skyvane::simhost {

// Returns the text with its surrounding quotes. Bytes from 0x80 up are copied unchanged, so UTF-8
// text stays UTF-8.
inline std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be
                // negative and wrongly count as a control character.
                if (static_cast<unsigned char>(ch) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(ch));
                    out += escaped;
                } else {
                    out += ch;
                }
        }
    }
    return out + "\"";
}

inline std::string JsonBool(bool value) {
    return value ? "true" : "false";
}

}  // namespace skyvane::simhost
