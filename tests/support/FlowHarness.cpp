#include "support/FlowHarness.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cwctype>

#include "core/text/Utf8.h"
#include "platform/CodePage.h"
#include "platform/CommandLauncher.h"
#include "platform/posix/PosixSimhost.h"
#include "support/SimHost.h"

extern char** environ;

namespace skyvane::test {
namespace {

std::string ShellLine(const std::wstring& file, const std::wstring& parameters) {
    return EncodeUtf8(platform::ShellCommandLine(file, parameters));
}

int RunIn(const std::string& line, const std::wstring& directory) {
    const std::string simhost = SimHost::SimhostPath();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string folder = EncodeUtf8(directory);
    if (!folder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    char* argv[] = {const_cast<char*>(simhost.c_str()), const_cast<char*>("exec"), const_cast<char*>(line.c_str()),
                    nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, simhost.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

bool SimhostLauncher::Launch(const std::string& commandLine, EndHandler onEnd) {
    if (failures_ > 0) {
        --failures_;
        return false;
    }
    launched.push_back({scheduler_.Now(), commandLine});
    const platform::CapturedRun run = platform::RunCommandLineBlocking(platform::FromSystemCodePage(commandLine));
    scheduler_.After(0, [onEnd = std::move(onEnd), run] { onEnd(run.exitCode, run.stdoutBytes, run.stderrBytes); });
    return true;
}

int SimhostHiddenRunner::RunHiddenAndWait(const std::wstring&, const std::wstring& file,
                                          const std::wstring& parameters, const std::wstring& directory,
                                          int pauseMs) {
    const WaitScope scope(*this);
    const int exitCode = RunIn(ShellLine(file, parameters), directory);
    if (duringWait) {
        duringWait();
    }
    scheduler_.WaitDispatching(pauseMs);
    return exitCode;
}

bool SimhostHiddenRunner::LaunchHidden(const std::wstring&, const std::wstring& file,
                                       const std::wstring& parameters, const std::wstring& directory) {
    return RunIn(ShellLine(file, parameters), directory) >= 0;
}

}  // namespace skyvane::test
