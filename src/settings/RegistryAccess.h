// The small family of registry operations every feature uses, all under HKEY_LOCAL_MACHINE.
// Failures never surface: reads answer "ERR0R", writes return a code nobody has to read.
#pragma once

#include <string>

namespace skyvane {

// Reads a value of any type as text: its raw bytes taken as UTF-16 units up to the first NUL
// (a REG_DWORD 71 reads as "G"). "ERR0R" when the key or value cannot be read or the data is
// larger than 1024 bytes.
std::wstring ReadRegistryString(const std::wstring& keyPath, const std::wstring& valueName);

// Sets a REG_SZ in an existing key (never creates keys). 1 on success, -1 if setting the value
// failed, 0 if the key could not be opened.
int WriteRegistryString(const std::wstring& keyPath, const std::wstring& valueName, const std::wstring& text);
int WriteRegistryString(const std::string& keyPath, const std::string& valueName, const std::wstring& text);

// Sets a REG_MULTI_SZ holding the one string `text` (each 8-bit character widened), its NUL and
// the list's closing NUL. Results as WriteRegistryString.
int WriteRegistryMultiString(const std::wstring& keyPath, const std::wstring& valueName,
                             const std::string& text);

// Deletes a value; silent on every failure.
void DeleteRegistryValue(const std::wstring& keyPath, const std::wstring& valueName);

}  // namespace skyvane
