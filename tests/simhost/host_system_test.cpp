// Version, elevation, the elevated relaunch and the execution state on the simulated machine.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "SimhostFixture.h"
#include "platform/HostSystem.h"

namespace skyvane::simhost::testing {
namespace {

// The version is asked for twice in one process with a change in between, so a QueryOsVersion that
// remembered its first answer would fail.
TEST_F(SimhostTest, VersionComesFromTheMachine) {
    platform::OsVersion version = platform::QueryOsVersion();
    EXPECT_EQ(version.major, 10u);
    EXPECT_EQ(version.minor, 0u);
    EXPECT_EQ(version.build, 19045u);
    MustCtl({"set", "os-version", "5.1.2600"});
    version = platform::QueryOsVersion();
    EXPECT_EQ(version.major, 5u);
    EXPECT_EQ(version.build, 2600u);
}

TEST_F(SimhostTest, ElevationFromMachineOrInheritedToken) {
    EXPECT_TRUE(platform::IsProcessElevated());
    MustCtl({"set", "elevated", "no"});
    EXPECT_FALSE(platform::IsProcessElevated());
    // The variable stands for a token inherited from an elevated parent. It wins over the machine,
    // which still says "no" here.
    setenv("SKYVANE_SIM_ELEVATED", "1", 1);
    EXPECT_TRUE(platform::IsProcessElevated());
    // The environment belongs to the whole process, so a variable left behind would make later
    // tests in it look elevated.
    unsetenv("SKYVANE_SIM_ELEVATED");
}

TEST_F(SimhostTest, ExecutionStateIsKeptOnlyWhenContinuous) {
    const std::uint32_t awake = platform::kEsContinuous | platform::kEsSystemRequired;
    // Each call returns the state that was in force before it: first 0, then awake. The display
    // request lacks the continuous flag, so the third call still gets awake back, and afterwards
    // only the continuous flag is left.
    EXPECT_EQ(platform::SetExecutionState(awake), 0u);
    EXPECT_EQ(platform::SetExecutionState(platform::kEsDisplayRequired), awake) << "a one-off request";
    EXPECT_EQ(platform::SetExecutionState(platform::kEsContinuous), awake);
    EXPECT_NE(Ctl({"state"}).out.find("\"executionState\": " + std::to_string(platform::kEsContinuous)),
              std::string::npos);
}

TEST_F(SimhostTest, RelaunchStartsAnElevatedCopyUnlessRefused) {
    const std::string marker = Work() + "/relaunched";
    const std::string program = Work() + "/program.sh";
    {
        // The inner scope closes the stream before the script is started. Until then its text may
        // still sit in the buffer, and Linux refuses to execute a file that is open for writing.
        std::ofstream script(program);
        // The script writes under a temporary name and then renames the file. The loop below waits
        // for the marker to exist, so it must not appear before its text is complete.
        script << "#!/bin/sh\necho \"elevated=$SKYVANE_SIM_ELEVATED\" > \"" << marker << ".tmp\"\nmv \""
               << marker << ".tmp\" \"" << marker << "\"\n";
    }
    // A file made by ofstream has no execute permission.
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    MustCtl({"set", "elevation-prompt", "refuse"});
    EXPECT_FALSE(platform::RelaunchElevated(program));
    MustCtl({"set", "elevation-prompt", "accept"});
    ASSERT_TRUE(platform::RelaunchElevated(program));
    // The copy runs on its own after RelaunchElevated returns, so the test polls for up to 100
    // times 50 ms, five seconds in all.
    for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(ReadFile("relaunched"), "elevated=1\n");
    // The prompt is still set to accept, so this refusal comes from the missing program alone.
    EXPECT_FALSE(platform::RelaunchElevated(Work() + "/no-such-program"));
}

}  // namespace
}  // namespace skyvane::simhost::testing
