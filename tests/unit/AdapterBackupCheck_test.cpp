// Which registry editor's files may be imported as the adapter's backup.
#include "core/sharing/AdapterBackupCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace skyvane {
namespace {

// The key as the check receives it: wide text, with no root name and no brackets. The files in the
// rows spell it with HKEY_LOCAL_MACHINE in front, so the check has to account for the root itself.
constexpr const wchar_t* kKey =
    L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{0B8E4A2C-1D3F-4E5A-9B6C-"
    L"7D8E9F0A1B2C}";
constexpr const char* kHeader = "Windows Registry Editor Version 5.00\r\n\r\n";
// Names the same key as kKey and has to change together with it, or the rows expected to pass
// would fail. It ends its line, so a row can append values or a further key directly.
constexpr const char* kOwnKey =
    "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\"
    "{0B8E4A2C-1D3F-4E5A-9B6C-7D8E9F0A1B2C}]\r\n";

// Builds UTF-16 little-endian by following each character with a zero byte, so "A" becomes 41 00.
// That is right only for ASCII text.
std::string Utf16File(const std::string& text, bool withMark = true) {
    std::string bytes = withMark ? "\xFF\xFE" : "";
    for (const char ch : text) {
        bytes += ch;
        // Appended as a char because the literal "\0" would count as an empty string and add
        // nothing.
        bytes += '\0';
    }
    return bytes;
}

TEST(AdapterBackupCheck, TakesOnlyTheAdaptersKeyAndWhatIsBelowIt) {
    const std::string own = std::string(kHeader) + kOwnKey;
    struct Row {
        const char* what;
        std::string bytes;
        bool importable;
    };
    // One foreign key refuses the whole file, even after the adapter's own. A longer name must go
    // on with a backslash: "}\Sub]" passes and "}X]" does not. The deletion row cuts the opening
    // bracket off kOwnKey with substr(1) and puts "[-" in its place, the registry file syntax for
    // removing a key.
    const Row rows[] = {
        {"the key with its values",
         Utf16File(own + "\"EnableDHCP\"=dword:00000001\r\n\"IPAddress\"=hex(7):31,00,\\\r\n  00,00\r\n\r\n"),
         true},
        {"the key in another case",
         Utf16File(std::string(kHeader) + "[hkey_local_machine\\system\\currentcontrolset"
                                          "\\services\\tcpip\\parameters\\interfaces\\"
                                          "{0b8e4a2c-1d3f-4e5a-9b6c-7d8e9f0a1b2c}]\r\n"),
         true},
        {"a key below it",
         Utf16File(own + "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\"
                         "Parameters\\Interfaces\\{0B8E4A2C-1D3F-4E5A-9B6C-7D8E9F0A1B2C}\\Sub]\r\n"),
         true},
        {"another key after it",
         Utf16File(own + "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Image File "
                         "Execution Options\\sethc.exe]\r\n\"Debugger\"=\"cmd.exe\"\r\n"),
         false},
        {"a key whose name only begins like it",
         Utf16File(std::string(kHeader) +
                   "[HKEY_LOCAL_MACHINE\\SYSTEM\\CurrentControlSet\\Services\\Tcpip\\"
                   "Parameters\\Interfaces\\{0B8E4A2C-1D3F-4E5A-9B6C-7D8E9F0A1B2C}X]\r\n"),
         false},
        {"the key deleted", Utf16File(std::string(kHeader) + "[-" + std::string(kOwnKey).substr(1)), false},
        {"another root", Utf16File(std::string(kHeader) + "[HKEY_CURRENT_USER\\Software\\x]\r\n"), false},
        {"a value before any key", Utf16File(std::string(kHeader) + "\"x\"=\"y\"\r\n" + kOwnKey), false},
        {"no header", Utf16File(kOwnKey), false},
        {"no key", Utf16File(kHeader), false},
        {"no byte-order mark", Utf16File(own, false), false},
        {"nothing", "", false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(BackupHoldsOnlyTheAdapterKey(row.bytes, kKey), row.importable) << row.what;
    }
    // The same file passes in the first row, so the refusal here comes from the empty key alone.
    EXPECT_FALSE(BackupHoldsOnlyTheAdapterKey(Utf16File(own), L"")) << "no adapter: nothing is ours";
}

}  // namespace
}  // namespace skyvane
