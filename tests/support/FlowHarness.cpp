/*
 * Runs command lines and helper requests as real child processes of the simulated host, while
 * their results are handed on through a manually driven scheduler. Launch and Request block until
 * the child has finished or answered, then queue the callback with zero delay, so the caller gets
 * it on a later step of the virtual clock. The hidden runner returns its result directly. The
 * serve helper keeps one child and two pipe ends between requests: EnsureRunning starts it when
 * needed, and Reap clears all three after a failure so that the next request starts afresh.
 */
#include "support/FlowHarness.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Returns the child's exit code, or -1 both when it could not be spawned and when a signal ended
// it.
int RunIn(const std::string& line, const std::wstring& directory) {
    const std::string simhost = SimHost::SimhostPath();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string folder = EncodeUtf8(directory);
    // With an empty folder the child simply inherits the test's working directory.
    if (!folder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    }
    char* argv[] = {const_cast<char*>(simhost.c_str()), const_cast<char*>("exec"),
                    const_cast<char*>(line.c_str()), nullptr};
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
    // A launch made to fail is not recorded and its onEnd never runs. After FailNext(2), two calls
    // return false and the third runs normally.
    if (failures_ > 0) {
        --failures_;
        return false;
    }
    launched.push_back({scheduler_.Now(), commandLine});
    const platform::CapturedRun run =
        platform::RunCommandLineBlocking(platform::FromSystemCodePage(commandLine));
    scheduler_.After(
        0, [onEnd = std::move(onEnd), run] { onEnd(run.exitCode, run.stdoutBytes, run.stderrBytes); });
    return true;
}

int SimhostHiddenRunner::RunHiddenAndWait(const std::wstring&, const std::wstring& file,
                                          const std::wstring& parameters, const std::wstring& directory,
                                          int pauseMs) {
    // Lives until the return, so the events in duringWait and the virtual pause both happen inside
    // the wait.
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
    // Waits for the program too, and any exit code counts as launched; only -1 gives false.
    return RunIn(ShellLine(file, parameters), directory) >= 0;
}

SimhostServeHelper::~SimhostServeHelper() {
    Close();
}

bool SimhostServeHelper::EnsureRunning() {
    if (pid_ > 0) {
        return true;
    }
    signal(SIGPIPE, SIG_IGN);  // a child that died mid-request makes the write fail, not the test
    int in[2];
    int out[2];
    // Close-on-exec keeps the test's own pipe ends out of the children. A child holding a copy of
    // its input's write end would never see that input end. The copies made by dup2 on 0 and 1 do
    // not carry the flag.
    if (pipe2(in, O_CLOEXEC) != 0) {
        return false;
    }
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return false;
    }
    const std::string simhost = SimHost::SimhostPath();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    char* argv[] = {const_cast<char*>(simhost.c_str()), const_cast<char*>("exec"),
                    const_cast<char*>(serveCommandLine.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, simhost.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies now. If out[1] stayed open here, reading after the child's
    // death would block instead of reporting the end.
    close(in[0]);
    close(out[1]);
    if (spawned != 0) {
        close(in[1]);
        close(out[0]);
        return false;
    }
    pid_ = pid;
    input_ = in[1];
    output_ = out[0];
    pending_.clear();
    ++starts;
    return true;
}

void SimhostServeHelper::Request(const std::string& line, Answer onAnswer) {
    requests.push_back(line);
    std::string block;
    bool answered = false;
    if (EnsureRunning()) {
        const std::string withEnd = line + "\n";
        // The child is killed before the line is written, so the request takes the unanswered
        // path: onAnswer gets false and an empty block.
        if (dieOnNextRequest) {
            dieOnNextRequest = false;
            Kill();
        } else if (write(input_, withEnd.data(), withEnd.size()) == static_cast<ssize_t>(withEnd.size())) {
            // Read up to the end of the answer's RESULT line.
            for (;;) {
                // Searched again after every read, because an answer may arrive in pieces, such as
                // "RESULT=O" and then "K\r\n". Bytes after the line end stay in pending_ for the
                // next request.
                const std::size_t result = pending_.find("RESULT=");
                const std::size_t end = result == std::string::npos ? result : pending_.find('\n', result);
                if (end != std::string::npos) {
                    block = pending_.substr(0, end + 1);
                    pending_.erase(0, end + 1);
                    answered = true;
                    break;
                }
                char buffer[4096];
                const ssize_t got = read(output_, buffer, sizeof buffer);
                if (got <= 0) {
                    break;
                }
                pending_.append(buffer, static_cast<std::size_t>(got));
            }
        }
        if (!answered) {
            Reap();
        }
    }
    scheduler_.After(0, [onAnswer = std::move(onAnswer), answered, block] { onAnswer(answered, block); });
}

void SimhostServeHelper::Kill() {
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
    }
    Reap();
}

// The input is closed before the wait, because a child still waiting for requests would otherwise
// never exit and waitpid would block. Resetting each field to -1 makes a second call do nothing,
// as happens when Kill is followed by the unanswered path.
void SimhostServeHelper::Reap() {
    if (input_ >= 0) {
        close(input_);
        input_ = -1;
    }
    if (output_ >= 0) {
        close(output_);
        output_ = -1;
    }
    if (pid_ > 0) {
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
    }
}

void SimhostServeHelper::Close() {
    // The end of its input ends it.
    Reap();
}

}  // namespace skyvane::test
