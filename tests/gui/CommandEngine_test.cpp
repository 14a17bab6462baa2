// The command engine against the simulated host: real child processes, real pipes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <wx/log.h>
#include <wx/timer.h>

#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include "core/engine/OutputBound.h"
#include "core/hotspot/HotspotCommands.h"
#include "engine/CapturedCommand.h"
#include "engine/ChildProcessLauncher.h"
#include "engine/HiddenRunner.h"
#include "engine/QueueRunner.h"
#include "engine/Scripts.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;
using test::PumpUntil;
using test::SimHost;

// Runs command lines as child processes against a simulated host and checks what is reported back.
// The queue tests enqueue entries, call StartNext and pump events until RecordingHooks holds the
// awaited results, then compare ids, text and exit codes, some also with the host's log or state.
// The remaining tests call the captured command, the hidden runner and the scripts directly, with
// no queue. The fixture is built anew for each test, so recorded steps, logged commands and
// planted failures don't carry over.
struct Result {
    // Field order matters: DispatchResult fills this struct by position, in the order of its own
    // arguments.
    std::string id;
    std::string out;
    std::string err;
    int exitCode;
};

// Stands in for the real hooks. Both callbacks record first and then call next() at once, so the
// queue is never held up and the vectors keep the order of the calls.
class RecordingHooks : public QueueHooks {
public:
    void AfterCommand(AfterStep step, Done next) override {
        steps.push_back(step);
        next();
    }
    void DispatchResult(const std::string& id, const std::string& out, const std::string& err, int exitCode,
                        Done next) override {
        results.push_back({id, out, err, exitCode});
        next();
    }
    void QueueDrained() override { ++drained; }

    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const Result& r : results) {
            ids.push_back(r.id);
        }
        return ids;
    }

    std::vector<AfterStep> steps;
    std::vector<Result> results;
    int drained = 0;
};

// The quotes around both values keep a name with a space in one argument and stop cmd from reading
// & or | in a key as operators.
std::vector<QueueEntry> CreateAndStart(const std::string& ssid, const std::string& key) {
    return CreateAndStartGroups("cmd /d /c netsh wlan set hostednetwork mode=allow ssid=\"" + ssid +
                                "\" key=\"" + key + "\"");
}

class CommandEngine : public testing::Test {
protected:
    // Members are built top to bottom and destroyed in reverse: the scheduler must precede the
    // launcher that is constructed from it, and the host outlives both.
    SimHost host;
    RecordingHooks hooks;
    test::QuickScheduler scheduler;
    ChildProcessLauncher launcher{scheduler};
};

TEST_F(CommandEngine, CreateAndStartRunsInOrderAndReportsEachGroup) {
    QueueRunner queue(QueueRunner::Kind::Hotspot, launcher, scheduler, hooks);
    ASSERT_TRUE(queue.Enqueue(CreateAndStart("Cafe Net", "a&b|c(d)")));
    queue.StartNext();
    ASSERT_TRUE(PumpUntil([&] { return hooks.results.size() == 3; }, 30s));

    EXPECT_EQ(hooks.Ids(), (std::vector<std::string>{op::kCreateAndStart, op::kStatus, op::kSecurity}));
    EXPECT_EQ(hooks.steps, (std::vector<AfterStep>{AfterStep::None, AfterStep::ApplySharing,
                                                   AfterStep::PauseStopBetweenStarts, AfterStep::None,
                                                   AfterStep::None, AfterStep::None}));
    EXPECT_NE(hooks.results[1].out.find("Started"), std::string::npos);
    EXPECT_NE(hooks.results[2].out.find("User security key      : a&b|c(d)"), std::string::npos)
        << hooks.results[2].out;
    EXPECT_EQ(hooks.results[1].out.find('\r'), std::string::npos);
    EXPECT_EQ(hooks.results[1].out.find("\n\n"), std::string::npos);
    EXPECT_TRUE(queue.IsIdle());
    EXPECT_EQ(queue.LastIndex(), -1);
    EXPECT_EQ(launcher.Running(), 0u);

    const nlohmann::json network = host.StateJson()["hostednetwork"];
    EXPECT_EQ(network["ssid"], "Cafe Net");
    EXPECT_EQ(network["key"], "a&b|c(d)");
    EXPECT_EQ(network["started"], true);
}

