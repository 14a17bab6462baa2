// What the Wi-Fi reset hands to its batch file.
#pragma once

#include <string>

namespace skyvane {

// "r" and the hotspot's connection name in double quotes: r "Local Area Connection* 12". A name
// that could change what the batch file's lines do once cmd has expanded it (a double quote, a
// percent sign, a control character, a closing backslash) is left out, and so is an empty one:
// then just "r".
std::wstring ResetScriptParameters(const std::wstring& connectionName);

}  // namespace skyvane
