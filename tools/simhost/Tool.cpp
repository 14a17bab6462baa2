/*
 * Holds the input and elevation checks of ToolContext and two text helpers; input is fetched on
 * first use, so a tool that ignores it never waits for it.
 */
#include "Tool.h"

#include <cstdlib>
#include <cstring>

namespace skyvane::simhost {

const std::string& ToolContext::Input() {
    if (!inputRead_) {
        // Set before the read, so empty input is not asked for again.
        inputRead_ = true;
        if (readInput_) {
            input_ = readInput_();
        }
    }
    return input_;
}

bool ToolContext::Elevated() const {
    const char* inherited = std::getenv("SKYVANE_SIM_ELEVATED");
    return store_.Elevated() || (inherited && std::strcmp(inherited, "1") == 0);
}

std::string PadRight(const std::string& text, std::size_t width) {
    return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

bool IsIpv4(const std::string& text) {
    int parts = 0;
    std::size_t i = 0;
    // The <= gives "1.2.3." one more pass, which finds no digits and fails. Stopping at four
    // digits keeps value small.
    while (i <= text.size()) {
        std::size_t digits = 0;
        int value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 4) {
            value = value * 10 + (text[i] - '0');
            ++i;
            ++digits;
        }
        if (digits == 0 || digits > 3 || value > 255) {
            return false;
        }
        ++parts;
        if (i == text.size()) {
            break;
        }
        if (text[i] != '.') {
            return false;
        }
        ++i;
    }
    return parts == 4;
}

}  // namespace skyvane::simhost
