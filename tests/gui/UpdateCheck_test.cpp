// The update check against a real HTTP server on loopback, with libcurl and a running event loop.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/timer.h>

#include "core/update/UpdateText.h"
#include "support/GuiTestMain.h"
#include "support/LoopbackHttpServer.h"
#include "update/DownloadText.h"
#include "update/UpdateCheck.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Reply = test::LoopbackHttpServer::Reply;

std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(SKYVANE_TEST_DATA) + "/update/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string ClosedUrl(const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(test::LoopbackHttpServer::ClosedPort()) + path;
}

TEST(DownloadText, RealServerReplies) {
    test::LoopbackHttpServer server;
    server.Serve("/text", Reply{200, "line one\nline two\n", "", false});
    server.Serve("/utf8", Reply{200, "Wersj\xc4\x99 3.3.0\n", "", false});
    server.Serve("/empty", Reply{200, "", "", false});
    server.Serve("/gone", Reply{404, "missing", "", false});
    server.Serve("/broken", Reply{500, "oops", "", false});
    server.Serve("/latin1", Reply{200, "Wersj\xea\n", "", false});
    server.Serve("/huge", Reply{200, std::string(300 * 1024, 'x'), "", false});
    server.Serve("/moved", Reply{302, "", server.Url("/text"), false});
    server.Serve("/to-file", Reply{302, "", "file:///etc/passwd", false});
    struct Row {
        std::string address;
        std::optional<std::string> body;
    };
    const Row rows[] = {
        {server.Url("/text"), std::string("line one\nline two\n")},
        {server.Url("/utf8"), std::string("Wersj\xc4\x99 3.3.0\n")},
        {server.Url("/empty"), std::string()},
        {server.Url("/moved"), std::string("line one\nline two\n")},
        {server.Url("/gone"), std::nullopt},
        {server.Url("/broken"), std::nullopt},
        {server.Url("/latin1"), std::nullopt},
        {server.Url("/huge"), std::nullopt},
        {server.Url("/to-file"), std::nullopt},
        {ClosedUrl("/text"), std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"ftp://127.0.0.1/x", std::nullopt},
        {"not an address", std::nullopt},
        {"", std::nullopt},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(DownloadText(row.address), row.body) << row.address;
    }
}

TEST(DownloadText, GivesUpOnAServerThatNeverAnswers) {
    test::LoopbackHttpServer server;
    server.Serve("/silent", Reply{200, "", "", true});
    DownloadLimits limits;
    limits.total = 1000ms;
    const auto start = Clock::now();
    EXPECT_EQ(DownloadText(server.Url("/silent"), limits), std::nullopt);
    const auto took = Clock::now() - start;
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, test::Quickly(3000ms));
}

// One check, and what it did to the window's side.
struct Outcome {
    std::vector<std::string> lines;   // versions given to showUpdateLine
    std::vector<std::string> offers;  // addresses given to offerDownload
};

UpdateCheckHooks Recording(Outcome& outcome) {
    return UpdateCheckHooks{
        [&outcome](const UpdateInfo& info) { outcome.lines.push_back(info.newVersion); },
        [&outcome](const UpdateInfo& info) { outcome.offers.push_back(info.downloadAddress); }};
}

TEST(UpdateCheck, Decisions) {
    struct Row {
        const char* name;
        std::optional<std::string> update;    // nullopt: the update address answers 404
        std::optional<std::string> fallback;  // nullopt: nothing listens there
        bool boxTicked;
        bool showDialog;
        std::vector<std::string> requests;
        std::vector<std::string> lines;
        std::vector<std::string> offers;
    };
    const std::string announced = "https://skyvane.example/download/3.3.0/";
    const std::string fromFallback = "http://skyvane.example/fallback/3.4.0/";
    const Row rows[] = {
        {"status 5 announces",
         Fixture("announce.txt"),
         Fixture("robots_with_line.txt"),
         true,
         true,
         {"/skyvane/updatescenter.txt"},
         {"3.3.0"},
         {announced}},
        {"status 4 does not",
         Fixture("status4.txt"),
         Fixture("robots_with_line.txt"),
         true,
         true,
         {"/skyvane/updatescenter.txt"},
         {},
         {}},
        {"no line: the fallback is not read",
         Fixture("no_line.txt"),
         Fixture("robots_with_line.txt"),
         true,
         true,
         {"/skyvane/updatescenter.txt"},
         {},
         {}},
        {"last line without a line feed",
         Fixture("no_final_line_feed.txt"),
         Fixture("robots_with_line.txt"),
         true,
         true,
         {"/skyvane/updatescenter.txt"},
         {},
         {}},
        {"update text missing: the fallback announces",
         std::nullopt,
         Fixture("robots_with_line.txt"),
         true,
         true,
         {"/skyvane/updatescenter.txt", "/robots.txt"},
         {"3.4.0"},
         {fromFallback}},
        {"dialog turned off: the About page only",
         Fixture("announce.txt"),
         std::nullopt,
         true,
         false,
         {"/skyvane/updatescenter.txt"},
         {"3.3.0"},
         {}},
        {"box unticked at the first tick: no download",
         Fixture("announce.txt"),
         Fixture("announce.txt"),
         false,
         true,
         {},
         {},
         {}},
        {"javascript: address",
         Fixture("hostile_javascript_address.txt"),
         std::nullopt,
         true,
         true,
         {"/skyvane/updatescenter.txt"},
         {},
         {}},
        {"file: address",
         Fixture("hostile_file_address.txt"),
         std::nullopt,
         true,
         true,
         {"/skyvane/updatescenter.txt"},
         {},
         {}},
    };
    for (const Row& row : rows) {
        test::LoopbackHttpServer server;
        if (row.update) {
            server.Serve("/skyvane/updatescenter.txt", Reply{200, *row.update, "", false});
        }
        if (row.fallback) {
            server.Serve("/robots.txt", Reply{200, *row.fallback, "", false});
        }
        Outcome outcome;
        UpdateCheck check(Recording(outcome),
                          UpdateSources{server.Url("/skyvane/updatescenter.txt"), server.Url("/robots.txt"),
                                        UpdateMarker("Skyvane", "3.2.1")});
        check.RunUpdateCheck(row.boxTicked, row.showDialog);
        EXPECT_EQ(check.Running(), row.boxTicked) << row.name;
        EXPECT_TRUE(test::PumpUntil([&] { return !check.Running(); }, 10s)) << row.name;
        test::PumpFor(100ms);  // nothing more arrives
        EXPECT_EQ(server.Requests(), row.requests) << row.name;
        EXPECT_EQ(outcome.lines, row.lines) << row.name;
        EXPECT_EQ(outcome.offers, row.offers) << row.name;
        EXPECT_EQ(check.Found().available, !row.lines.empty()) << row.name;
        // At most one check per run.
        check.RunUpdateCheck(true, true);
        EXPECT_FALSE(check.Running()) << row.name;
    }
}

