// powershell.exe on the simulated machine: `-File <mhotspot.ps1> <verb> ...`, one-shot or serve.
#pragma once

#include <string>

#include "CmdRunner.h"
#include "store/HostStore.h"

namespace skyvane::simhost {

// How a request inside `serve` appears in the command log (and what `ctl fail` patterns see).
inline constexpr const char* kServeLogPrefix = "mhotspot.ps1 serve> ";

// `args` is the text after the program name. Writes straight to `io`: serve's answers must leave
// while it still runs.
int RunPowerShell(HostStore& store, const std::string& args, const Io& io);

}  // namespace skyvane::simhost
