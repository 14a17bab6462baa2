/*
 * Gives each test a temporary folder with a simulated machine and a working directory, and runs
 * the simhost binary against them. SetUp publishes the machine's root through the environment,
 * which Run passes on to the child. Exec, Ctl, MustCtl and StartHotspot all end up in Run, which
 * returns the exit code and the raw output. State carries over between the runs of one test
 * through the files under the root, as each run is a new process.
 */
#include "SimhostFixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "store/Text.h"

extern char** environ;

namespace skyvane::simhost::testing {

void SimhostTest::SetUp() {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/simhost-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    base_ = pattern;
    root_ = base_ + "/machine";
    work_ = base_ + "/work";
    std::filesystem::create_directories(root_);
    std::filesystem::create_directories(work_);
    setenv("SKYVANE_HOST_ROOT", root_.c_str(), 1);
    // Clears a value inherited from the calling shell, so that each test starts from the same
    // setting.
    unsetenv("SKYVANE_SIM_ELEVATED");
}

void SimhostTest::TearDown() {
    std::error_code ec;
    std::filesystem::remove_all(base_, ec);
}

// Uses files instead of pipes for the three standard streams: the child can write any amount while
// the parent just waits, with no pipe that could fill up and block both.
RunResult SimhostTest::Run(const std::vector<std::string>& args, const std::string& input,
                           const std::vector<std::string>& extraEnv) {
    const std::string inPath = base_ + "/stdin";
    const std::string outPath = base_ + "/stdout";
    const std::string errPath = base_ + "/stderr";
    {
        std::ofstream in(inPath, std::ios::binary | std::ios::trunc);
        in << input;
    }
    std::vector<std::string> argvText = {SIMHOST_BINARY};
    argvText.insert(argvText.end(), args.begin(), args.end());
    // These pointers refer to the strings in argvText, which must not change or go away before the
    // spawn. The same holds for envp and envText below.
    std::vector<char*> argv;
    for (auto& text : argvText) {
        argv.push_back(text.data());
    }
    argv.push_back(nullptr);
    std::vector<std::string> envText;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        envText.emplace_back(*entry);
    }
    envText.insert(envText.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& text : envText) {
        envp.push_back(text.data());
    }
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, inPath.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // File actions run in the order they were added, so the redirections are opened before the
    // child changes directory.
    posix_spawn_file_actions_addchdir_np(&actions, work_.c_str());
    pid_t pid = 0;
    RunResult result;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        ADD_FAILURE() << "cannot start " << SIMHOST_BINARY;
        // The exit code is still the default -1 here, the same value that a child ended by a
        // signal gets.
        return result;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    auto slurp = [](const std::string& path) {
        std::ifstream stream(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    };
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    return result;
}

RunResult SimhostTest::Ctl(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"ctl"};
    all.insert(all.end(), args.begin(), args.end());
    return Run(all);
}

void SimhostTest::MustCtl(const std::vector<std::string>& args) {
    const RunResult result = Ctl(args);
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but goes
    // on.
    ASSERT_EQ(result.exitCode, 0) << "ctl " << (args.empty() ? "" : args[0]) << ": " << result.err;
}

void SimhostTest::StartHotspot(const std::string& ssid, const std::string& key) {
    // The settings have to be in place first, because the start command takes no name or key
    // itself.
    const RunResult set =
        Exec("cmd /c netsh wlan set hostednetwork mode=allow ssid=\"" + ssid + "\" key=\"" + key + "\"");
    ASSERT_EQ(set.exitCode, 0) << set.out << set.err;
    const RunResult start = Exec("cmd /c netsh wlan start hostednetwork");
    ASSERT_EQ(start.exitCode, 0) << start.out << start.err;
}

// A missing file gives an empty string, so this alone does not prove that the file exists.
std::string SimhostTest::ReadFile(const std::string& name) const {
    std::ifstream stream(work_ + "/" + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
}

void SimhostTest::WriteFile(const std::string& name, const std::string& bytes) const {
    std::ofstream stream(work_ + "/" + name, std::ios::binary | std::ios::trunc);
    stream << bytes;
}

// Blank lines are kept, but a final line end adds none: "a\r\n\r\nb" and "a\r\n\r\nb\r\n" both
// give "a", "" and "b". At most one carriage return is removed per line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Compares whole lines, so leading and trailing spaces count.
bool HasLine(const std::string& text, const std::string& line) {
    for (const auto& candidate : Lines(text)) {
        if (candidate == line) {
            return true;
        }
    }
    return false;
}

std::string FromUtf16(const std::string& bytes) {
    // The size test comes first, so input shorter than two bytes is never indexed. For FF FE 41 00
    // the mark is skipped and the remaining two bytes become "A".
    std::size_t skip = bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
                               static_cast<unsigned char>(bytes[1]) == 0xFE
                           ? 2
                           : 0;
    return Utf16LeToUtf8(reinterpret_cast<const std::uint8_t*>(bytes.data()) + skip, bytes.size() - skip);
}

}  // namespace skyvane::simhost::testing
