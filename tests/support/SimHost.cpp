/*
 * Runs the simulated host's program as child processes and gives each test a fresh folder for its
 * machine. The constructor publishes that folder through environment variables, which every child
 * started later inherits, so a SimHost must exist before the code under test starts anything. The
 * environment belongs to the whole process: a second SimHost alive at the same time would replace
 * the first one's folder for both. Questions about state and log go through Ctl, and their printed
 * output is then parsed.
 */
#include "support/SimHost.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <sstream>

extern char** environ;

namespace skyvane::test {

// Returns a default RunResult when the pipes or the child cannot be made. argv must not be empty,
// and argv[0] must be a path, since posix_spawn does not search PATH.
RunResult RunProgram(const std::vector<std::string>& argv) {
    RunResult result;
    int out[2];
    int err[2];
    // Close-on-exec keeps these descriptors out of other children, whose copies of a write end
    // would delay end of file. The duplicates made as 1 and 2 do not carry the flag.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write ends, or the reads below would never see end of file.
    close(out[1]);
    close(err[1]);
    if (spawned == 0) {
        // Both pipes are drained together: reading one to its end first could block a child that
        // has filled the other.
        std::array<pollfd, 2> fds{{{out[0], POLLIN, 0}, {err[0], POLLIN, 0}}};
        std::array<std::string*, 2> sinks{&result.out, &result.err};
        int open = 2;
        char buffer[65536];
        while (open > 0) {
            if (poll(fds.data(), 2, -1) < 0) {
                if (errno == EINTR) {
                    continue;  // a window test's own child ended meanwhile
                }
                break;
            }
            for (std::size_t i = 0; i < 2; ++i) {
                // Any event counts, not just POLLIN, because a closed pipe may report only
                // POLLHUP; the read then returns 0.
                if (fds[i].fd >= 0 && fds[i].revents != 0) {
                    const ssize_t got = read(fds[i].fd, buffer, sizeof buffer);
                    if (got > 0) {
                        sinks[i]->append(buffer, static_cast<std::size_t>(got));
                    } else if (got < 0 && errno == EINTR) {
                        continue;
                    } else {
                        // poll skips negative descriptors, so the slot stays and the indexes still
                        // match the sinks.
                        fds[i].fd = -1;
                        --open;
                    }
                }
            }
        }
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child ended by a signal has no exit code and gives -1.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    close(out[0]);
    close(err[0]);
    return result;
}

SimHost::SimHost() {
    std::string pattern = (std::filesystem::temp_directory_path() / "skyvane-host-XXXXXX").string();
    // mkdtemp writes the final name into the buffer, so it needs a modifiable string.
    root_ = mkdtemp(pattern.data());
    setenv("SKYVANE_HOST_ROOT", root_.c_str(), 1);
    // The user's settings live beside the simulated machine, fresh for each test.
    setenv("XDG_CONFIG_HOME", (root_ + "/config").c_str(), 1);
    // Clears what an earlier test may have set; a test that wants its own values sets them after
    // construction.
    unsetenv("AppData");
    unsetenv("ProgramData");
    unsetenv("SKYVANE_SIM_ELEVATED");
}

SimHost::~SimHost() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string SimHost::SimhostPath() {
    return SKYVANE_SIMHOST_PATH;
}

RunResult SimHost::Ctl(const std::vector<std::string>& args) const {
    std::vector<std::string> argv{SimhostPath(), "ctl"};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgram(argv);
}

RunResult SimHost::Exec(const std::string& commandLine) const {
    // The command line travels as one argument, its quotes untouched.
    return RunProgram({SimhostPath(), "exec", commandLine});
}

std::vector<std::string> SimHost::LoggedCommands() const {
    std::vector<std::string> lines;
    std::istringstream log(Ctl({"log"}).out);
    std::string line;
    while (std::getline(log, line)) {
        // "<exit code>\t<command line>"
        const std::size_t tab = line.find('\t');
        // Cuts at the first tab only, so "0\tarp -a" gives "arp -a" and later tabs survive.
        lines.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
    }
    return lines;
}

std::string SimHost::State() const {
    return Ctl({"state"}).out;
}

nlohmann::json SimHost::StateJson() const {
    // Throws if the output is not JSON, for instance when the program could not be started.
    return nlohmann::json::parse(State());
}

}  // namespace skyvane::test
