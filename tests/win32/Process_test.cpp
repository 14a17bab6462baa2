// Single instance, the hidden runner and the facts the program asks of Windows, each against
// the real services, with this test program started again as the "other" process.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "engine/HiddenRunner.h"
#include "engine/Scheduler.h"
#include "platform/CodePage.h"
#include "platform/HostSystem.h"
#include "platform/Paths.h"
#include "platform/ShellExecute.h"
#include "platform/SingleInstance.h"

namespace skyvane {
namespace {

// Converts to wide text because ShellExecuteAndWait is given wide strings, while ExecutablePath
// answers in the system code page.
std::wstring Self() {
    return platform::FromSystemCodePage(platform::ExecutablePath());
}

// Waits for the child and passes on its exit code, which is how the tests below learn what the
// other process found.
int RunSelf(const std::wstring& arguments) {
    return platform::ShellExecuteAndWait({L"open", Self(), arguments, L""});
}

TEST(SingleInstance, RefusesASecondCopyUntilTheFirstProcessEnds) {
    const std::string name = "skyvane_win32_test_" + std::to_string(GetCurrentProcessId());
    // Starts as true so that the first acquisition has to clear it; the process id in the name
    // keeps parallel test runs apart.
    bool alreadyRunning = true;
    auto first = platform::AcquireInstanceLock(name, alreadyRunning);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(alreadyRunning);

    auto second = platform::AcquireInstanceLock(name, alreadyRunning);
    EXPECT_EQ(second, nullptr);
    EXPECT_TRUE(alreadyRunning);
    // The lock is still held by first, so the child's exit code must be 2; a child that gets the
    // lock answers 0, as with the unused name further down.
    EXPECT_EQ(RunSelf(L"--hold " + platform::FromSystemCodePage(name)), 2)
        << "another process is refused too";

    first->Release();
    EXPECT_NE(platform::AcquireInstanceLock(name, alreadyRunning), nullptr) << "released by Release";

    // A copy that ends without releasing anything: the system closes its handle.
    const std::string other = name + "_ended";
    EXPECT_EQ(RunSelf(L"--hold " + platform::FromSystemCodePage(other)), 0);
    auto afterEnd = platform::AcquireInstanceLock(other, alreadyRunning);
    EXPECT_NE(afterEnd, nullptr);
    EXPECT_FALSE(alreadyRunning);
}

TEST(SingleInstance, ASecondStartReachesTheFirstCopy) {
    const std::string name = "skyvane_win32_activate_" + std::to_string(GetCurrentProcessId());
    bool alreadyRunning = false;
    auto lock = platform::AcquireInstanceLock(name, alreadyRunning);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(RunSelf(L"--activate " + platform::FromSystemCodePage(name)), 1) << "nobody serves yet";
    int activations = 0;
    // The handler refers to activations, which is destroyed before lock because it was declared
    // later; Release further down ends the serving while the counter still exists.
    lock->ServeActivation([&] { ++activations; });
    // The child waits for our answer: only the runner's message pump lets it through.
    EXPECT_EQ(RunSelf(L"--activate " + platform::FromSystemCodePage(name)), 0);
    EXPECT_EQ(activations, 1);
    lock->Release();
    EXPECT_EQ(RunSelf(L"--activate " + platform::FromSystemCodePage(name)), 1) << "released";
}

// A window of our own that counts what reaches it while the runner waits.
class MessageCounter {
public:
    // Makes a message-only window: it is never shown and gets no broadcasts, but posted messages
    // and timer ticks reach it once something pumps the thread's queue.
    MessageCounter() {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = &MessageCounter::Proc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"SkyvaneTestCounter";
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, L"SkyvaneTestCounter", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
        // Stored after creation, so the messages sent while the window is being created find a
        // null pointer in Proc and go to DefWindowProcW. The window keeps this address, which is
        // why the class can't be copied.
        SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~MessageCounter() { DestroyWindow(window_); }
    MessageCounter(const MessageCounter&) = delete;
    MessageCounter& operator=(const MessageCounter&) = delete;

    HWND Window() const { return window_; }
    int posted = 0;
    int ticks = 0;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        auto* self = reinterpret_cast<MessageCounter*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (self != nullptr && message == WM_APP + 7) {
            ++self->posted;
            return 0;
        }
        if (self != nullptr && message == WM_TIMER) {
            ++self->ticks;
            return 0;
        }
        // Creation depends on this default too: WM_NCCREATE has to be answered with TRUE or
        // CreateWindowExW fails.
        return DefWindowProcW(window, message, wParam, lParam);
    }
    HWND window_ = nullptr;
};

// Remembers the pauses after a hidden program instead of waiting them out.
class RecordingScheduler : public Scheduler {
public:
    void After(int /*ms*/, Step step) override { step(); }
    void WaitDispatching(int ms) override { pauses.push_back(ms); }
    std::vector<int> pauses;
};

TEST(HiddenRunner, WaitsForTheExitCodeWhileMessagesAreHandled) {
    RecordingScheduler pauses;
    ShellHiddenRunner runner(pauses);
    MessageCounter counter;

    // Posted, not sent: the message sits in the queue until RunHiddenAndWait pumps it, so the
    // counter would stay 0 if the wait merely blocked.
    PostMessageW(counter.Window(), WM_APP + 7, 0, 0);
    EXPECT_EQ(runner.RunHiddenAndWait(L"open", L"cmd", L"/c exit 7", L"", 50), 7);
    EXPECT_EQ(counter.posted, 1) << "a message posted before the wait is handled during it";
    EXPECT_EQ(pauses.pauses, std::vector<int>{50});

    // Timer ticks keep arriving while a slower program runs.
    SetTimer(counter.Window(), 1, 20, nullptr);
    // The child must exit with 3. If it sleeps 600 ms, a 20 ms timer has room for about 30 ticks;
    // the test asks for 5, because WM_TIMER has low priority and late ticks merge.
    EXPECT_EQ(runner.RunHiddenAndWait(L"open", Self(), L"--sleep 600", L"", 0), 3);
    KillTimer(counter.Window(), 1);
    EXPECT_GE(counter.ticks, 5);

    // The working directory reaches the program.
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = temp;
    folder += L"skyvane-runner-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    // cd without an argument prints the current directory, and where.txt is a relative name, so
    // both the file's place and its content depend on the folder handed over.
    EXPECT_EQ(runner.RunHiddenAndWait(L"open", L"cmd", L"/c cd > where.txt", folder, 0), 0);
    const std::string where = platform::ToSystemCodePage(folder + L"\\where.txt");
    FILE* file = std::fopen(where.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    char text[MAX_PATH * 2] = {};
    const std::size_t got = std::fread(text, 1, sizeof text - 1, file);
    std::fclose(file);
    // Just the start is compared, since cmd ends the path with a line break.
    EXPECT_EQ(std::string(text, got).substr(0, folder.size()), platform::ToSystemCodePage(folder));
    DeleteFileW((folder + L"\\where.txt").c_str());
    RemoveDirectoryW(folder.c_str());

    // -1 stands for a program that could not be started and so has no exit code to give.
    EXPECT_EQ(runner.RunHiddenAndWait(L"open", L"C:\\no\\such\\program.exe", L"", L"", 0), -1);
    EXPECT_TRUE(runner.LaunchHidden(L"open", L"cmd", L"/c exit 0", L""));
}

// What an end handled inside the wait relies on: from a message the wait dispatches, the program
// can be seen to its end without going back to the wait, and the wait still gets its exit code.
TEST(HiddenRunner, AMessageInsideTheWaitCanSeeTheProgramThrough) {
    RecordingScheduler pauses;
    ShellHiddenRunner runner(pauses);
    EXPECT_TRUE(runner.FinishWaitedProgram(0)) << "nothing is waited for";
    static ShellHiddenRunner* waiting = nullptr;
    static int answers = 0;  // bit 0: the short wait timed out; bit 1: the long one saw the end
    static ULONGLONG seenThroughMs = 0;
    waiting = &runner;
    answers = 0;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        const ULONGLONG from = GetTickCount64();
        answers |= waiting->FinishWaitedProgram(50) ? 0 : 1;
        answers |= waiting->FinishWaitedProgram(10000) ? 2 : 0;
        seenThroughMs = GetTickCount64() - from;
    });
    ASSERT_NE(timer, 0u);
    EXPECT_EQ(runner.RunHiddenAndWait(L"open", Self(), L"--sleep 600", L"", 0), 3);
    EXPECT_EQ(answers, 3) << "1: still running after 50 ms, 2: seen to its end";
    EXPECT_GE(seenThroughMs, 400u);
}

// An end inside a wait that began inside another (a click during the sharing script): the outer
// wait's program is seen through too.
TEST(HiddenRunner, AMessageInsideNestedWaitsSeesEveryProgramThrough) {
    RecordingScheduler pauses;
    ShellHiddenRunner runner(pauses);
    static ShellHiddenRunner* waiting = nullptr;
    static bool seenThrough = false;
    static ULONGLONG seenAt = 0;
    waiting = &runner;
    seenThrough = false;
    seenAt = 0;
    const UINT_PTR outer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR id, DWORD) {
        KillTimer(nullptr, id);
        SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR innerId, DWORD) {
            KillTimer(nullptr, innerId);
            seenThrough = waiting->FinishWaitedProgram(10000);
            seenAt = GetTickCount64();
        });
        // It ends well before the outer program.
        waiting->RunHiddenAndWait(L"open", Self(), L"--sleep 300", L"", 0);
    });
    ASSERT_NE(outer, 0u);
    EXPECT_EQ(runner.RunHiddenAndWait(L"open", Self(), L"--sleep 1500", L"", 0), 3);
    const ULONGLONG outerEnded = GetTickCount64();
    EXPECT_TRUE(seenThrough);
    ASSERT_NE(seenAt, 0u);
    EXPECT_LT(outerEnded - seenAt, 500u) << "the outer program was not seen through";
}

