// The test runner, and the roles it plays as a child of its own tests: a second process that
// holds the single-instance semaphore, asks the first copy for its window, or just takes time.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/SingleInstance.h"

namespace {

// "--hold NAME": takes the semaphore and ends without releasing it (the process end must).
// "--activate NAME": asks the copy holding NAME for its window; exit 0 when it answered.
// "--sleep MS": ends after MS milliseconds with exit code 3.
int RunRole(int argc, char** argv) {
    const std::string role = argv[1];
    const std::string argument = argc > 2 ? argv[2] : "";
    if (role == "--hold") {
        bool alreadyRunning = false;
        auto lock = skyvane::platform::AcquireInstanceLock(argument, alreadyRunning).release();
        (void)lock;  // deliberately never released nor destroyed
        ExitProcess(alreadyRunning ? 2 : lock != nullptr ? 0 : 1);
    }
    if (role == "--activate") {
        return skyvane::platform::ActivateRunningInstance(argument) ? 0 : 1;
    }
    if (role == "--sleep") {
        Sleep(static_cast<DWORD>(std::atoi(argument.c_str())));
        return 3;
    }
    return 64;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strncmp(argv[1], "--", 2) == 0 && std::strncmp(argv[1], "--gtest", 7) != 0) {
        return RunRole(argc, argv);
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
