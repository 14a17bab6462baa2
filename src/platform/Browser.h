// Opening a web page in the user's default browser. On Windows through the desktop's shell
// (Shell.Application's ShellExecute from the desktop window's shell view), so the browser runs
// as the signed-in user, not with the program's elevation.
#pragma once

#include <string>

namespace skyvane::platform {

// Hands `address` to the default browser and returns at once; false when nothing took it, and
// for anything but an http:// or https:// address (IsWebAddress), which is never handed on: the
// shell would open a file or a program just as readily.
bool OpenInBrowser(const std::wstring& address);

}  // namespace skyvane::platform
