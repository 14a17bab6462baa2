// `winrt-tethering <call> [<argument> ...]`: the simulated machine's tethering API, one call per
// run, for the Windows stage's stand-in of the two WinRT classes (tests/wine/TetheringStandIn.cpp),
// which reaches the simulated host only through command lines. Answers KEY=VALUE lines:
//   build                          IDLE=0|1 BANDS=0|1 SECURITY=0|1 (what the build has)
//   profiles | internet            PROFILE=<handle>,<connectivity>,<adapter id>,<name base64> ...
//   capability <handle>            VALUE=<TetheringCapability>
//   open <handle>                  nothing, or HRESULT=0x........ MESSAGE_B64=...
//   idle | idle-set 0|1            VALUE=0|1 | nothing
//   manager                        STATE= CLIENTS= MAX=
//   configuration                  SSID_B64= PASSPHRASE_B64= [BAND=] [SECURITY=]
//   band <n> | security <n>        VALUE=0|1, or HRESULT=...
//   configure <ssid64> <pass64> <band|-> <security|->
//   start | stop                   STATUS= MESSAGE_B64=, NEVER=1 (it never completes), or HRESULT=...
//   clients                        CLIENT=<mac>,<host names base64, LF-joined> ...
// A failure of the call itself is exit code 1 with the reason on standard error.
#pragma once

#include <string>

#include "Tool.h"

namespace skyvane::simhost {

int RunTetheringApi(ToolContext& ctx, const std::string& args);

}  // namespace skyvane::simhost
