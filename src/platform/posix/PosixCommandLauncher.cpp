#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

#include "core/engine/OutputBound.h"
#include "core/text/Utf8.h"
#include "platform/CommandLauncher.h"
#include "platform/Paths.h"
#include "platform/posix/PosixSimhost.h"

extern char** environ;

namespace skyvane::platform {

std::string SimhostPath() {
    if (const char* path = std::getenv("SKYVANE_SIMHOST"); path != nullptr && *path != '\0') {
        return path;
    }
    std::string folder = ExecutablePath();
    folder.erase(folder.find_last_of('/') + 1);
    return folder + "simhost";
}

long StartCommandLine(const std::wstring& commandLine, wxProcess* process) {
    // A child that takes requests on its input may die with one on its way: writing to it must
    // then fail, not end the program (as on Windows, where such a write just fails).
    static const bool pipesIgnored = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
    (void)pipesIgnored;
    const std::string simhost = SimhostPath();
    const std::string line = EncodeUtf8(commandLine);
    const char* argv[] = {simhost.c_str(), "exec", line.c_str(), nullptr};
    // A start that fails (no process slot, no memory) is the caller's failed command; the
    // toolkit would otherwise put up a modal error box for it.
    const wxLogNull quiet;
    // A group of its own: a time limit ends the child with everything it started.
    return wxExecute(argv, wxEXEC_ASYNC | wxEXEC_HIDE_CONSOLE | wxEXEC_MAKE_GROUP_LEADER, process);
}

void EndCommandTree(long pid) {
    if (pid > 0) {
        kill(-static_cast<pid_t>(pid), SIGKILL);
    }
}

// A process group outlives this program anyway and needs nothing released.
void LetCommandTreeOutliveUs(long /*pid*/) {}
void ReleaseCommandTree(long /*pid*/) {}

CapturedRun RunCommandLineBlocking(const std::wstring& commandLine) {
    CapturedRun run;
    const std::string simhost = SimhostPath();
    const std::string line = EncodeUtf8(commandLine);
    std::array<int, 2> out{};
    std::array<int, 2> err{};
    if (pipe2(out.data(), O_CLOEXEC) != 0) {
        return run;
    }
    if (pipe2(err.data(), O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    char* argv[] = {const_cast<char*>(simhost.c_str()), const_cast<char*>("exec"),
                    const_cast<char*>(line.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, simhost.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    if (spawned != 0) {
        close(out[0]);
        close(err[0]);
        return run;
    }
    // Both pipes are drained as the child writes, so it never blocks on a full pipe.
    std::array<pollfd, 2> fds{{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
    BoundedOutput outBytes;
    BoundedOutput errBytes;
    std::array<BoundedOutput*, 2> sinks{&outBytes, &errBytes};
    int open = 2;
    std::array<char, 65536> buffer{};
    while (open > 0) {
        if (poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            const ssize_t got = read(fds[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                sinks[i]->Append(buffer.data(), static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    for (auto& fd : fds) {
        if (fd.fd >= 0) {
            close(fd.fd);
        }
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (outBytes.Overflowed() || errBytes.Overflowed()) {
        run.exitCode = -1;
        run.stderrBytes = std::string(kOutputTooLarge) + "\n";
    } else {
        run.stdoutBytes = std::move(outBytes.Bytes());
        run.stderrBytes = std::move(errBytes.Bytes());
    }
    return run;
}

}  // namespace skyvane::platform
