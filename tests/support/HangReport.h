// A window test that hangs is killed by ctest without a word about where it stood. This listener
// prints, before that, which test has run too long and the stacks of all the process's threads.
#pragma once

namespace skyvane::test {

// Adds the listener to GoogleTest's; a test still running after `limitSeconds` is reported once.
void InstallHangReport(int limitSeconds);

}  // namespace skyvane::test
