#pragma once

#include <string>
#include <vector>

namespace skyvane::simhost {

class HostStore;

// `simhost ctl ...`: the control surface for tests and demos. Returns the process exit code.
int RunCtl(HostStore& store, const std::vector<std::string>& args);

}  // namespace skyvane::simhost
