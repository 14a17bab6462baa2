// The QR code's join text: whatever the name and password, the text has its frame, every special
// character in a value is escaped, and reading the fields back gives the values as they were.
#include <string>
#include <vector>

#include "Check.h"
#include "core/hotspot/WifiJoinText.h"

using namespace skyvane;

namespace {

// The fields a phone reads: "X:value" pieces up to an unescaped ';', the escapes taken off and
// the quotes a hexadecimal-looking value gets removed.
std::vector<std::string> Fields(const std::string& body) {
    std::vector<std::string> fields;
    std::string field;
    for (std::size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\\' && i + 1 < body.size()) {
            field += body[++i];
        } else if (body[i] == ';') {
            fields.push_back(field);
            field.clear();
        } else {
            field += body[i];
        }
    }
    FUZZ_CHECK(field.empty());
    return fields;
}

std::string Unquoted(const std::string& value, bool quoted) {
    return quoted ? value.substr(1, value.size() - 2) : value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = fuzz::Text(data, size);
    const std::size_t cut = input.find('\0');
    const std::string name = input.substr(0, cut);
    const std::string password = cut == std::string::npos ? std::string() : input.substr(cut + 1);
    const std::string text = WifiJoinText(name, password);
    FUZZ_CHECK(text.rfind("WIFI:", 0) == 0);
    FUZZ_CHECK(text.size() >= 7 && text.compare(text.size() - 2, 2, ";;") == 0);
    // The body between "WIFI:" and the final ';': T, S and (with a password) P.
    const std::vector<std::string> fields = Fields(text.substr(5, text.size() - 6));
    FUZZ_CHECK(fields.size() == (password.empty() ? 2u : 3u));
    FUZZ_CHECK(fields[0] == (password.empty() ? "T:nopass" : "T:WPA"));
    FUZZ_CHECK(fields[1].rfind("S:", 0) == 0);
    const std::string shownName = fields[1].substr(2);
    FUZZ_CHECK(shownName == name ||
               (shownName.size() == name.size() + 2 && Unquoted(shownName, true) == name));
    if (!password.empty()) {
        FUZZ_CHECK(fields[2].rfind("P:", 0) == 0);
        const std::string shownPassword = fields[2].substr(2);
        FUZZ_CHECK(shownPassword == password || (shownPassword.size() == password.size() + 2 &&
                                                 Unquoted(shownPassword, true) == password));
    }
    return 0;
}
