// cmd's AutoRun commands: run before every cmd line that does not pass /d, the machine's first,
// then the user's (which any program of the user can set).
#include "SimhostFixture.h"

namespace skyvane::simhost::testing {
namespace {

// The hive has its short name here. TheUsersKeyIsNotTheMachines reads the same value back through
// HKEY_CURRENT_USER, so both spellings have to lead to one key.
const std::string kUserKey = "HKCU\\Software\\Microsoft\\Command Processor";
const std::string kMachineKey = "HKLM\\SOFTWARE\\Microsoft\\Command Processor";

// A row holds a line and whether AutoRun must run before it. Both kinds of row must still print
// "own line" and exit with 0.
struct AutoRunCase {
    const char* line;
    bool autoRunRuns;
};

// GoogleTest finds this overload by the argument's type and names a failing row by its line
// instead of by the bytes of the struct.
void PrintTo(const AutoRunCase& c, std::ostream* os) {
    *os << c.line;
}

class AutoRunTest : public SimhostTest, public ::testing::WithParamInterface<AutoRunCase> {};

TEST_P(AutoRunTest, RunsOnlyWithoutSlashD) {
    // A visible effect of its own: the hosted network switched off, and a mark in a file.
    MustCtl({"reg-set", kUserKey, "AutoRun", "REG_SZ",
             "echo planted>>autorun.txt & netsh wlan set hostednetwork mode=disallow"});
    const AutoRunCase& c = GetParam();
    const RunResult result = Exec(c.line);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(HasLine(result.out, "own line")) << result.out;
    // The AutoRun command writes to a relative path, so the mark lands in the working folder. In
    // the rows with /d nothing creates the file, and ReadFile must then give text without the
    // mark.
    const bool marked = ReadFile("autorun.txt").find("planted") != std::string::npos;
    EXPECT_EQ(marked, c.autoRunRuns);
    // The probe passes /d itself. Without it the probe would run AutoRun first, switch the network
    // to disallow and find "Disallowed" in every row.
    const bool disallowed = HasLine(Exec("cmd /d /c netsh wlan show hostednetwork").out,
                                    "    Mode                   : Disallowed");
    EXPECT_EQ(disallowed, c.autoRunRuns);
}

INSTANTIATE_TEST_SUITE_P(
    Table, AutoRunTest,
    ::testing::Values(AutoRunCase{"cmd /c echo own line", true},
                      AutoRunCase{"cmd /d /c echo own line", false},
                      AutoRunCase{"cmd /D /C echo own line", false},
                      AutoRunCase{"cmd /s /d /c \"echo own line\"", false},
                      AutoRunCase{"cmd /d /s /c \"echo own line\"", false},
                      AutoRunCase{"C:\\Windows\\System32\\cmd.exe /c echo own line", true},
                      AutoRunCase{"C:\\Windows\\System32\\cmd.exe /d /c echo own line", false},
                      AutoRunCase{"C:\\WINDOWS\\system32\\CMD.EXE /D /c echo own line", false},
                      AutoRunCase{"\"C:\\Windows\\System32\\cmd.exe\" /d /c echo own line", false}));

TEST_F(AutoRunTest, MachineAutoRunFirstThenTheUsers) {
    MustCtl({"reg-set", kMachineKey, "AutoRun", "REG_SZ", "echo machine"});
    MustCtl({"reg-set", kUserKey, "AutoRun", "REG_EXPAND_SZ", "echo user"});
    // The exact text fixes the order as well as the presence of the three outputs.
    EXPECT_EQ(Exec("cmd /c echo own").out, "machine\r\nuser\r\nown\r\n");
    EXPECT_EQ(Exec("cmd /d /c echo own").out, "own\r\n");
}

TEST_F(AutoRunTest, TheUsersKeyIsNotTheMachines) {
    MustCtl({"reg-set", kUserKey, "AutoRun", "REG_SZ", "echo user"});
    const RunResult user =
        Ctl({"reg-get", "HKEY_CURRENT_USER\\Software\\Microsoft\\Command Processor", "AutoRun"});
    // The answer is the value's type number, a tab and the data; 1 is REG_SZ.
    EXPECT_EQ(user.out, "1\techo user\n");
    // A path that names no hive is refused, not taken as the user's key.
    EXPECT_EQ(Ctl({"reg-get", "Software\\Microsoft\\Command Processor", "AutoRun"}).exitCode, 1);
    EXPECT_EQ(Ctl({"reg-get", kMachineKey, "AutoRun"}).exitCode, 1);
    EXPECT_EQ(Ctl({"reg-delete", kUserKey, "AutoRun"}).exitCode, 0);
    EXPECT_EQ(Exec("cmd /c echo own").out, "own\r\n");
}

}  // namespace
}  // namespace skyvane::simhost::testing