TEST_F(CommandEngine, FailedCreateIsReportedAndLaterGroupsStillRun) {
    host.Ctl({"fail", "set hostednetwork", "--stdout", "The hosted network couldn't be set.", "--exit", "1"});
    QueueRunner queue(QueueRunner::Kind::Hotspot, launcher, scheduler, hooks);
    ASSERT_TRUE(queue.Enqueue(CreateAndStart("Net", "12345678")));
    queue.StartNext();
    ASSERT_TRUE(PumpUntil([&] { return hooks.results.size() == 3; }, 30s));
    // A failed group reports the id of the command that failed, kCreate, where a successful one
    // reports kCreateAndStart.
    EXPECT_EQ(hooks.Ids(), (std::vector<std::string>{op::kCreate, op::kStatus, op::kSecurity}));
    EXPECT_EQ(hooks.results[0].exitCode, 1);
    EXPECT_EQ(hooks.results[0].out, "The hosted network couldn't be set.\n");
    const std::vector<std::string> log = host.LoggedCommands();
    // Three commands instead of the full run: after the failed "set", the next one logged is
    // already the status query, so the rest of the first group was skipped.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[1], "cmd /d /c netsh wlan show hostednetwork");
}

TEST_F(CommandEngine, AWarningOnStandardErrorFailsTheCommand) {
    host.Ctl({"fail", "show hostednetwork", "--stdout", "Status : Started", "--stderr", "warning: low signal",
              "--exit", "0", "--times", "1"});
    QueueRunner queue(QueueRunner::Kind::Clients, launcher, scheduler, hooks);
    // Each group is a command with its id, then a marker entry whose text is the id to report and
    // whose own id is kGroupMarkerId. Four entries here make two groups and so two results.
    ASSERT_TRUE(queue.Enqueue({{"cmd /d /c netsh wlan show hostednetwork", op::kStatus},
                               {op::kStatus, kGroupMarkerId},
                               {"cmd /d /c arp -a | findstr /C:\"192.168.137\"", op::kLoadClients},
                               {op::kLoadClients, kGroupMarkerId}}));
    queue.StartNext();
    ASSERT_TRUE(PumpUntil([&] { return hooks.drained == 1; }, 30s));
    ASSERT_EQ(hooks.results.size(), 2u);
    EXPECT_EQ(hooks.results[0].id, op::kStatus);
    EXPECT_EQ(hooks.results[0].exitCode, 0);
    EXPECT_EQ(hooks.results[0].err, "warning: low signal\n");
    // findstr matching nothing ends with 1 and no text: a failure of its own id.
    EXPECT_EQ(hooks.results[1].id, op::kLoadClients);
    EXPECT_EQ(hooks.results[1].exitCode, 1);
    EXPECT_TRUE(hooks.steps.empty()) << "the clients queue has no after-steps";
}

TEST_F(CommandEngine, StartNextWhileTheHeadRunsStartsNothingMore) {
    QueueRunner queue(QueueRunner::Kind::Hotspot, launcher, scheduler, hooks);
    ASSERT_TRUE(
        queue.Enqueue({{"cmd /d /c netsh wlan show drivers", op::kDrivers}, {op::kDrivers, kGroupMarkerId}}));
    queue.StartNext();
    queue.StartNext();
    queue.StartNext();
    // Read before any events are pumped, while the first child still counts as running, so a
    // second launch would show as 2.
    EXPECT_EQ(launcher.Running(), 1u);
    ASSERT_TRUE(PumpUntil([&] { return hooks.results.size() == 1; }, 30s));
    // Gives a wrongly started second command time to reach the host's log before the log is
    // compared.
    test::PumpFor(300ms);
    EXPECT_EQ(host.LoggedCommands(), std::vector<std::string>{"cmd /d /c netsh wlan show drivers"});
}

// A file of `bytes` bytes in lines of 100 (the last one shorter), for cmd's `type` to print as
// they are.
std::string WriteBigFile(const SimHost& host, std::size_t bytes) {
    const std::string path = host.Root() + "/big-" + std::to_string(bytes) + ".txt";
    std::ofstream file(path, std::ios::binary);
    const std::string line = std::string(99, 'x') + "\n";
    for (std::size_t left = bytes; left > 0;) {
        const std::size_t part = std::min(left, line.size());
        file << line.substr(0, part);
        left -= part;
    }
    return path;
}

