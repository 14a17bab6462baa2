// Version, elevation, the "runas" relaunch and the execution state, answered by the simulated
// machine. An accepted elevation prompt is modelled by SKYVANE_SIM_ELEVATED=1 in the new
// process's environment, which its children inherit as they would an elevated token.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/HostSystem.h"
#include "platform/posix/PosixHostStore.h"

extern char** environ;

namespace skyvane::platform {

bool RestrictLibrarySearch() {
    return true;  // the dynamic loader's search is the system's own; nothing comes from our folder
}

simhost::HostStore& SimulatedHostStore() {
    static std::unique_ptr<simhost::HostStore> store;
    static std::string openRoot;
    const std::string root = simhost::HostRoot();
    if (!store || root != openRoot) {
        store.reset();
        store = simhost::HostStore::Open(root);
        openRoot = root;
    }
    return *store;
}

OsVersion QueryOsVersion() {
    OsVersion version;
    try {
        const std::string text = SimulatedHostStore().OsVersion();
        std::sscanf(text.c_str(), "%u.%u.%u", &version.major, &version.minor, &version.build);
    } catch (const std::exception&) {
        // GetVersionExW does not fail in practice; an unreadable machine reads as version 0.
    }
    return version;
}

bool IsProcessElevated() {
    const char* inherited = std::getenv("SKYVANE_SIM_ELEVATED");
    if (inherited && std::strcmp(inherited, "1") == 0) {
        return true;
    }
    try {
        return SimulatedHostStore().Elevated();
    } catch (const std::exception&) {
        return false;
    }
}

bool RelaunchElevated(const std::string& executablePath) {
    try {
        if (SimulatedHostStore().ElevationPrompt() == "refuse") {
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }

    // Everything the children need is built before fork: after it only async-signal-safe calls.
    std::vector<std::string> envText;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "SKYVANE_SIM_ELEVATED=", 21) != 0) {
            envText.emplace_back(*entry);
        }
    }
    envText.emplace_back("SKYVANE_SIM_ELEVATED=1");
    std::vector<char*> envp;
    for (auto& text : envText) {
        envp.push_back(text.data());
    }
    envp.push_back(nullptr);
    std::string path = executablePath;
    char* argv[] = {path.data(), nullptr};

    // The grandchild reports a failed exec through this pipe; a successful exec closes it.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(report[0]);
        close(report[1]);
        return false;
    }
    if (child == 0) {
        // Double fork: the relaunched copy is nobody's child to wait for, like a shell launch.
        setsid();
        if (fork() == 0) {
            const int null = open("/dev/null", O_RDWR);
            if (null >= 0) {
                dup2(null, STDIN_FILENO);
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            execve(path.c_str(), argv, envp.data());
            const int error = errno;
            ssize_t ignored = write(report[1], &error, sizeof error);
            (void)ignored;
            _exit(127);
        }
        _exit(0);
    }
    close(report[1]);
    int status = 0;
    waitpid(child, &status, 0);
    int error = 0;
    ssize_t got = 0;
    do {
        got = read(report[0], &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    return got == 0;
}

std::uint32_t SetExecutionState(std::uint32_t flags) {
    try {
        simhost::HostStore& store = SimulatedHostStore();
        std::uint32_t previous = 0;
        store.Transaction([&] {
            previous = store.ExecutionState();
            // Without ES_CONTINUOUS the call only resets the idle timers; the state stays.
            if ((flags & kEsContinuous) != 0) {
                store.SetExecutionState(flags);
            }
        });
        return previous;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace skyvane::platform
