#include "core/hotspot/WifiJoinText.h"

#include <algorithm>

namespace skyvane {
namespace {

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The value of one field. The quotes are only ever put around hex digits, so nothing inside
// them needs a backslash; a quote that belongs to the value itself is escaped like the others.
std::string FieldValue(std::string_view value) {
    if (!value.empty() && std::all_of(value.begin(), value.end(), IsHexDigit)) {
        return "\"" + std::string(value) + "\"";
    }
    std::string escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        if (c == '\\' || c == ';' || c == ',' || c == ':' || c == '"') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

}  // namespace

std::string WifiJoinText(std::string_view name, std::string_view password) {
    if (password.empty()) {
        return "WIFI:T:nopass;S:" + FieldValue(name) + ";;";
    }
    return "WIFI:T:WPA;S:" + FieldValue(name) + ";P:" + FieldValue(password) + ";;";
}

}  // namespace skyvane
