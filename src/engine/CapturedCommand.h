// A command whose text result is needed at once: run it, block, return what it printed.
#pragma once

#include <string>

#include "core/Markers.h"

namespace skyvane {

// Runs `command` (system code page) hidden and waits without processing GUI events. Returns its
// standard output, every line ended by a line feed, or "ERR0R" when it wrote anything to
// standard error.
std::wstring RunCommandCaptured(const std::string& command);

}  // namespace skyvane
