// The program's own registry values and the Windows startup entry.
#pragma once

#include <optional>
#include <string>

namespace skyvane {

// HKLM\SOFTWARE\<product>
std::wstring ProgramKeyPath();
// The update dialog's choice in the program key.
inline constexpr const wchar_t* kShowUpdateDialogValue = L"ShowUpdateDialog";
// HKLM\Software\Microsoft\Windows\CurrentVersion\Run: every user's logon starts what it names.
inline constexpr const wchar_t* kRunKeyPath = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
// The current user's own Run key.
inline constexpr const wchar_t* kUserRunKeyPath =
    L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";

// What a previous run left in the program key.
struct ProgramValues {
    std::optional<std::wstring> sharedConnection;  // the connection we shared, still in force
    bool showUpdateDialog = true;
    std::optional<bool> selfAssignAddress;  // unset: leave the option as constructed
};

// Opens the program key, creating it when missing, and reads its values.
ProgramValues ReadProgramValues();

// The startup entry's data (the machine's, else the user's), or empty when there is none.
std::wstring ReadStartupEntry();
// Makes Windows start `executablePath` at logon (quoted, no arguments). Every user's logon only
// for a program in a folder only administrators can write (Program Files); a copy anyone of the
// user's programs could replace (Downloads) starts only with its own user's logon, from the
// user's Run key. The other entry goes, so no machine-wide entry is left naming such a copy.
void AddStartupEntry(const std::string& executablePath);
// Removes both entries.
void RemoveStartupEntry();

}  // namespace skyvane
