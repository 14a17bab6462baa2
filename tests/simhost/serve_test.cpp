// `serve`: one long-lived helper answering requests over real pipes, each answer read before the
// next request is written, each request seeing the machine as it is then.
#include <chrono>

#include "ServeProcess.h"
#include "SimhostFixture.h"

namespace skyvane::simhost::testing {
namespace {

// Adds to the common fixture the command line that starts the helper. Tests use it both to launch
// the process and to find its entry in the log, so the two always agree.
class ServeTest : public SimhostTest {
protected:
    void SetUp() override {
        SimhostTest::SetUp();
        // The quotes keep a work directory with blanks in one piece. They are also part of the
        // logged text, which the tests compare literally.
        line_ = "\"" + Work() + "/SkyvaneMobileHotspot.exe\" serve";
    }
    const std::string& ServeLine() const { return line_; }

private:
    std::string line_;
};

TEST_F(ServeTest, AnswersEachRequestWhileItRunsAndSeesChangesMadeInBetween) {
    ServeProcess helper(ServeLine());
    ASSERT_TRUE(helper.Started());
    // This request ends in CRLF and the later ones in a bare LF; the helper has to accept both.
    ASSERT_TRUE(helper.Write("status\r\n"));
    const std::string first = helper.ReadBlock();
    // rfind with position 0 only tries the very beginning, so this is a "starts with" check.
    EXPECT_EQ(first.rfind("PROTO=1\r\nSTATE=Off\r\n", 0), 0u) << first;

    // Between two requests the machine is free: another process changes it at once.
    const auto before = std::chrono::steady_clock::now();
    MustCtl({"set", "mobile-hotspot", "DisabledByOperator"});
    // If the helper kept the store locked while waiting for its next request, this change from
    // another process would be held up.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5))
        << "the helper held the store";

    // The answer must show the value set a moment ago, so the helper can't rely on what it read
    // for the first request.
    ASSERT_TRUE(helper.Write("capability\n"));
    EXPECT_EQ(helper.ReadBlock(),
              "PROTO=1\r\nERROR=CapabilityNotEnabled\r\nCAPABILITY=DisabledByOperator\r\nRESULT=ERROR\r\n");

    MustCtl({"set", "mobile-hotspot", "Enabled"});
    // The encoded name and passphrase have to come back unchanged in the last status answer, even
    // after the hotspot was stopped from outside.
    ASSERT_TRUE(helper.Write("configure bXkuSG90c3BvdA== MTIzNDU2Nzg= FiveGigahertz\n"));
    EXPECT_EQ(helper.ReadBlock(), "PROTO=1\r\nRESULT=OK\r\n");
    ASSERT_TRUE(helper.Write("start\n"));
    EXPECT_EQ(helper.ReadBlock(), "PROTO=1\r\nSTATUS=Success\r\nRESULT=OK\r\n");
    MustCtl({"client-join", "aa:bb:cc:dd:ee:01", "192.168.137.57", "phone"});
    ASSERT_TRUE(helper.Write("clients\n"));
    EXPECT_EQ(helper.ReadBlock(),
              "PROTO=1\r\nCLIENTS=1\r\nCLIENT_1_MAC=aa:bb:cc:dd:ee:01\r\nCLIENT_1_NAMES_B64=cGhvbmU="
              "\r\nRESULT=OK\r\n");
    MustCtl({"mobilehotspot-stop"});
    ASSERT_TRUE(helper.Write("status\n"));
    EXPECT_EQ(helper.ReadBlock(),
              "PROKK=9\r\nXTJRD=Kpc\r\nSQEF_H05=jReiMK11y7GkbI==\r\nIBIIMFOGGG_O80=ZKLjAEZ4Xme=\r\n"
              "BAND=FiveGigahertz\r\nAUTHENTICATION_KIND=\r\nCLIENTS=0\r\nMAX_CLIENTS=8\r\nRESULT=OK\r\n");

    // While it runs, the log shows its start (no exit code yet) and each request in order.
    const std::string running = Ctl({"log"}).out;
    // A request gets its own exit code: capability is logged with 1 because it answered with an
    // error, while the helper keeps running.
    EXPECT_EQ(running,
              "-\t" + ServeLine() +
                  "\n0\tSkyvaneMobileHotspot serve> status\n"
                  "1\tSkyvaneMobileHotspot serve> capability\n"
                  "0\tSkyvaneMobileHotspot serve> configure bXkuSG90c3BvdA== MTIzNDU2Nzg= FiveGigahertz\n"
                  "0\tSkyvaneMobileHotspot serve> start\n"
                  "0\tSkyvaneMobileHotspot serve> clients\n"
                  "0\tSkyvaneMobileHotspot serve> status\n");

    // The input must be closed before reading to the end. Otherwise the helper would wait for a
    // request and the test for the end of the output.
    helper.CloseInput();
    EXPECT_EQ(helper.ReadToEnd(), "") << "nothing follows the last answer";
    EXPECT_EQ(helper.Wait(), 0) << "the end of the input ends it";
    // The first entry is completed in place: its "-" has become the exit code 0.
    EXPECT_EQ(Lines(Ctl({"log"}).out).front(), "0\t" + ServeLine());
}

TEST_F(ServeTest, QuitEndsItAndBlankLinesAndNestedServeAreHandled) {
    ServeProcess helper(ServeLine());
    // Two blank lines and one request give a single answer, and the log below has no entry for the
    // blanks.
    ASSERT_TRUE(helper.Write("\n   \r\nserve\n"));
    const std::string nested = helper.ReadBlock();
    EXPECT_EQ(nested.rfind("PROTO=1\r\nERROR=Usage\r\nMESSAGE_B64=", 0), 0u) << nested;
    ASSERT_TRUE(helper.Write("status \n"));  // the trailing blank makes an empty second word
    EXPECT_EQ(helper.ReadBlock().rfind("PROTO=1\r\nERROR=Usage\r\n", 0), 0u);
    // Both go out in one write, so the second request is already waiting when quit is handled and
    // still must not be answered.
    ASSERT_TRUE(helper.Write("quit\nstatus\n"));
    EXPECT_EQ(helper.ReadToEnd(), "") << "nothing after quit is answered";
    EXPECT_EQ(helper.Wait(), 0);
    const std::string log = Ctl({"log"}).out;
    EXPECT_EQ(log, "0\t" + ServeLine() +
                       "\n1\tSkyvaneMobileHotspot serve> serve\n1\tSkyvaneMobileHotspot serve> status \n");
}

TEST_F(ServeTest, ReadsRequestsFromAFileOrPipeThroughCmdToo) {
    WriteFile("requests.txt", "status\r\nstart\r\nclients\r\n");
    // cmd removes the outermost quotes of such a line, which leaves the quoted program path and
    // the redirection intact.
    const RunResult result = Exec("cmd /c \"" + ServeLine() + " < " + Work() + "/requests.txt\"");
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const auto lines = Lines(result.out);
    // The status answer takes 9 lines (0 to 8), start 3 (9 to 11) and clients 3 (12 to 14), 15
    // together. The file holds no quit; its end stops the helper.
    ASSERT_EQ(lines.size(), 15u) << result.out;
    EXPECT_EQ(lines[9], "PROTO=1");
    EXPECT_EQ(lines[10], "STATUS=Success");
    EXPECT_EQ(lines[14], "RESULT=OK");
}

TEST_F(ServeTest, StartsAreCountedOncePerProcess) {
    for (int i = 0; i < 2; ++i) {
        ServeProcess helper(ServeLine());
        ASSERT_TRUE(helper.Write("status\nstatus\n"));
        EXPECT_FALSE(helper.ReadBlock().empty());
        EXPECT_FALSE(helper.ReadBlock().empty());
        helper.CloseInput();
        EXPECT_EQ(helper.Wait(), 0);
    }
    int starts = 0;
    for (const auto& line : Lines(Ctl({"log"}).out)) {
        // Request entries read "SkyvaneMobileHotspot serve>" without ".exe", so only process
        // starts are counted: 2, not the 6 entries of both runs.
        starts += line.find("SkyvaneMobileHotspot.exe") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(starts, 2);
}

TEST_F(ServeTest, FailRuleOnARequestMakesTheHelperAnswerItsTextAndDie) {
    // The rule matches the text of one request, so the status before it is still answered
    // normally.
    MustCtl({"fail", "serve> clients", "--stdout", "PROTO=1", "--stderr", "out of memory", "--exit", "3"});
    ServeProcess helper(ServeLine());
    ASSERT_TRUE(helper.Write("status\n"));
    EXPECT_FALSE(helper.ReadBlock().empty());
    ASSERT_TRUE(helper.Write("clients\nstatus\n"));
    // The answer breaks off without a RESULT line, and the status already written behind it gets
    // none.
    EXPECT_EQ(helper.ReadToEnd(), "PROTO=1\r\n");
    EXPECT_EQ(helper.Wait(), 3);
    const auto log = Lines(Ctl({"log"}).out);
    // The three entries are the start, the first status and clients. Both the process and the
    // failing request carry exit code 3.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "3\t" + ServeLine());
    EXPECT_EQ(log[2], "3\tSkyvaneMobileHotspot serve> clients");
}

TEST_F(ServeTest, DelayedRequestAnswersLate) {
    MustCtl({"fail", "serve> status", "--delay", "600", "--run", "--times", "1"});
    ServeProcess helper(ServeLine());
    const auto before = std::chrono::steady_clock::now();
    ASSERT_TRUE(helper.Write("status\n"));
    EXPECT_FALSE(helper.ReadBlock().empty());
    // Only a lower bound is checked, so a slow machine can't make the test fail.
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(600));
}

}  // namespace
}  // namespace skyvane::simhost::testing
