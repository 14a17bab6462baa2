#include "support/FlowHarness.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cwctype>

#include "core/text/Utf8.h"
#include "platform/CodePage.h"
#include "platform/CommandLauncher.h"
#include "support/SimHost.h"

extern char** environ;

namespace skyvane::test {
namespace {

bool EndsWithNoCase(const std::wstring& text, const std::wstring& suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (std::towlower(text[text.size() - suffix.size() + i]) != std::towlower(suffix[i])) {
            return false;
        }
    }
    return true;
}

// What Windows' shell makes of a request: a script opens in its host, a program runs with its
// parameters.
std::string ShellLine(const std::wstring& file, const std::wstring& parameters) {
    std::wstring line = EndsWithNoCase(file, L".vbs") ? L"wscript \"" + file + L"\"" : file;
    if (!parameters.empty()) {
        line += L" " + parameters;
    }
    return EncodeUtf8(line);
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
