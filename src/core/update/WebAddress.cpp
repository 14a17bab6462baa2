/*
 * Decides whether a text may be used as a web address: the scheme is matched first, then each
 * character is checked, then the host is looked for. The scheme's length, found in the first step,
 * is where the host search begins.
 */
#include "core/update/WebAddress.h"

#include <cctype>
#include <cstddef>

namespace skyvane {
namespace {

// Only the text is lowered, so the prefix must be given in lower case. On success length is the
// prefix length; after a failure it is just how far the match got.
bool StartsWithNoCase(const std::string& text, const char* prefix, std::size_t& length) {
    length = 0;
    while (prefix[length] != '\0') {
        if (length >= text.size() || std::tolower(static_cast<unsigned char>(text[length])) !=
                                         static_cast<unsigned char>(prefix[length])) {
            return false;
        }
        ++length;
    }
    return true;
}

bool UrlCharacter(char c) {
    // Unsigned, so that bytes from 0x80 up fail the upper bound instead of comparing as negative.
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte >= 0x7f) {
        return false;
    }
    switch (c) {
        case '"':
        case '<':
        case '>':
        case '\\':
        case '^':
        case '`':
        case '{':
        case '|':
        case '}':
            return false;
        default:
            return true;
    }
}

}  // namespace

bool IsWebAddress(const std::string& address) {
    std::size_t scheme = 0;
    if (!StartsWithNoCase(address, "http://", scheme) && !StartsWithNoCase(address, "https://", scheme)) {
        return false;
    }
    for (char c : address) {
        if (!UrlCharacter(c)) {
            return false;
        }
    }
    // A host must follow: "http:///x" or "http://?x" name none.
    const std::size_t hostEnd = address.find_first_of("/?#", scheme);
    const std::string authority =
        address.substr(scheme, hostEnd == std::string::npos ? std::string::npos : hostEnd - scheme);
    // User information before the last @ is not the host: "user@example:80" leaves "example:80",
    // and "user@" leaves nothing and fails.
    const std::size_t at = authority.rfind('@');
    const std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
    return !host.empty() && host[0] != ':';
}

}  // namespace skyvane
