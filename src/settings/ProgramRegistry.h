// The program's own registry values and the Windows startup entry.
#pragma once

#include <optional>
#include <string>

namespace skyvane {

// HKLM\SOFTWARE\<product>
std::wstring ProgramKeyPath();
// The update dialog's choice in the program key.
inline constexpr const wchar_t* kShowUpdateDialogValue = L"ShowUpdateDialog";
// HKLM\Software\Microsoft\Windows\CurrentVersion\Run
inline constexpr const wchar_t* kRunKeyPath = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// What a previous run left in the program key.
struct ProgramValues {
    std::optional<std::wstring> sharedConnection;  // the connection we shared, still in force
    bool showUpdateDialog = true;
    std::optional<bool> selfAssignAddress;  // unset: leave the option as constructed
};

// Opens the program key, creating it when missing, and reads its values.
ProgramValues ReadProgramValues();

// The startup entry's data, or empty when there is none.
std::wstring ReadStartupEntry();
// Makes Windows start `executablePath` at logon (quoted, no arguments).
void AddStartupEntry(const std::string& executablePath);
void RemoveStartupEntry();

}  // namespace skyvane
