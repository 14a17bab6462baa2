/*
 * Declares the call that renders the simulated machine's state as JSON.
 */
#pragma once

#include <string>

namespace skyvane::simhost {

class HostStore;

std::string MachineStateJson(const HostStore& store);

}  // namespace skyvane::simhost
