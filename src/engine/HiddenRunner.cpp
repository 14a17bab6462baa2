#include "engine/HiddenRunner.h"

#include "engine/Scheduler.h"
#include "platform/CodePage.h"
#include "platform/ShellExecute.h"

namespace skyvane {

int ShellHiddenRunner::RunHiddenAndWait(const std::wstring& verb, const std::wstring& file,
                                        const std::wstring& parameters, const std::wstring& directory,
                                        int pauseMs) {
    // A request the shell cannot start returns at once; callers then read whatever result files
    // exist, as they would after a script that wrote nothing.
    if (RefusingWaits()) {
        return -1;
    }
    // The pause after the program dispatches events too: the window must not go during it either.
    const WaitScope scope(*this);
    const int limitMs = TimeLimitFor(
        limits_, platform::ToSystemCodePage(file) + " " + platform::ToSystemCodePage(parameters));
    const int exitCode = platform::ShellExecuteAndWait({verb, file, parameters, directory, limitMs});
    if (pauseMs > 0) {
        scheduler_.WaitDispatching(pauseMs);
    }
    return exitCode;
}

bool ShellHiddenRunner::LaunchHidden(const std::wstring& verb, const std::wstring& file,
                                     const std::wstring& parameters, const std::wstring& directory) {
    return platform::ShellExecuteNoWait({verb, file, parameters, directory});
}

bool ShellHiddenRunner::FinishWaitedProgram(int timeoutMs) {
    return platform::FinishWaitedProgram(timeoutMs);
}

}  // namespace skyvane

namespace skyvane {

void ShellHiddenRunner::EndWaitedPrograms() {
    platform::EndWaitedPrograms();
}

}  // namespace skyvane
