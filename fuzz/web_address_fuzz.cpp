// The only addresses handed to a browser: the check accepts exactly an http(s) address with a
// host and only characters a URL may hold unescaped. The oracle below reads it another way.
#include <cctype>
#include <cstring>

#include "Check.h"
#include "core/update/WebAddress.h"

using namespace skyvane;

namespace {

bool Unescaped(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7f && std::strchr("\"<>\\^`{|}", c) == nullptr;
}

// Scheme, "//", the authority up to the first / ? or #, the host after its last @.
bool Reference(const std::string& address) {
    const std::size_t colon = address.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    std::string scheme = address.substr(0, colon);
    for (char& c : scheme) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if ((scheme != "http" && scheme != "https") || address.compare(colon, 3, "://") != 0) {
        return false;
    }
    for (char c : address) {
        if (!Unescaped(c)) {
            return false;
        }
    }
    std::string authority;
    for (std::size_t i = colon + 3; i < address.size() && std::strchr("/?#", address[i]) == nullptr; ++i) {
        authority += address[i];
    }
    const std::string host = authority.substr(authority.find_last_of('@') + 1);  // npos + 1 is 0
    return !host.empty() && host.front() != ':';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzz::Text(data, size);
    const bool web = IsWebAddress(text);
    FUZZ_CHECK(web == Reference(text));
    if (web) {
        // Nothing a quoted command line, a shell or an HTML attribute would read more into.
        for (char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            FUZZ_CHECK(byte > 0x20 && byte < 0x7f && c != '"' && c != '<' && c != '>');
        }
    }
    // Behind a host, a path is as good as the characters it holds.
    bool clean = true;
    for (char c : text) {
        clean = clean && Unescaped(c);
    }
    FUZZ_CHECK(IsWebAddress("https://skyvane.example/" + text) == clean);
    FUZZ_CHECK(!IsWebAddress("file:///" + text));
    FUZZ_CHECK(!IsWebAddress("javascript:" + text));
    return 0;
}
