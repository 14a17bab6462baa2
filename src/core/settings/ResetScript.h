// What the Wi-Fi reset hands to its batch file.
#pragma once

#include <optional>
#include <string>

namespace skyvane {

// "r" and the hotspot's connection name in double quotes: r "Local Area Connection* 12". A name
// that could change what the batch file's lines do once cmd has expanded it (a double quote, a
// percent sign, a control character, a closing backslash) is left out, and so is an empty one:
// then just "r".
std::wstring ResetScriptParameters(const std::wstring& connectionName);

// /d /c ""<script>" r "<name>"": cmd's parameters for running the batch file. Opening a batch
// file through the shell runs it under cmd /c by the file association, without /d, so the user's
// AutoRun commands would run first with our elevation; the program starts cmd itself instead.
// cmd /c removes the outer pair of quotes and runs the rest as it stands. Nullopt when the
// script's path cannot stand inside quotes on a cmd line.
std::optional<std::wstring> ResetScriptCommandParameters(const std::wstring& scriptPath,
                                                         const std::wstring& connectionName);

}  // namespace skyvane