TEST(UpdateCheck, UnreachableUpdateServerFallsBackToTheMainSite) {
    test::LoopbackHttpServer server;
    server.Serve("/robots.txt", Reply{200, Fixture("robots_with_line.txt"), "", false});
    Outcome outcome;
    UpdateCheck check(Recording(outcome),
                      UpdateSources{ClosedUrl("/skyvane/updatescenter.txt"), server.Url("/robots.txt"),
                                    UpdateMarker("Skyvane", "3.2.1")});
    check.RunUpdateCheck(true, true);
    ASSERT_TRUE(test::PumpUntil([&] { return !check.Running(); }, 10s));
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/robots.txt"});
    EXPECT_EQ(outcome.lines, std::vector<std::string>{"3.4.0"});
    EXPECT_EQ(outcome.offers, std::vector<std::string>{"http://skyvane.example/fallback/3.4.0/"});
    EXPECT_EQ(check.Found().downloadAddress, "http://skyvane.example/fallback/3.4.0/");
}

// The longest time between two ticks of a 10 ms timer while `done` is pending.
std::chrono::milliseconds LongestStall(const std::function<bool()>& done, std::chrono::seconds limit) {
    wxTimer timer;
    auto last = Clock::now();
    auto longest = Clock::duration::zero();
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const auto now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    });
    timer.Start(10);
    test::PumpFor(50ms);  // the first tick's set-up is not the check's doing
    longest = Clock::duration::zero();
    last = Clock::now();
    test::PumpUntil(done, limit);
    timer.Stop();
    return std::chrono::duration_cast<std::chrono::milliseconds>(longest);
}

TEST(UpdateCheck, ServerThatNeverAnswersLeavesTheEventLoopRunning) {
    test::LoopbackHttpServer server;
    server.Serve("/skyvane/updatescenter.txt", Reply{200, "", "", true});
    Outcome outcome;
    DownloadLimits limits;
    limits.total = 1500ms;
    UpdateCheck check(Recording(outcome),
                      UpdateSources{server.Url("/skyvane/updatescenter.txt"), ClosedUrl("/robots.txt"),
                                    UpdateMarker("Skyvane", "3.2.1")},
                      limits);
    const auto start = Clock::now();
    check.RunUpdateCheck(true, true);
    const auto stall = LongestStall([&] { return !check.Running(); }, 10s);
    const auto took = Clock::now() - start;
    EXPECT_FALSE(check.Running());
    EXPECT_GE(took, 1400ms);
    EXPECT_LT(took, test::Quickly(5000ms));
    EXPECT_LT(stall, test::Quickly(50ms));
    EXPECT_EQ(server.Requests(), std::vector<std::string>{"/skyvane/updatescenter.txt"});
    EXPECT_TRUE(outcome.lines.empty());
    EXPECT_TRUE(outcome.offers.empty());
}

TEST(UpdateCheck, EndedWhileDownloadingStopsSoonAndNeverCallsBack) {
    test::LoopbackHttpServer server;
    server.Serve("/skyvane/updatescenter.txt", Reply{200, "", "", true});
    Outcome outcome;
    auto check = std::make_unique<UpdateCheck>(
        Recording(outcome), UpdateSources{server.Url("/skyvane/updatescenter.txt"), ClosedUrl("/robots.txt"),
                                          UpdateMarker("Skyvane", "3.2.1")});
    check->RunUpdateCheck(true, true);
    ASSERT_TRUE(test::PumpUntil([&] { return !server.Requests().empty(); }, 5s));
    const auto start = Clock::now();
    check.reset();
    EXPECT_LT(Clock::now() - start, test::Quickly(2500ms));
    test::PumpFor(200ms);
    EXPECT_TRUE(outcome.lines.empty());
}

}  // namespace
}  // namespace skyvane