TEST(HostSystem, AnswersTheProgramsQuestions) {
    EXPECT_GT(platform::QueryOsVersion().major, 5u) << "the manifest names every Windows since Vista";
    const std::uint32_t awake = platform::kEsContinuous | platform::kEsSystemRequired;
    platform::SetExecutionState(awake);
    // The call returns the previous state, so setting the plain continuous flag both proves what
    // the first call stored and drops the request to stay awake.
    EXPECT_EQ(platform::SetExecutionState(platform::kEsContinuous), awake);

    const std::string exe = platform::ExecutablePath();
    ASSERT_GT(exe.size(), 4u);
    EXPECT_EQ(exe.substr(exe.size() - 4), ".exe");
    // The + 1 keeps the trailing backslash: C:\apps\x.exe gives C:\apps\.
    EXPECT_EQ(platform::SettingsFolder(), exe.substr(0, exe.find_last_of('\\') + 1));
    wchar_t roaming[MAX_PATH] = {};
    ASSERT_GT(GetEnvironmentVariableW(L"APPDATA", roaming, MAX_PATH), 0u);
    EXPECT_EQ(platform::AppDataFolder(), platform::ToSystemCodePage(roaming) + "\\Skyvane\\");

    // The simulated host and the test command give Wine an English (Windows-1252) locale.
    ASSERT_EQ(GetACP(), 1252u);
    // False beforehand, so a conversion without loss has to set it, and the next one has to clear
    // it again.
    bool lossless = false;
    EXPECT_EQ(platform::ToSystemCodePage(L"Caf\u00e9 \u20ac", &lossless), "Caf\xe9 \x80");
    EXPECT_TRUE(lossless);
    EXPECT_EQ(platform::ToSystemCodePage(L"\u011b", &lossless), "?") << "no best-fit 'e'";
    EXPECT_FALSE(lossless);
    EXPECT_EQ(platform::FromSystemCodePage("Caf\xe9 \x80"), L"Caf\u00e9 \u20ac");
}

}  // namespace
}  // namespace skyvane