// Far more than the 64 KiB a pipe holds arrives whole, up to the bound on a command's output; one
// byte more is a failed command that says why, and none of what it printed reaches a parser.
TEST_F(CommandEngine, OutputLargerThanAPipeDoesNotHangAndTheBoundFailsTheCommand) {
    struct Row {
        std::size_t bytes;
        bool whole;
    };
    for (const Row row : {Row{1000000, true}, Row{kCommandOutputLimit / 100 * 100, true},
                          Row{kCommandOutputLimit + 1, false}, Row{8 * kCommandOutputLimit, false}}) {
        RecordingHooks rowHooks;
        QueueRunner queue(QueueRunner::Kind::Hotspot, launcher, scheduler, rowHooks);
        const std::string line = "cmd /d /c type \"" + WriteBigFile(host, row.bytes) + "\"";
        ASSERT_TRUE(queue.Enqueue({{line, op::kDrivers}, {op::kDrivers, kGroupMarkerId}}));
        queue.StartNext();
        ASSERT_TRUE(PumpUntil([&] { return rowHooks.results.size() == 1; }, 30s)) << row.bytes;
        const Result& result = rowHooks.results[0];
        if (row.whole) {
            EXPECT_EQ(result.out.size(), row.bytes);
            EXPECT_EQ(result.err, "");
            EXPECT_EQ(result.exitCode, 0);
        } else {
            EXPECT_EQ(result.out, "") << row.bytes;
            EXPECT_EQ(result.err, std::string(kOutputTooLarge) + "\n") << row.bytes;
            EXPECT_NE(result.exitCode, 0) << row.bytes;
        }
        // The blocking runner keeps the same bound: an overlong output is the failure marker.
        const std::wstring captured = RunCommandCaptured(line);
        EXPECT_EQ(captured == L"ERR0R", !row.whole) << row.bytes;
    }
}

// What the toolkit logs as an error or warning while the test runs (its log window would hold the
// program up with a modal box).
class RecordingLog : public wxLog {
public:
    RecordingLog() : previous_(wxLog::SetActiveTarget(this)) {}
    ~RecordingLog() override { wxLog::SetActiveTarget(previous_); }
    RecordingLog(const RecordingLog&) = delete;
    RecordingLog& operator=(const RecordingLog&) = delete;

    std::vector<wxString> errors;

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override {
        if (level <= wxLOG_Warning) {
            errors.push_back(message);
        }
    }

private:
    wxLog* previous_;
};

// A signal that comes while the pipes are polled (another child's end is one) interrupts the poll.
// That only means nothing was read yet: the output still arrives whole, and no error reaches the
// user (the toolkit's log window would show "Impossible to get child process input").
TEST_F(CommandEngine, ASignalDuringAPollOfThePipesIsNoError) {
    struct sigaction quiet {};
    quiet.sa_handler = [](int) {};
    struct sigaction previous {};
    ASSERT_EQ(sigaction(SIGUSR1, &quiet, &previous), 0);
    const RecordingLog log;
    std::atomic<bool> stop{false};
    const pthread_t gui = pthread_self();
    std::thread signals([&] {
        while (!stop) {
            pthread_kill(gui, SIGUSR1);
            std::this_thread::yield();
        }
    });
    QueueRunner queue(QueueRunner::Kind::Hotspot, launcher, scheduler, hooks);
    // Two echoes a second apart: a second of polls.
    ASSERT_TRUE(
        queue.Enqueue({{"cmd /d /c ping -n 2 127.0.0.1", op::kDrivers}, {op::kDrivers, kGroupMarkerId}}));
    queue.StartNext();
    const bool ended = PumpUntil([&] { return hooks.results.size() == 1; }, 30s);
    stop = true;
    signals.join();
    sigaction(SIGUSR1, &previous, nullptr);
    ASSERT_TRUE(ended);
    EXPECT_NE(hooks.results[0].out.find("Ping statistics for 127.0.0.1"), std::string::npos)
        << hooks.results[0].out;
    EXPECT_TRUE(log.errors.empty()) << log.errors.front();
}

TEST_F(CommandEngine, CapturedCommandReturnsOutputOrTheFailureMarker) {
    const std::wstring drivers = RunCommandCaptured("cmd /d /c netsh wlan show drivers");
    EXPECT_NE(drivers.find(L"Hosted network supported  : Yes\n"), std::wstring::npos);
    EXPECT_EQ(drivers.find(L'\r'), std::wstring::npos);

    host.Ctl({"fail", "ping", "--stdout", "Reply", "--stderr", "oops", "--exit", "0"});
    // Text on standard error is enough to fail the command despite exit code 0, and "Reply" is
    // dropped. The marker is spelled with a zero, so callers must compare against exactly that.
    EXPECT_EQ(RunCommandCaptured("cmd /d /c ping -a -n 1 -i 1 -w 1 192.168.137.20"), L"ERR0R");
}

