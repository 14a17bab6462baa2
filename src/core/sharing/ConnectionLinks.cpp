#include "core/sharing/ConnectionLinks.h"

#include <sstream>

namespace skyvane {
namespace {

// Windows compares connection names without regard to ASCII case.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::optional<bool> ConnectionHasLink(const std::string& output, const std::string& connection) {
    std::istringstream lines(output);
    std::string line;
    bool table = false;
    while (std::getline(lines, line)) {
        if (!table) {
            // The rows follow the header's dash line.
            table = line.find("-----") != std::string::npos &&
                    Trimmed(line).find_first_not_of('-') == std::string::npos;
            continue;
        }
        // "Admin State", "State" and "Type" are one word each; the name is the rest, spaces and all.
        std::istringstream row(line);
        std::string admin, state, type;
        if (!(row >> admin >> state >> type)) {
            continue;
        }
        std::string name;
        std::getline(row, name);
        if (SameName(Trimmed(name), connection)) {
            return state == "Connected";
        }
    }
    return std::nullopt;
}

}  // namespace skyvane
