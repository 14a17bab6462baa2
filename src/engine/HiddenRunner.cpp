#include "engine/HiddenRunner.h"

#include "engine/Pause.h"
#include "platform/ShellExecute.h"

namespace skyvane {

int HiddenRunner::RunHiddenAndWait(const std::wstring& verb, const std::wstring& file,
                                   const std::wstring& parameters, const std::wstring& directory,
                                   int pauseMs) {
    // A request the shell cannot start returns at once; callers then read whatever result files
    // exist, as they would after a script that wrote nothing.
    ++waitDepth_;
    const int exitCode = platform::ShellExecuteAndWait({verb, file, parameters, directory});
    --waitDepth_;
    pauser_.Pause(pauseMs);
    return exitCode;
}

bool HiddenRunner::LaunchHidden(const std::wstring& verb, const std::wstring& file,
                                const std::wstring& parameters, const std::wstring& directory) {
    return platform::ShellExecuteNoWait({verb, file, parameters, directory});
}

}  // namespace skyvane
