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

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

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

// Binary mode keeps line endings and a missing last line feed exactly as stored, which the "last
// line without a line feed" row depends on. A file that cannot be read records a failure and
// yields an empty string, so the test carries on.
std::string Fixture(const std::string& name) {
    std::ifstream in(std::string(SKYVANE_TEST_DATA) + "/update/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A server on loopback that answers every request a byte at a time, one byte per `interval`,
// and never finishes: either the headers never end, or they promise a body that never does.
// Each byte is in time for any per-read time-out; only a bound on the whole transfer ends it.
class TricklingServer {
public:
    enum class Part { kHeaders, kBody };

    // The port is left at zero for the system to pick a free one, and getsockname reads the choice
    // back. The socket is already listening when the constructor returns, so a client may connect
    // at once, even before the thread has reached its first poll.
    TricklingServer(Part part, std::chrono::milliseconds interval) : part_(part), interval_(interval) {
        listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        // The calls depend on their order: each runs only if the one before it succeeded, and the
        // port is known only after bind.
        if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener_, 8) != 0 ||
            getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            ADD_FAILURE() << "cannot listen on loopback";
        }
        port_ = ntohs(address.sin_port);
        // Started last, because Run reads the part, the interval and the listener from the new
        // thread.
        thread_ = std::thread([this] { Run(); });
    }
    // The flag is raised before the join, or the join would wait for ever. The listener is closed
    // after it, since Run is still polling that descriptor until the thread ends; its 10 ms poll
    // keeps the wait short.
    ~TricklingServer() {
        stop_ = true;
        thread_.join();
        close(listener_);
    }
    TricklingServer(const TricklingServer&) = delete;
    TricklingServer& operator=(const TricklingServer&) = delete;

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Requests whose headers arrived.
    int Requests() const { return requests_; }
    // Bytes sent so far, over all connections.
    int BytesSent() const { return sent_; }

private:
    // State for one client. The request is gathered over as many reads as it takes, and `next`
    // lets connections be at different places in the same answer.
    struct Connection {
        int fd;
        std::string request;
        std::size_t next = 0;  // the next byte of the answer to send
    };

    // For kHeaders the text stops inside a header value, so the blank line that ends the headers
    // is not in it. For kBody the promised 65536 bytes are really there, but at 50 ms a byte they
    // would take some 55 minutes, far beyond the bound of a test.
    std::string Answer() const {
        if (part_ == Part::kHeaders) {
            return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nX-Never-Ending: " +
                   std::string(1 << 16, 'z');
        }
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 65536\r\n\r\n" +
               std::string(1 << 16, 'z');
    }

    // One thread serves all connections in passes: accept at most one client, read what has
    // arrived, then send a byte where one is due. Nothing in a pass may block for long, or the
    // trickle and the stop flag would both be held up.
    void Run() {
        const std::string answer = Answer();
        std::vector<Connection> connections;
        auto nextByte = Clock::now();
        while (!stop_) {
            pollfd listening{listener_, POLLIN, 0};
            // The 10 ms wait paces the loop. It limits how late the stop flag is noticed and how
            // far a byte can slip past its time when no client is connecting.
            if (poll(&listening, 1, 10) > 0) {
                // Accepted sockets are non-blocking, so the read loop below gets an error when
                // nothing is waiting, instead of hanging on one quiet client.
                const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
                if (fd >= 0) {
                    connections.push_back(Connection{fd, {}, 0});
                }
            }
            // Decided once for the whole pass, so every connection that is ready gets the same
            // chance of one byte. The next time is counted from this pass, which makes the
            // interval a minimum, not an exact rate.
            const bool byteDue = Clock::now() >= nextByte;
            for (Connection& connection : connections) {
                char buffer[4096];
                ssize_t got = 0;
                while ((got = recv(connection.fd, buffer, sizeof buffer, 0)) > 0) {
                    // Looking for the blank line both before and after the append counts a request
                    // once, in the read that completes it. It also works when the marker is split:
                    // with two of its four characters in one read and two in the next, the second
                    // read counts.
                    const bool complete = connection.request.find("\r\n\r\n") != std::string::npos;
                    connection.request.append(buffer, static_cast<std::size_t>(got));
                    if (!complete && connection.request.find("\r\n\r\n") != std::string::npos) {
                        ++requests_;
                    }
                }
                const bool asked = connection.request.find("\r\n\r\n") != std::string::npos;
                // No byte goes out before the client has sent its headers. MSG_NOSIGNAL turns a
                // write to a client that has hung up into an error, where the default signal would
                // end the test program. The position and the count move only for a byte that was
                // accepted.
                if (byteDue && asked && connection.next < answer.size() &&
                    send(connection.fd, answer.data() + connection.next, 1, MSG_NOSIGNAL) == 1) {
                    ++connection.next;
                    ++sent_;
                }
            }
            if (byteDue) {
                nextByte = Clock::now() + interval_;
            }
        }
        // Connections stay open until the server stops, even if the client has left, so the
        // descriptors are closed in this one place by the thread that uses them.
        for (const Connection& connection : connections) {
            close(connection.fd);
        }
    }

    Part part_;
    std::chrono::milliseconds interval_;
    int listener_ = -1;
    int port_ = 0;
    // The flag and both counters are shared between the server's thread and the test's, hence
    // atomic; the connections themselves stay local to Run.
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::atomic<int> sent_{0};
    std::thread thread_;
};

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
    // EA opens a three-byte UTF-8 sequence, and a line feed cannot continue it, so the text is not
    // valid UTF-8. The expected result is no text at all, not a repaired one.
    server.Serve("/latin1", Reply{200, "Wersj\xea\n", "", false});
    // 300 * 1024 is 307200 bytes. The row expects the download to be refused outright, not cut off
    // at a limit.
    server.Serve("/huge", Reply{200, std::string(300 * 1024, 'x'), "", false});
    // This redirect leads to another http address and is followed to its text. The next one leads
    // to a local file and must give nothing, just as the same file address does when asked for
    // directly.
    server.Serve("/moved", Reply{302, "", server.Url("/text"), false});
    server.Serve("/to-file", Reply{302, "", "file:///etc/passwd", false});
    struct Row {
        std::string address;
        // An empty body and no body are different results: /empty gives a string of length zero,
        // while a failed download gives nullopt.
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
    // The lower bound shows that the time limit ended the call, not an early error; 900 ms leaves
    // some slack under the 1000 ms set above.
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, test::Quickly(3000ms));
}

