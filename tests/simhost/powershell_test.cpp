// powershell.exe's command line as the simulated machine reads it: the spellings of the program
// and its options, the script file that must exist, the execution policy.
#include "SimhostFixture.h"

namespace skyvane::simhost::testing {
namespace {

// Checks how the simulated machine reads a powershell.exe command line before it runs
// mhotspot.ps1. Each test puts the script files it needs into the work directory, runs the line
// through Exec and compares exit code, output and error text. An accepted line must exit with 0,
// and where its output is checked it has to begin with kStatusOff. A refused line must exit with
// 1, print nothing on standard output and give its exact message on standard error. The execution
// policy comes from the command line if stated there, otherwise from the machine's setting.
constexpr const char* kStatusOff = "PROTO=1\r\nSTATE=Off\r\n";

TEST_F(SimhostTest, PowerShellIsFoundByNameAndPathWithOptionsInAnyCase) {
    WriteFile("mhotspot.ps1", "");
    const std::string script = Work() + "/mhotspot.ps1";
    // Between them the lines vary the program name with and without .exe, the full path, quoting,
    // letter case and the short options -nop, -noni, -ep and -f. The %SystemRoot% line goes
    // through cmd because cmd is what expands the variable. Where the script path is unquoted, the
    // work directory must not contain spaces.
    const std::vector<std::string> lines = {
        "powershell.exe -NoProfile -NonInteractive -ExecutionPolicy Bypass -File \"" + script + "\" status",
        "powershell -noprofile -noninteractive -executionpolicy bypass -file " + script + " status",
        "C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe -NoProfile -NonInteractive "
        "-ExecutionPolicy Bypass -File \"" +
            script + "\" status",
        "\"C:\\WINDOWS\\system32\\WindowsPowerShell\\v1.0\\POWERSHELL.EXE\" -NOPROFILE -NONINTERACTIVE "
        "-EXECUTIONPOLICY BYPASS -FILE \"" +
            script + "\" status",
        "cmd /c %SystemRoot%\\System32\\WindowsPowerShell\\v1.0\\powershell.exe -nop -noni -ep Bypass -f " +
            script + " status",
        "cmd /d /c C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe -NoProfile "
        "-ExecutionPolicy "
        "Unrestricted -File \"" +
            script + "\" status",
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        const RunResult result = Exec(line);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // rfind with position 0 can match only at the very start, so this is a prefix test:
        // further output after the two lines is allowed.
        EXPECT_EQ(result.out.rfind(kStatusOff, 0), 0u) << result.out;
    }
}

TEST_F(SimhostTest, PowerShellWithoutTheScriptFileSaysSoOnStandardError) {
    // Only the path is built and no file is written, so the argument is well formed but points at
    // nothing.
    const std::string missing = Work() + "/mhotspot.ps1";
    const RunResult result = Exec(
        "C:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe -NoProfile "
        "-NonInteractive -ExecutionPolicy Bypass -File \"" +
        missing + "\" status");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err,
              "The argument '" + missing +
                  "' to the -File parameter does not exist. Provide the path to an existing '.ps1' "
                  "file as an argument to the -File parameter.\r\n");
    // The log is compared whole: a command that failed must still be recorded, once, with its
    // quotes as typed.
    EXPECT_EQ(Ctl({"log"}).out,
              "1\tC:\\Windows\\System32\\WindowsPowerShell\\v1.0\\powershell.exe -NoProfile "
              "-NonInteractive -ExecutionPolicy Bypass -File \"" +
                  missing + "\" status\n");
}

TEST_F(SimhostTest, PowerShellRefusesWhatItWouldNotRun) {
    WriteFile("mhotspot.ps1", "");
    WriteFile("other.ps1", "");
    WriteFile("mhotspot.txt", "");
    const std::string dir = Work() + "/";
    // A case holds only what differs, the command line and its complete error text; the loop
    // checks the exit code and empty output common to all of them.
    struct Case {
        std::string line;
        std::string err;
    };
    // The last four cases pass Bypass, so the policy cannot refuse them first and hide the error
    // they are about: wrong extension, unknown script, -Command instead of -File, and -File with
    // no path.
    const std::vector<Case> cases = {
        // Windows' own policy for a client: no scripts unless the command line says otherwise.
        {"powershell.exe -NoProfile -File " + dir + "mhotspot.ps1 status",
         "File " + dir +
             "mhotspot.ps1 cannot be loaded because running scripts is disabled on this system. For "
             "more information, see about_Execution_Policies at "
             "https:/go.microsoft.com/fwlink/?LinkID=135170.\r\n"},
        {"powershell.exe -ExecutionPolicy AllSigned -File " + dir + "mhotspot.ps1 status",
         "File " + dir + "mhotspot.ps1 cannot be loaded. The file " + dir +
             "mhotspot.ps1 is not digitally signed. You cannot run this script on the current system.\r\n"},
        {"powershell.exe -ExecutionPolicy Bypass -File " + dir + "mhotspot.txt status",
         "Processing -File '" + dir +
             "mhotspot.txt' failed because the file does not have a '.ps1' extension. "
             "Specify a valid Windows PowerShell script file name, and then try again.\r\n"},
        {"powershell.exe -ExecutionPolicy Bypass -File " + dir + "other.ps1 status",
         dir + "other.ps1 : This simulated machine can only run mhotspot.ps1.\r\n"},
        {"powershell.exe -ExecutionPolicy Bypass -Command Get-Date",
         "This simulated PowerShell runs only a script given with -File.\r\n"},
        {"powershell.exe -ExecutionPolicy Bypass -File", "Missing argument in parameter list.\r\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.line);
        const RunResult result = Exec(testCase.line);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, testCase.err);
    }
    // The line is the first refused case again, still without an -ExecutionPolicy option, so only
    // the machine's changed setting can make it succeed.
    MustCtl({"set", "powershell-execution-policy", "RemoteSigned"});
    EXPECT_EQ(Exec("powershell.exe -NoProfile -File " + dir + "mhotspot.ps1 status").exitCode, 0)
        << "a local script runs under RemoteSigned";
}

}  // namespace
}  // namespace skyvane::simhost::testing
