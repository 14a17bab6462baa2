#pragma once

#include <string>
#include <vector>

#include "Tool.h"

namespace skyvane::simhost {

// `words` are the words after "wlan".
int RunNetshWlan(ToolContext& ctx, const std::vector<std::string>& words);

}  // namespace skyvane::simhost
