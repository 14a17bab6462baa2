#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ProductSettings.h"
#include "platform/AtomicFile.h"
#include "platform/DesktopStartup.h"
#include "platform/posix/PosixSimhost.h"

namespace skyvane::platform {
namespace {

// A value of the Exec key inside double quotes: the desktop entry format escapes the double
// quote, the backtick, the dollar sign and the backslash there with a backslash, and the key
// file format then escapes that backslash again.
std::string QuotedExec(const std::string& path) {
    std::string quoted = "\"";
    for (const char ch : path) {
        if (ch == '"' || ch == '`' || ch == '$' || ch == '\\') {
            quoted += "\\\\";
        }
        quoted += ch;
    }
    return quoted + "\"";
}

std::string LowerProductName() {
    std::string name = product::kName;
    for (char& ch : name) {
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    }
    return name;
}

}  // namespace

std::string DesktopStartupFile() {
    const std::string base = XdgConfigHome();
    return base.empty() ? std::string() : base + "/autostart/" + LowerProductName() + ".desktop";
}

void AddDesktopStartup(const std::string& executablePath) {
    const std::string file = DesktopStartupFile();
    if (file.empty() || executablePath.find('\n') != std::string::npos) {
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    ReplaceFileContents(file, std::string("[Desktop Entry]\n"
                                          "Type=Application\n"
                                          "Name=") +
                                  product::kName + "\nExec=" + QuotedExec(executablePath) +
                                  "\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
}

void RemoveDesktopStartup() {
    const std::string file = DesktopStartupFile();
    if (!file.empty()) {
        std::remove(file.c_str());
    }
}

}  // namespace skyvane::platform