TEST_F(CommandEngine, EventsAreHandledWhileAHiddenProgramRuns) {
    test::QuickScheduler pauses;
    ShellHiddenRunner runner(pauses);
    int ticks = 0;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
    timer.Start(20);
    // The console's sleep: two echoes a second apart.
    runner.RunHiddenAndWait(L"open", L"cmd", L"/d /c ping -n 2 127.0.0.1", L"", 250);
    timer.Stop();
    // A 20 ms timer could tick about 50 times in that second; 5 leaves room for a slow machine,
    // while a wait that blocked events would give 0.
    EXPECT_GE(ticks, 5);
    // The last argument goes to the scheduler as a pause, recorded here once.
    EXPECT_EQ(pauses.pauses, std::vector<int>{250});
}

// What an end handled inside such a wait relies on: the waited-for program can be seen to its end
// from there, without returning to the wait, and the wait still gets its exit code.
TEST_F(CommandEngine, AnEventInsideAWaitCanSeeTheProgramThrough) {
    test::QuickScheduler pauses;
    ShellHiddenRunner runner(pauses);
    EXPECT_TRUE(runner.FinishWaitedProgram(0)) << "nothing is waited for";
    bool shortWait = true;
    bool longWait = false;
    std::chrono::steady_clock::duration seenThroughAfter{};
    bool asked = false;
    wxTimer timer;
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (asked) {
            return;
        }
        asked = true;
        const auto from = std::chrono::steady_clock::now();
        shortWait = runner.FinishWaitedProgram(50);
        longWait = runner.FinishWaitedProgram(10000);
        seenThroughAfter = std::chrono::steady_clock::now() - from;
    });
    timer.Start(20);
    // Two echoes a second apart, then a service that does not exist: exit code 2.
    const auto start = std::chrono::steady_clock::now();
    const int exitCode = runner.RunHiddenAndWait(
        L"open", L"cmd", L"/d /c ping -n 2 127.0.0.1 & net start nosuchservice", L"", 0);
    timer.Stop();
    ASSERT_TRUE(asked);
    EXPECT_FALSE(shortWait) << "the program was still running";
    EXPECT_TRUE(longWait);
    EXPECT_GE(seenThroughAfter, 500ms) << "returned before the program ended";
    EXPECT_EQ(exitCode, 2) << "the wait lost the program's exit code";
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

// An end may come inside a wait that began inside another (a click during the sharing script):
// the outer wait's program is seen through too.
TEST_F(CommandEngine, AnEventInsideNestedWaitsSeesEveryProgramThrough) {
    // Slow tools that hold no lock of the simulated host while they take their time, so the inner
    // one can end while the outer one still runs.
    host.Ctl({"fail", "outer-tool", "--delay", "2000", "--exit", "2"});
    host.Ctl({"fail", "inner-tool", "--delay", "500", "--exit", "0"});
    test::QuickScheduler pauses;
    ShellHiddenRunner runner(pauses);
    bool innerStarted = false;
    bool seenThrough = false;
    std::chrono::steady_clock::time_point seenAt{};
    wxTimer outerTick;
    outerTick.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (innerStarted) {
            return;
        }
        innerStarted = true;
        wxTimer innerTick;
        innerTick.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            innerTick.Stop();
            seenThrough = runner.FinishWaitedProgram(10000);
            seenAt = std::chrono::steady_clock::now();
        });
        innerTick.Start(20, wxTIMER_ONE_SHOT);
        // It ends well before the outer program.
        runner.RunHiddenAndWait(L"open", L"inner-tool", L"", L"", 0);
    });
    outerTick.Start(20, wxTIMER_ONE_SHOT);
    const int exitCode = runner.RunHiddenAndWait(L"open", L"outer-tool", L"", L"", 0);
    const auto outerEnded = std::chrono::steady_clock::now();
    ASSERT_TRUE(innerStarted);
    EXPECT_TRUE(seenThrough);
    EXPECT_EQ(exitCode, 2) << "the outer wait lost its program's exit code";
    // Seen through only once the outer program had ended too: its wait returned at once after.
    EXPECT_LT(outerEnded - seenAt, 500ms);
}

