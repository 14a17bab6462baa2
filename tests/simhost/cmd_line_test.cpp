// cmd.exe's reading of a line: quotes, carets, pipes, redirections and sequencing.
#include "SimhostFixture.h"

namespace skyvane::simhost::testing {
namespace {

// A row is one line with everything it must leave behind. A row that sends its output to a file
// expects an empty stdout too, so text that goes to both places fails.
struct CmdCase {
    const char* line;
    const char* out;  // expected stdout
    int exitCode;
    const char* file;      // a file the line must create (relative to the working folder), or null
    const char* fileText;  // its expected bytes
};

// Used by GoogleTest to show the row in failure messages as its command line.
void PrintTo(const CmdCase& c, std::ostream* os) {
    *os << c.line;
}

class CmdLineTest : public SimhostTest, public ::testing::WithParamInterface<CmdCase> {};

TEST_P(CmdLineTest, CarriesOutLineAsCmdDoes) {
    const CmdCase& c = GetParam();
    const RunResult result = Exec(c.line);
    // The comparison is exact, blanks included. In "echo one & echo two" the blank before &
    // belongs to the first echo, which gives "one \r\n", while the last line has no blank to keep.
    EXPECT_EQ(result.out, c.out) << "line: " << c.line << "\nstderr: " << result.err;
    EXPECT_EQ(result.exitCode, c.exitCode) << "line: " << c.line;
    // A null file means that the row makes no claim about files, and fileText is then null too and
    // must not be read.
    if (c.file != nullptr) {
        EXPECT_EQ(ReadFile(c.file), c.fileText) << "line: " << c.line;
    }
}

// The rows come in near pairs that differ in one rule. In "abc2>out.txt" the 2 ends a word, so it
// is text and not a handle number, and the file gets "abc2". In x"y>z" the quote opens inside a
// word and still hides the >. After an unknown command && skips the rest and leaves exit code 1,
// while || runs it and ends with 0. A pipe ends with the code of its last command: findstr gives 1
// when "needle" is not in "hay".
INSTANTIATE_TEST_SUITE_P(
    Table, CmdLineTest,
    ::testing::Values(CmdCase{"cmd /c echo a&echo b", "a\r\nb\r\n", 0, nullptr, nullptr},
                      CmdCase{"cmd /c echo \"a&b|c\"", "\"a&b|c\"\r\n", 0, nullptr, nullptr},
                      CmdCase{"cmd /c echo a ^& b", "a & b\r\n", 0, nullptr, nullptr},
                      CmdCase{"cmd /c \"echo one & echo two\"", "one \r\ntwo\r\n", 0, nullptr, nullptr},
                      // An unpaired leading quote is the last quote too: removed once, nothing repeated.
                      CmdCase{"cmd /c \"echo a & echo b", "a \r\nb\r\n", 0, nullptr, nullptr},
                      CmdCase{"cmd /c \"echo lone", "lone\r\n", 0, nullptr, nullptr},
                      CmdCase{"cmd /c echo hi>out.txt", "", 0, "out.txt", "hi\r\n"},
                      CmdCase{"cmd /c echo abc2>out.txt", "", 0, "out.txt", "abc2\r\n"},
                      CmdCase{"cmd /c echo first>out.txt&echo second>>out.txt", "", 0, "out.txt",
                              "first\r\nsecond\r\n"},
                      CmdCase{"cmd /c echo x\"y>z\"", "x\"y>z\"\r\n", 0, nullptr, nullptr},
                      CmdCase{"cmd /c nosuchtool && echo ran", "", 1, nullptr, nullptr},
                      CmdCase{"cmd /c nosuchtool || echo fallback", "fallback\r\n", 0, nullptr, nullptr},
                      CmdCase{"cmd /c echo ok && echo again", "ok \r\nagain\r\n", 0, nullptr, nullptr},
                      CmdCase{"cmd /c echo needle|findstr /C:\"needle\"", "needle\r\n", 0, nullptr, nullptr},
                      CmdCase{"cmd /c echo hay|findstr /C:\"needle\"", "", 1, nullptr, nullptr},
                      CmdCase{"cmd /c arp -a | findstr /C:\"Interface: 192.168.1.23\"",
                              "Interface: 192.168.1.23 --- 0x7\r\n", 0, nullptr, nullptr},
                      CmdCase{"cmd /c arp -a | findstr /C:\"192.168.1.1 \" > found.txt", "", 0, "found.txt",
                              "  192.168.1.1           a4-2b-b0-c1-d2-e3     dynamic   \r\n"},
                      CmdCase{"cmd/c echo joined", "joined\r\n", 0, nullptr, nullptr}));

// The whole message is compared, with the name alone in quotes: the argument "now" must not appear
// in it.
TEST_F(SimhostTest, UnknownCommandIsReportedOnStderr) {
    const RunResult result = Exec("cmd /c frobnicate now");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "'frobnicate' is not recognized as an internal or external command,\r\n"
              "operable program or batch file.\r\n");
}

TEST_F(SimhostTest, LineWithoutCmdIsNotReadByAShell) {
    // Without cmd /c the pipe is just text that netsh receives as arguments.
    const RunResult result = Exec("netsh wlan show hostednetwork | findstr SSID");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(HasLine(result.out, "One or more parameters for the command are not correct or missing."))
        << result.out;
}

TEST_F(SimhostTest, OutputIsInTheSystemCodePage) {
    // The é goes in as UTF-8, the two bytes C3 A9, and must come out as the single byte E9, its
    // place in Windows-1252. A host that passed bytes through unchanged would fail here.
    const RunResult set = Exec("cmd /c netsh wlan set hostednetwork ssid=\"Caf\xC3\xA9\"");
    // The rest of the test reads back what this line stored, so it stops here if the name was not
    // taken.
    ASSERT_EQ(set.exitCode, 0) << set.out;
    const RunResult show = Exec("cmd /c netsh wlan show hostednetwork");
    EXPECT_NE(show.out.find("\"Caf\xE9\""), std::string::npos) << show.out;
}

TEST_F(SimhostTest, BatchFileRunsWithItsParameters) {
    WriteFile("reset.bat",
              "@echo off\r\nrem forget the hotspot\r\necho %1 [%2 %3]\r\nnetsh wlan set hostednetwork "
              "mode=disallow\r\n");
    // The parameters are split at blanks: %1 is "r", %2 is "Local" and %3 is "Area", which the
    // batch file puts together again as "r [Local Area]". Because of "@echo off" the lines
    // themselves are not printed.
    const RunResult result = Exec("cmd /c " + Work() + "/reset.bat r Local Area");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_TRUE(HasLine(result.out, "r [Local Area]")) << result.out;
    EXPECT_TRUE(HasLine(result.out, "The hosted network mode has been set to disallow.")) << result.out;
}

// The parameters are added to the batch call as they stand, quotes included. Exit code 3 shows
// that the first test left the file; 0 shows that its last line was reached.
struct BatchIfCase {
    const char* parameters;
    const char* out;
    int exitCode;
};

void PrintTo(const BatchIfCase& c, std::ostream* os) {
    *os << c.parameters;
}

class BatchIfTest : public SimhostTest, public ::testing::WithParamInterface<BatchIfCase> {};

// `if` compares the operands with their quotes; a quoted parameter holding & stays one operand,
// and the command after a false test never runs.
TEST_P(BatchIfTest, ComparesAsCmdDoes) {
    // %~1 drops the quotes around a parameter and %1 keeps them. The first test ignores case
    // because of /i, but the last one does not: "R" passes both and prints "upper", while "r"
    // passes the first only. With no parameters the first test compares "" with "r", and the file
    // leaves with 3 before it prints anything.
    WriteFile("check.bat",
              "@echo off\r\n"
              "if /i not \"%~1\"==\"r\" exit /b 3\r\n"
              "if not \"%~2\"==\"\" echo \"name=%~2\"\r\n"
              "if \"%~2\"==\"\" echo no name\r\n"
              "if %1==R echo upper\r\n"
              "exit /b 0\r\n");
    const BatchIfCase& c = GetParam();
    // The code given to exit /b has to come through cmd /c as the exit code of the whole line.
    const RunResult result = Exec("cmd /c " + Work() + "/check.bat " + c.parameters);
    EXPECT_EQ(result.out, c.out) << result.err;
    EXPECT_EQ(result.exitCode, c.exitCode);
}

INSTANTIATE_TEST_SUITE_P(Table, BatchIfTest,
                         ::testing::Values(BatchIfCase{"r", "no name\r\n", 0},
                                           BatchIfCase{"R \"Wi-Fi 2\"", "\"name=Wi-Fi 2\"\r\nupper\r\n", 0},
                                           BatchIfCase{"r \"Tom&Jerry\"", "\"name=Tom&Jerry\"\r\n", 0},
                                           BatchIfCase{"x \"Wi-Fi\"", "", 3}, BatchIfCase{"", "", 3}));

}  // namespace
}  // namespace skyvane::simhost::testing
