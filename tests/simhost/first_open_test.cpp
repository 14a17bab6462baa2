// A fresh simulated machine opened by several `simhost` processes at the same moment, as the
// program and a tool do on a first start: every one of them gets its answer, and the machine is
// seeded once.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "SimhostFixture.h"
#include "store/HostStore.h"

extern char** environ;

namespace skyvane::simhost::testing {
namespace {

struct Started {
    pid_t pid = -1;
    std::string outPath;
    std::string errPath;
};

std::string Slurp(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

// Starts one simhost per command; each child waits on `gate` until every one of them is there,
// so their first opens of the machine come as close together as the kernel can make them.
std::vector<RunResult> RunAtOnce(const std::vector<std::vector<std::string>>& commands,
                                 const std::string& folder) {
    int gate[2];
    if (pipe(gate) != 0) {
        ADD_FAILURE() << "no pipe";
        return {};
    }
    std::vector<Started> started;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        std::vector<std::string> argvText = {SIMHOST_BINARY};
        argvText.insert(argvText.end(), commands[i].begin(), commands[i].end());
        std::vector<char*> argv;
        for (auto& text : argvText) {
            argv.push_back(text.data());
        }
        argv.push_back(nullptr);
        Started child;
        child.outPath = folder + "/out-" + std::to_string(i);
        child.errPath = folder + "/err-" + std::to_string(i);
        const int out = open(child.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int err = open(child.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const int in = open("/dev/null", O_RDONLY | O_CLOEXEC);
        child.pid = fork();
        if (child.pid == 0) {
            close(gate[1]);
            char byte = 0;
            while (read(gate[0], &byte, 1) < 0) {
            }
            dup2(in, 0);
            dup2(out, 1);
            dup2(err, 2);
            execve(argv[0], argv.data(), environ);
            _exit(127);
        }
        close(in);
        close(out);
        close(err);
        if (child.pid < 0) {
            ADD_FAILURE() << "fork failed";
            break;
        }
        started.push_back(child);
    }
    close(gate[0]);
    close(gate[1]);  // every child reads the end of the pipe at once
    std::vector<RunResult> results;
    for (const auto& child : started) {
        int status = 0;
        waitpid(child.pid, &status, 0);
        RunResult result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = Slurp(child.outPath);
        result.err = Slurp(child.errPath);
        results.push_back(result);
    }
    return results;
}

TEST_F(SimhostTest, ProcessesOpeningOneFreshMachineTogetherAllGetTheirAnswers) {
    const std::vector<std::vector<std::string>> commands = {
        {"ctl", "state"},
        {"exec", "cmd /d /c netsh wlan show drivers"},
    };
    const auto results = RunAtOnce(commands, Work());
    ASSERT_EQ(results.size(), commands.size());
    for (std::size_t i = 0; i < results.size(); ++i) {
        EXPECT_EQ(results[i].exitCode, 0)
            << commands[i][0] << " " << commands[i][1] << ": " << results[i].err;
        EXPECT_EQ(results[i].err, "") << commands[i][1];
    }
    EXPECT_NE(results[0].out.find("\"hostednetwork\""), std::string::npos) << results[0].out;
    EXPECT_TRUE(HasLine(results[1].out, "    Hosted network supported  : Yes")) << results[1].out;

    auto store = HostStore::Open(Root());
    EXPECT_EQ(store->Adapters().size(), 4u);
    EXPECT_EQ(store->Log().size(), 1u);
}

}  // namespace
}  // namespace skyvane::simhost::testing