// Whatever arrives, a byte at a time: the headers or the body. The bound on the whole transfer
// ends it, and no per-read time-out would (each byte comes well within one).
TEST(DownloadText, GivesUpOnAServerThatTricklesWithinTheTotalTime) {
    for (const auto part : {TricklingServer::Part::kHeaders, TricklingServer::Part::kBody}) {
        // A byte each 50 ms makes about 30 in the 1500 ms allowed. The check below asks for 10,
        // which leaves room for a slow machine.
        TricklingServer server(part, 50ms);
        DownloadLimits limits;
        limits.connect = 500ms;  // longer than any pause between two bytes, shorter than the whole
        limits.total = 1500ms;
        const auto start = Clock::now();
        EXPECT_EQ(DownloadText(server.Url("/skyvane/updatescenter.txt"), limits), std::nullopt);
        const auto took = Clock::now() - start;
        // Exactly one request also shows that the download was not tried again after it timed out.
        EXPECT_EQ(server.Requests(), 1);
        EXPECT_GE(server.BytesSent(), 10);  // it did trickle, and was still trickling
        EXPECT_GE(took, 1400ms);
        EXPECT_LT(took, test::Quickly(2500ms));
    }
}

TEST(DownloadText, CancelStopsATrickleAtOnce) {
    TricklingServer server(TricklingServer::Part::kHeaders, 100ms);
    std::atomic<bool> cancel{false};
    // Waiting for three bytes puts the cancel in the middle of a transfer. The first byte comes
    // within about 100 ms of the request and the others 100 ms apart, so the flag is set after
    // roughly 300 ms.
    std::thread canceller([&] {
        while (server.BytesSent() < 3) {
            std::this_thread::sleep_for(10ms);
        }
        cancel = true;
    });
    const auto start = Clock::now();
    // With the default limits the total time is far longer than the bound checked below, so an
    // early return has to come from the flag.
    std::optional<std::string> body = DownloadText(server.Url("/x"), DownloadLimits{}, &cancel);
    const auto took = Clock::now() - start;
    // The thread holds references to the server and the flag, so it is joined before either goes
    // out of scope.
    canceller.join();
    EXPECT_EQ(body, std::nullopt);
    EXPECT_LT(took, test::Quickly(1000ms));  // three bytes, then at most a poll's slice
}

// One check, and what it did to the window's side.
struct Outcome {
    std::vector<std::string> lines;   // versions given to showUpdateLine
    std::vector<std::string> offers;  // addresses given to offerDownload
};

