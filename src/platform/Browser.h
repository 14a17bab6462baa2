// Opening a web page in the user's default browser (ShellExecuteW with the verb "open" and
// SW_SHOWNORMAL on Windows).
#pragma once

#include <string>

namespace skyvane::platform {

// Hands `address` to the default browser and returns at once; false when nothing took it.
// Callers pass only checked web addresses (IsWebAddress): the shell would open a file or a
// program just as readily.
bool OpenInBrowser(const std::wstring& address);

}  // namespace skyvane::platform
