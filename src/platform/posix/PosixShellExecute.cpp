#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/log.h>
#include <wx/process.h>
#include <wx/utils.h>

#include "core/text/Utf8.h"
#include "platform/ShellExecute.h"
#include "platform/posix/PosixSimhost.h"

extern char** environ;

namespace skyvane::platform {
namespace {

bool EndsWithNoCase(const std::wstring& text, const std::wstring& suffix) {
    if (text.size() < suffix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (towlower(text[text.size() - suffix.size() + i]) != towlower(suffix[i])) {
            return false;
        }
    }
    return true;
}

std::wstring WindowsCommandLine(const ShellRequest& request) {
    return ShellCommandLine(request.file, request.parameters);
}

long Start(const ShellRequest& request, wxProcess* process) {
    const std::string simhost = SimhostPath();
    const std::string line = EncodeUtf8(WindowsCommandLine(request));
    const char* argv[] = {simhost.c_str(), "exec", line.c_str(), nullptr};
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    env.cwd = request.directory;
    const wxLogNull quiet;  // a failed start is reported by the result, never by a modal box
    return wxExecute(argv, wxEXEC_ASYNC | wxEXEC_HIDE_CONSOLE, process, &env);
}

// The child a wait is waiting for, and the wait around it (GUI thread only). A child reaped by
// FinishWaitedProgram leaves its status here for the wait, which can no longer collect it.
struct WaitedChild {
    pid_t pid = 0;
    bool reaped = false;
    int status = 0;
    bool ended = false;  // ended by us: its result is not to be believed
    WaitedChild* outer = nullptr;
};
WaitedChild* gInnermostChild = nullptr;

// Reaps the child if it has ended: 1 ended (status set), 0 running, -1 error.
int Reap(WaitedChild& child) {
    if (child.reaped) {
        return 1;
    }
    const pid_t ended = waitpid(child.pid, &child.status, WNOHANG);
    if (ended == 0) {
        return 0;
    }
    child.reaped = ended == child.pid;
    return child.reaped ? 1 : -1;
}

}  // namespace

// What Windows' shell makes of the request: programs run with their parameters, a script is
// opened by its host the way the .vbs association does ("WScript.exe" "%1" %*), and a batch file
// by cmd /c as process creation runs one (without /d: the user's AutoRun runs first).
std::wstring ShellCommandLine(const std::wstring& file, const std::wstring& parameters) {
    std::wstring line;
    if (EndsWithNoCase(file, L".bat") || EndsWithNoCase(file, L".cmd")) {
        const std::wstring batch = L"\"" + file + L"\"" + (parameters.empty() ? L"" : L" " + parameters);
        return L"cmd /c \"" + batch + L"\"";
    }
    if (EndsWithNoCase(file, L".vbs")) {
        line = L"wscript \"" + file + L"\"";
    } else if (file.find(L' ') != std::wstring::npos) {
        line = L"\"" + file + L"\"";
    } else {
        line = file;
    }
    if (!parameters.empty()) {
        line += L" " + parameters;
    }
    return line;
}

int ShellExecuteAndWait(const ShellRequest& request) {
    const std::string simhost = SimhostPath();
    const std::string line = EncodeUtf8(WindowsCommandLine(request));
    const std::string directory = EncodeUtf8(request.directory);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!directory.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    }
    // A hidden console's output is seen by nobody.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(simhost.c_str()), const_cast<char*>("exec"),
                    const_cast<char*>(line.c_str()), nullptr};
    // A process group of its own, so that a time limit ends what the program started too.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, simhost.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    // Keep the window alive while the child runs: timer ticks, process ends and clicks are all
    // handled here, as MsgWaitForMultipleObjects + DispatchMessage does on Windows. The child is
    // watched directly rather than through the toolkit's end-of-process event, which is not
    // delivered while this wait itself runs inside such an event. Before the main loop runs
    // (during start-up) a loop of our own does the dispatching.
    std::unique_ptr<wxGUIEventLoop> ownLoop;
    std::unique_ptr<wxEventLoopActivator> activator;
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop == nullptr) {
        ownLoop = std::make_unique<wxGUIEventLoop>();
        activator = std::make_unique<wxEventLoopActivator>(ownLoop.get());
        loop = ownLoop.get();
    }
    WaitedChild child;
    child.pid = pid;
    child.outer = gInnermostChild;
    gInnermostChild = &child;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(request.timeLimitMs);
    int reaped = 0;
    while ((reaped = Reap(child)) == 0) {
        if (request.timeLimitMs > 0 && std::chrono::steady_clock::now() >= deadline) {
            // A hung script (a sharing service that never answers) must not hold the window.
            kill(-pid, SIGKILL);
            child.ended = true;
        }
        loop->DispatchTimeout(10);
        if (wxTheApp != nullptr) {
            wxTheApp->ProcessPendingEvents();
        }
    }
    gInnermostChild = child.outer;
    if (child.ended) {
        return -1;
    }
    if (reaped < 0 || !WIFEXITED(child.status)) {
        return -1;
    }
    return WEXITSTATUS(child.status);
}

bool FinishWaitedProgram(int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (WaitedChild* child = gInnermostChild; child != nullptr; child = child->outer) {
        int reaped = 0;
        while ((reaped = Reap(*child)) == 0) {
            if (std::chrono::steady_clock::now() >= deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (reaped < 0) {
            return false;
        }
    }
    return true;
}

void EndWaitedPrograms() {
    for (WaitedChild* child = gInnermostChild; child != nullptr; child = child->outer) {
        if (!child->reaped) {
            kill(-child->pid, SIGKILL);
            child->ended = true;
        }
    }
    // Seen through here: the caller goes on as if they were over.
    FinishWaitedProgram(2000);
}

bool ShellExecuteNoWait(const ShellRequest& request) {
    return Start(request, nullptr) != 0;
}

}  // namespace skyvane::platform
