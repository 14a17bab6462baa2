// The control surface: failure rules, the command log, the state document.
#include "SimhostFixture.h"

namespace skyvane::simhost::testing {
namespace {

TEST_F(SimhostTest, FailRuleReplacesOutputForLimitedTimes) {
    // The pattern is a piece of the command, so it also fits a line that begins with cmd /c. With
    // --times 1 the first matching command uses the rule up.
    MustCtl({"fail", "wlan start hostednetwork", "--stdout", "The hosted network couldn't be started.",
             "--stderr", "boom", "--exit", "5", "--times", "1"});
    // This line does not contain the pattern, so it runs normally and leaves the rule's single use
    // for the start below. It also gives the hosted network the name and key for the second start.
    ASSERT_EQ(Exec("cmd /c netsh wlan set hostednetwork mode=allow ssid=\"x\" key=\"12345678\"").exitCode, 0);
    const RunResult failed = Exec("cmd /c netsh wlan start hostednetwork");
    EXPECT_EQ(failed.exitCode, 5);
    // The rule's text was given without a line end; the answer adds CR LF to stdout and stderr
    // alike.
    EXPECT_EQ(failed.out, "The hosted network couldn't be started.\r\n");
    EXPECT_EQ(failed.err, "boom\r\n");
    EXPECT_NE(Ctl({"state"}).out.find("\"started\": false"), std::string::npos)
        << "a failed command changes nothing";

    const RunResult second = Exec("cmd /c netsh wlan start hostednetwork");
    EXPECT_EQ(second.exitCode, 0) << "the rule was used up";
    const RunResult log = Ctl({"log"});
    // The same line appears twice in the log, once for each run, and only the exit code in front
    // tells the failed start from the good one.
    EXPECT_TRUE(HasLine(log.out, "5\tcmd /c netsh wlan start hostednetwork")) << log.out;
    EXPECT_TRUE(HasLine(log.out, "0\tcmd /c netsh wlan start hostednetwork")) << log.out;
}

TEST_F(SimhostTest, FailRuleDefaultsAndRunMode) {
    // With no options a rule gives exit code 1 and no output, and it has no limit on its uses.
    MustCtl({"fail", "show drivers"});
    RunResult result = Exec("cmd /c netsh wlan show drivers");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    result = Exec("cmd /c netsh wlan show drivers");
    EXPECT_EQ(result.exitCode, 1) << "an unlimited rule keeps applying";
    MustCtl({"fail-clear"});
    // With --run the command is still carried out: its own output and exit code stay, and the rule
    // only adds its text to stderr.
    MustCtl({"fail", "show hostednetwork", "--stderr", "warning: radio busy", "--run"});
    result = Exec("cmd /c netsh wlan show hostednetwork");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(HasLine(result.out, "Hosted network settings"));
    EXPECT_EQ(result.err, "warning: radio busy\r\n");
}

TEST_F(SimhostTest, LogListsEveryLineWithItsExitCode) {
    Exec("cmd /c netsh wlan show drivers");
    Exec("cmd /c arp -a | findstr /C:\"192.168.137\"");
    Exec("netsh wlan show hostednetwork setting=security");
    // The log keeps the order of the calls and the lines as they were given. A piped line is one
    // entry with the code of its last command, here 1 because findstr found nothing. A line
    // without cmd is logged in the same way.
    EXPECT_EQ(Ctl({"log"}).out,
              "0\tcmd /c netsh wlan show drivers\n"
              "1\tcmd /c arp -a | findstr /C:\"192.168.137\"\n"
              "0\tnetsh wlan show hostednetwork setting=security\n");
}

TEST_F(SimhostTest, StateDescribesFreshMachine) {
    const std::string state = Ctl({"state"}).out;
    // Each part is looked for by itself, so the order of the parts in the document is free, but
    // the spacing and order inside a part are fixed.
    for (const char* part : {"\"osVersion\": \"10.0.19045\"", "\"elevated\": true", "\"executionState\": 0",
                             "\"wlansvc\": {\"running\": true}",
                             "\"wireless\": {\"present\": true, \"hostedNetworkSupported\": true}",
                             "\"mode\": \"allow\", \"ssid\": \"\"", "\"started\": false", "\"clients\": []",
                             "\"sharing\": {}"}) {
        EXPECT_NE(state.find(part), std::string::npos) << "missing " << part << "\n" << state;
    }
}

TEST_F(SimhostTest, SetChangesMachineFacts) {
    MustCtl({"set", "os-version", "6.1.7601"});
    MustCtl({"set", "elevation-prompt", "refuse"});
    MustCtl({"set", "wlansvc", "stopped"});
    const std::string state = Ctl({"state"}).out;
    EXPECT_NE(state.find("\"osVersion\": \"6.1.7601\""), std::string::npos);
    EXPECT_NE(state.find("\"elevationPrompt\": \"refuse\""), std::string::npos);
    EXPECT_NE(state.find("\"wlansvc\": {\"running\": false}"), std::string::npos);
    // Exit code 2 means that the value is not one the setting knows.
    EXPECT_EQ(Ctl({"set", "wlansvc", "sideways"}).exitCode, 2);
}

}  // namespace
}  // namespace skyvane::simhost::testing