// Both hooks keep a reference to the outcome, so it must outlive the check that holds them. The
// tests declare the outcome first for that reason: locals are destroyed in reverse order.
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
        // The paths are compared in order, so a row shows not just what was announced but whether
        // the fallback was read at all, and that it came second.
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
            // A path that is not served is answered with 404, which is how a row makes its update
            // text missing while the server itself is reachable.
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
        // RunUpdateCheck returns while the download is still going, so a started check is running
        // at this point. With the box unticked nothing starts, and the wait below ends at once.
        EXPECT_EQ(check.Running(), row.boxTicked) << row.name;
        EXPECT_TRUE(test::PumpUntil([&] { return !check.Running(); }, 10s)) << row.name;
        test::PumpFor(100ms);  // nothing more arrives
        EXPECT_EQ(server.Requests(), row.requests) << row.name;
        EXPECT_EQ(outcome.lines, row.lines) << row.name;
        EXPECT_EQ(outcome.offers, row.offers) << row.name;
        // What was found follows the About page line, not the dialog: with the dialog turned off
        // there is no offer, yet the update still counts as available.
        EXPECT_EQ(check.Found().available, !row.lines.empty()) << row.name;
        // At most one check per run.
        check.RunUpdateCheck(true, true);
        // For the unticked row this shows that the skipped first call used up the one check, since
        // this second call has the box ticked and still starts nothing.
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
    // The refused connection went to another port and leaves no trace here, so the fallback's path
    // is the one entry. A refused connection thus leads to the fallback just as a 404 does.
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
    // The ticks are delivered by the same event loop as the check's events, so a handler that
    // blocks delays the next tick. Ticks at 0, 10 and 70 ms would give a longest gap of 60 ms.
    timer.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const auto now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    });
    timer.Start(10);
    test::PumpFor(50ms);  // the first tick's set-up is not the check's doing
    // Both values start afresh after the warm-up, so no gap from before the measured wait is
    // carried into it.
    longest = Clock::duration::zero();
    last = Clock::now();
    // Running into the limit is not reported from here, so the caller has to test its condition
    // again afterwards.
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
    // The two bounds on the total time show that the check waited for its 1500 ms limit, and the
    // stall bound that it did so without holding up the loop.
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
    // The end is tested in mid-download: once the server has seen the request, the worker is
    // waiting for an answer.
    ASSERT_TRUE(test::PumpUntil([&] { return !server.Requests().empty(); }, 5s));
    const auto start = Clock::now();
    check.reset();
    EXPECT_LT(Clock::now() - start, test::Quickly(500ms));
    // A result queued for the event loop would be delivered during this pump, so the empty outcome
    // below means something.
    test::PumpFor(200ms);
    EXPECT_TRUE(outcome.lines.empty());
}

// A server that trickles its headers a byte at a time would keep a download busy for the whole
// of its bound (20 s); the program's end may not wait for that.
TEST(UpdateCheck, EndedWhileTheServerTricklesStopsWithinAMoment) {
    TricklingServer server(TricklingServer::Part::kHeaders, 200ms);
    Outcome outcome;
    auto check = std::make_unique<UpdateCheck>(
        Recording(outcome), UpdateSources{server.Url("/skyvane/updatescenter.txt"), server.Url("/robots.txt"),
                                          UpdateMarker("Skyvane", "3.2.1")});
    check->RunUpdateCheck(true, true);
    // Two bytes sent mean the download is already receiving the answer, a different state from
    // waiting for its start.
    ASSERT_TRUE(test::PumpUntil([&] { return server.BytesSent() >= 2; }, 5s));
    const auto start = Clock::now();
    check.reset();
    EXPECT_LT(Clock::now() - start, test::Quickly(500ms));
    test::PumpFor(300ms);
    EXPECT_EQ(server.Requests(), 1);  // the fallback was not tried on the way out
    EXPECT_TRUE(outcome.lines.empty());
}

// A download that does not listen to its cancel flag (a system call that does not return when
// told, as a WinINet call blocked under Wine does not): the end waits about a second, no more,
// and the late result never reaches the window.
TEST(UpdateCheck, EndWaitsAMomentAtMostForADownloadThatIgnoresItsCancel) {
    // Shared and captured by value, because the worker goes on after the check is gone and must
    // not touch a local of this test.
    auto finished = std::make_shared<std::atomic<bool>>(false);
    const BoundedDownloader stubborn = [finished](const std::string&, const DownloadLimits&,
                                                  const std::atomic<bool>*) -> std::optional<std::string> {
        std::this_thread::sleep_for(2500ms);
        finished->store(true);
        // The late answer is a proper announcement of 3.3.0 for this marker. If it got through,
        // the hooks would record it, so the empty outcome at the end cannot be due to a bad text.
        return std::string("# Skyvane_App3.2.1-->5-->3.3.0-->https://skyvane.example/late/-->\n");
    };
    Outcome outcome;
    auto check =
        std::make_unique<UpdateCheck>(Recording(outcome),
                                      UpdateSources{"https://update.example/", "https://fallback.example/",
                                                    UpdateMarker("Skyvane", "3.2.1")},
                                      DownloadLimits{}, stubborn);
    check->RunUpdateCheck(true, true);
    // Gives the worker time to enter its sleep. About 2400 ms of that remain when the check is
    // destroyed, well beyond the second it may wait.
    test::PumpFor(100ms);
    const auto start = Clock::now();
    check.reset();
    const auto took = Clock::now() - start;
    EXPECT_GE(took, 900ms);  // it did wait for the worker a while
    EXPECT_LT(took, test::Quickly(1500ms));
    // Still false here, so the destructor returned because it gave up waiting, not because the
    // worker had finished.
    EXPECT_FALSE(finished->load());
    // The worker finishes later, on its own; nothing of it reaches the window.
    EXPECT_TRUE(test::PumpUntil([&] { return finished->load(); }, 5s));
    test::PumpFor(300ms);
    EXPECT_TRUE(outcome.lines.empty());
    EXPECT_TRUE(outcome.offers.empty());
}

}  // namespace
}  // namespace skyvane