TEST_F(CommandEngine, ScriptsAreWrittenAtStartAndReplaceEditedCopies) {
    test::QuickScheduler pauses;
    ShellHiddenRunner runner(pauses);
    Scripts scripts(platform::ProtectedDataFolder(), runner);
    scripts.ExtractScripts();
    ASSERT_TRUE(std::ifstream(scripts.ConnectionScriptPath()).good());
    ASSERT_TRUE(std::ifstream(scripts.SharingScriptPath()).good());

    const auto read = [](const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    const std::string original = read(scripts.ConnectionScriptPath());
    std::ofstream(scripts.ConnectionScriptPath(), std::ios::trunc) << "' edited by hand\n";
    scripts.ExtractScripts();
    EXPECT_EQ(read(scripts.ConnectionScriptPath()), original);
}

TEST_F(CommandEngine, MissingConnectionScriptStartsNothing) {
    test::QuickScheduler pauses;
    ShellHiddenRunner runner(pauses);
    Scripts scripts(platform::ProtectedDataFolder(), runner);
    scripts.ExtractScripts();
    std::remove(scripts.ConnectionScriptPath().c_str());
    EXPECT_FALSE(scripts.RunConnectionScript(50));
    EXPECT_FALSE(scripts.ScriptRunning());
    EXPECT_TRUE(pauses.pauses.empty());
    EXPECT_TRUE(host.LoggedCommands().empty());
}

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

// What stands in the script's place when its run comes (replaced by another program, or a link to
// a file of the user's): the program's own bytes are written over it, never through it, and the
// script host runs them by its full path with the script's, never through the .vbs association.
TEST_F(CommandEngine, WhateverStandsInTheScriptsPlaceIsReplacedBeforeItRuns) {
    test::QuickScheduler pauses;
    ShellHiddenRunner runner(pauses);
    Scripts scripts(platform::ProtectedDataFolder(), runner);
    scripts.ExtractScripts();
    const std::string script = scripts.ConnectionScriptPath();
    const std::string original = ReadAll(script);
    const std::string users = host.Root() + "/users-file.txt";
    struct Row {
        const char* what;
        std::function<void()> plant;
    };
    const Row rows[] = {
        {"a replaced script",
         [&] { std::ofstream(script, std::ios::trunc) << "CreateObject(\"WScript.Shell\")"; }},
        {"a link to the user's file",
         [&] {
             std::ofstream(users) << "the user's own";
             std::remove(script.c_str());
             ASSERT_EQ(symlink(users.c_str(), script.c_str()), 0);
         }},
    };
    for (const Row& row : rows) {
        row.plant();
        host.Ctl({"log-clear"});
        EXPECT_TRUE(scripts.RunConnectionScript(50)) << row.what;
        EXPECT_EQ(ReadAll(script), original) << row.what;
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(script))) << row.what;
        EXPECT_EQ(
            host.LoggedCommands(),
            std::vector<std::string>{"C:\\Windows\\System32\\cscript.exe //B //NoLogo \"" + script + "\""})
            << row.what;
    }
    EXPECT_EQ(ReadAll(users), "the user's own");
    EXPECT_TRUE(std::filesystem::exists(scripts.DataFolder() + "conn.txt"));
}

// A link in place of the data folder itself (to a folder the user can write): the scripts never
// land behind it, and the folder is made anew before they are written.
TEST_F(CommandEngine, ALinkInPlaceOfTheDataFolderIsRefused) {
    test::QuickScheduler pauses;
    ShellHiddenRunner runner(pauses);
    const std::string users = host.Root() + "/users-folder";
    std::filesystem::create_directories(users);
    std::string folder = platform::ProtectedDataFolder();
    folder.pop_back();
    std::filesystem::remove_all(folder);
    ASSERT_EQ(symlink(users.c_str(), folder.c_str()), 0);
    Scripts scripts(platform::ProtectedDataFolder(), runner);
    scripts.ExtractScripts();
    EXPECT_TRUE(std::filesystem::is_empty(users));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::symlink_status(folder)));
    EXPECT_TRUE(std::filesystem::exists(scripts.SharingScriptPath()));

    // Planted again between two runs: the run checks first.
    std::filesystem::remove_all(folder);
    ASSERT_EQ(symlink(users.c_str(), folder.c_str()), 0);
    EXPECT_TRUE(scripts.RunConnectionScript(50));
    EXPECT_TRUE(std::filesystem::is_empty(users));
    EXPECT_TRUE(std::filesystem::exists(scripts.DataFolder() + "conn.txt"));
}

}  // namespace
}  // namespace skyvane
