// The Connected clients page with a real window and a running hotspot on a fresh simulated
// host: who appears, under which name and address, and what happens when they leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "engine/CapturedCommand.h"
#include "support/GuiTestMain.h"
#include "support/QuickScheduler.h"
#include "support/SimHost.h"
#include "ui/ControlIds.h"
#include "ui/HotspotFrame.h"
#include "ui/Messages.h"

namespace skyvane {
namespace {

using namespace std::chrono_literals;
using Row = std::array<std::string, 3>;  // Device, IP, MAC

// Drives the real window against a simulated host and compares the grid, the labels and the host's
// command log with what the clients did. A typical test starts the hosted network on the host,
// opens the frame, joins or removes clients through host control commands, then pumps events until
// the rows match. Settle waits for background work to end, and counts taken from the log show
// which commands ran and how often. The last part measures how long the event loop stalls during
// twenty name lookups, and times such lookups run one after another.
constexpr const char* kHotspotConnection = "Local Area Connection* 12";

class ClientsPageTest : public testing::Test {
protected:
    // wxWidgets puts off deleting a top-level window until the event loop runs, so the short pump
    // lets the deletion happen while pauses and messages, whose addresses the frame was given,
    // still exist. A test that ends before Open leaves frame null.
    void TearDown() override {
        if (frame != nullptr) {
            frame->Destroy();
            test::PumpFor(50ms);
        }
    }

    // The hosted network started from outside (another program or the console): the window's
    // first inspection finds it running.
    void StartHostedNetworkOutside() {
        ASSERT_EQ(host.Exec("netsh wlan set hostednetwork mode=allow ssid=Cafe-Net key=password1").exitCode,
                  0);
        ASSERT_EQ(host.Exec("netsh wlan start hostednetwork").exitCode, 0);
    }

    // Anything the window's first inspection should find has to be set up on the host before this
    // call. Clients joined afterwards are picked up by a later refresh.
    void Open() {
        frame = new HotspotFrame(nullptr, wxID_ANY, FrameServices{{&pauses}, &messages});
        frame->Show();
        Settle();
    }

    // A queue counts as finished when it is idle and its LastIndex is negative as well. Name
    // queries are not part of this condition, so the twenty-client test polls NameQueriesBusy for
    // them. The ASSERT macros return from the enclosing function, which is why the helper has to
    // stay void; a failure ends Settle, not the calling test.
    void Settle() {
        ASSERT_TRUE(test::PumpUntil(
            [&] {
                return pauses.Idle() && frame->Session().MainQueue().IsIdle() &&
                       frame->Session().MainQueue().LastIndex() < 0 &&
                       frame->Session().ClientsQueue().IsIdle() &&
                       frame->Session().ClientsQueue().LastIndex() < 0;
            },
            30s));
    }

    // As a click on the tab does: the page-change event reaches the window.
    void ShowClientsPage() { frame->Controls().notebook->SetSelection(ClientsPage::kPageIndex); }

    // ProcessWindowEvent runs the handlers before it returns, so a test can look at
    // ClientsRefreshRunning straight after the call without pumping events.
    void ClickRefresh() {
        wxButton* button = frame->Controls().refreshClients;
        wxCommandEvent click(wxEVT_BUTTON, ID_BUTTON4);
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }

    // An empty name leaves the argument out altogether instead of passing an empty string.
    // Addresses are given in lower case here, while the grid is expected to show them in upper
    // case.
    void Join(const std::string& mac, const std::string& ip, const std::string& name = "") {
        std::vector<std::string> args = {"client-join", mac, ip};
        if (!name.empty()) {
            args.push_back(name);
        }
        ASSERT_EQ(host.Ctl(args).exitCode, 0) << mac;
    }

    std::vector<Row> Rows() const {
        wxGrid* grid = frame->Controls().clientsGrid;
        std::vector<Row> rows;
        for (int r = 0; r < grid->GetNumberRows(); ++r) {
            rows.push_back({grid->GetCellValue(r, 0).ToStdString(), grid->GetCellValue(r, 1).ToStdString(),
                            grid->GetCellValue(r, 2).ToStdString()});
        }
        return rows;
    }

    // Compares the whole table, row order included, and succeeds at the first match, so
    // intermediate contents do no harm. An empty list waits for an empty grid. A timeout gives
    // false, leaving the caller to choose between EXPECT and ASSERT.
    bool WaitForRows(const std::vector<Row>& expected, std::chrono::milliseconds timeout) {
        return test::PumpUntil([&] { return Rows() == expected; }, timeout);
    }

    // Counts matching lines in a freshly fetched log, so it can be polled. The match is a plain
    // substring: "arp -a" also counts the lines that go on with "| findstr", and an address ending
    // in .20 would match one ending in .200 too.
    int Logged(const std::string& fragment) const {
        const std::vector<std::string> lines = host.LoggedCommands();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        }));
    }

    static std::string Describe(const std::vector<Row>& rows) {
        std::string text;
        for (const Row& row : rows) {
            text += "[" + row[0] + " | " + row[1] + " | " + row[2] + "] ";
        }
        return text;
    }

    test::SimHost host;
    test::QuickScheduler pauses;
    RecordingPresenter messages;
    // Null until Open. A wxWidgets top-level window is freed through Destroy, so the fixture must
    // not delete it.
    HotspotFrame* frame = nullptr;
};

TEST_F(ClientsPageTest, ThreeClientsAppearWithNameAddressAndMac) {
    StartHostedNetworkOutside();
    Open();
    ASSERT_EQ(frame->Session().State().presentation.hotspotState, kHotspotStarted);
    Join("aa:bb:cc:dd:ee:01", "192.168.173.57", "phone");
    Join("aa:bb:cc:dd:ee:02", "192.168.173.88");
    // A station with an old lease still in the cache: only the new address has a name.
    Join("aa:bb:cc:dd:ee:03", "192.168.173.30", "tablet");
    // The same MAC now has two addresses in the cache. Both are asked for a name, as the ping
    // counts at the end show, and the row must settle on .30.
    ASSERT_EQ(host.Ctl({"arp-add", kHotspotConnection, "192.168.173.20", "aa-bb-cc-dd-ee-03"}).exitCode, 0);

    // Taken before the tab switch, for the printed time; no check depends on it.
    const auto shown = std::chrono::steady_clock::now();
    ShowClientsPage();
    const std::vector<Row> expected = {{"phone", "192.168.173.57", "AA:BB:CC:DD:EE:01"},
                                       {"", "192.168.173.88", "AA:BB:CC:DD:EE:02"},
                                       {"tablet", "192.168.173.30", "AA:BB:CC:DD:EE:03"}};
    EXPECT_TRUE(WaitForRows(expected, 10s)) << Describe(Rows());
    std::printf("[ clients  ] three clients shown %lld ms after the page was shown\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::steady_clock::now() - shown)
                                           .count()));
    EXPECT_EQ(frame->Controls().clientCount->GetLabel(), "3");
    // Blue goes with a count above zero; the test where the last client leaves expects red at "0".
    EXPECT_EQ(frame->Controls().clientCount->GetForegroundColour(), *wxBLUE);
    EXPECT_TRUE(frame->Controls().clientCount->IsShown());
    EXPECT_TRUE(frame->Controls().clientsLabel->IsShown());
    EXPECT_FALSE(frame->Controls().noHotspot->IsShown());
    wxGrid* grid = frame->Controls().clientsGrid;
    int horizontal = 0;
    int vertical = 0;
    grid->GetCellAlignment(2, 1, &horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_CENTRE);
    EXPECT_EQ(vertical, wxALIGN_CENTRE);
    // The stale address was the one left out, and it left the cache (netsh runs on its own; the
    // window does not wait for it).
    EXPECT_TRUE(test::PumpUntil(
        [&] {
            return Logged("delete arpcache name=\"Local Area Connection* 12\" address=192.168.173.20") == 1;
        },
        5s));
    EXPECT_EQ(Logged("delete arpcache name=\"Local Area Connection* 12\" address=192.168.173.30"), 0);
    // An unshared hotspot is searched under 192.168.173. The shared one in the next test uses
    // 192.168.137, which differs just in the order of two digits.
    EXPECT_TRUE(Logged("arp -a | findstr /C:\"192.168.173\"") > 0);

    // Later refreshes ask nobody again: each address was asked once.
    test::PumpFor(2500ms);
    // The counts include .88, which has no name to give, and the stale .20. A lookup that brought
    // no name must therefore be remembered too, or later refreshes would repeat it.
    EXPECT_EQ(Logged("ping -a -n 1 -i 1 -w 1 192.168.173.57"), 1);
    EXPECT_EQ(Logged("ping -a -n 1 -i 1 -w 1 192.168.173.88"), 1);
    EXPECT_EQ(Logged("ping -a -n 1 -i 1 -w 1 192.168.173.30"), 1);
    EXPECT_EQ(Logged("ping -a -n 1 -i 1 -w 1 192.168.173.20"), 1);
    EXPECT_EQ(Rows(), expected);
}

TEST_F(ClientsPageTest, SharedHotspotLooksUpTheSharingScope) {
    Open();
    // Neither ChangeValue nor SetStringSelection sends a change event, so it is the click on the
    // start button that sets things going. SetStringSelection returns false when the list has no
    // such entry, hence the assertion around it.
    frame->Controls().ssid->ChangeValue("Cafe-Net");
    frame->Controls().password->ChangeValue("password1");
    ASSERT_TRUE(frame->Controls().internetSource->SetStringSelection("Ethernet"));
    wxCommandEvent click(wxEVT_BUTTON, ID_BUTTON7);
    click.SetEventObject(frame->Controls().startStop);
    frame->Controls().startStop->ProcessWindowEvent(click);
    Settle();
    ASSERT_EQ(frame->Session().State().presentation.hotspotState, kHotspotStarted);
    // A hotspot that runs without sharing would take the test back to the 192.168.173 case, so a
    // shared connection is required before the client joins with a 192.168.137 address.
    ASSERT_FALSE(frame->Session().SharingState().SharedConnectionName().empty());

    Join("aa:bb:cc:dd:ee:01", "192.168.137.57", "phone");
    ShowClientsPage();
    EXPECT_TRUE(WaitForRows({{"phone", "192.168.137.57", "AA:BB:CC:DD:EE:01"}}, 3s)) << Describe(Rows());
    EXPECT_TRUE(Logged("arp -a | findstr /C:\"192.168.137\"") > 0);
    EXPECT_EQ(frame->Controls().clientCount->GetLabel(), "1");
}

TEST_F(ClientsPageTest, ClientThatLeavesDisappearsAndItsEntryIsDeletedOnce) {
    StartHostedNetworkOutside();
    Open();
    Join("aa:bb:cc:dd:ee:01", "192.168.173.57", "phone");
    Join("aa:bb:cc:dd:ee:02", "192.168.173.88", "laptop");
    ShowClientsPage();
    ASSERT_TRUE(WaitForRows(
        {{"phone", "192.168.173.57", "AA:BB:CC:DD:EE:01"}, {"laptop", "192.168.173.88", "AA:BB:CC:DD:EE:02"}},
        3s))
        << Describe(Rows());

    ASSERT_EQ(host.Ctl({"client-leave", "aa:bb:cc:dd:ee:01"}).exitCode, 0);
    // Nothing clicks Refresh here; the page's own refresh has to notice that the phone has gone.
    EXPECT_TRUE(WaitForRows({{"laptop", "192.168.173.88", "AA:BB:CC:DD:EE:02"}}, 3s)) << Describe(Rows());
    EXPECT_EQ(frame->Controls().clientCount->GetLabel(), "1");
    // Two more refreshes: the departed client's entry is not deleted again.
    test::PumpFor(4500ms);
    // Loads begin two seconds apart, so two of them fit into the 4.5 seconds just pumped (2 + 2 =
    // 4). The count must still be one.
    EXPECT_EQ(Logged("delete arpcache name=\"Local Area Connection* 12\" address=192.168.173.57"), 1);
    EXPECT_EQ(Logged("address=192.168.173.88"), 0);
    // Records are kept in the order their names came back, which the two pings decide.
    const auto& records = frame->Session().Clients().Records();
    // A client that leaves loses its grid row but keeps its record, marked as departed: two
    // records stand against one row.
    ASSERT_EQ(records.size(), 2u);
    // Searches by MAC because the order of the records is not fixed. A MAC that is not found gives
    // false, the same answer as for a client still present.
    const auto departed = [&](const std::string& mac) {
        const auto it =
            std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.mac == mac; });
        return it != records.end() && it->departed;
    };
    EXPECT_TRUE(departed("aa:bb:cc:dd:ee:01"));
    EXPECT_FALSE(departed("aa:bb:cc:dd:ee:02"));

    // The last one leaves: the count turns red.
    ASSERT_EQ(host.Ctl({"client-leave", "aa:bb:cc:dd:ee:02"}).exitCode, 0);
    EXPECT_TRUE(WaitForRows({}, 3s)) << Describe(Rows());
    EXPECT_EQ(frame->Controls().clientCount->GetLabel(), "0");
    EXPECT_EQ(frame->Controls().clientCount->GetForegroundColour(), *wxRED);
}

TEST_F(ClientsPageTest, WithoutHotspotThePageSaysSoInRed) {
    Open();
    ShowClientsPage();
    test::PumpFor(1200ms);
    wxStaticText* noHotspot = frame->Controls().noHotspot;
    EXPECT_TRUE(noHotspot->IsShown());
    EXPECT_EQ(noHotspot->GetLabel(), frame->Text(text_entry::kNoHotspotCreated));
    EXPECT_EQ(noHotspot->GetForegroundColour(), *wxRED);
    EXPECT_FALSE(frame->Controls().clientsLabel->IsShown());
    EXPECT_FALSE(frame->Controls().clientCount->IsShown());
    EXPECT_EQ(frame->Controls().clientCount->GetLabel(), "-");
    EXPECT_EQ(frame->Controls().clientsGrid->GetNumberRows(), 0);

    // Refresh with no hotspot queues nothing.
    const int loads = Logged("arp -a");
    ClickRefresh();
    test::PumpFor(200ms);
    EXPECT_EQ(Logged("arp -a"), loads);
    EXPECT_TRUE(noHotspot->IsShown());
}

TEST_F(ClientsPageTest, ClientMissingFromTheAddressTableIsAuthenticating) {
    StartHostedNetworkOutside();
    Join("aa:bb:cc:dd:ee:01", "192.168.173.57", "phone");
    // Its cache entry is gone (Windows lets them age out); it has not been seen since.
    ASSERT_EQ(host.Exec(std::string("netsh interface ip delete arpcache name=\"") + kHotspotConnection + "\"")
                  .exitCode,
              0);
    Open();
    ShowClientsPage();
    // The station is still joined to the hotspot, so it keeps a row and is counted, with
    // placeholder texts where name and address would be.
    EXPECT_TRUE(WaitForRows({{"Unknown", "Authenticating...", "AA:BB:CC:DD:EE:01"}}, 3s)) << Describe(Rows());
    EXPECT_EQ(frame->Controls().clientCount->GetLabel(), "1");
    EXPECT_EQ(Logged("ping"), 0) << "nothing to ask without an address";
}

TEST_F(ClientsPageTest, SelectedClientStaysSelectedWhenItsRowMoves) {
    StartHostedNetworkOutside();
    Open();
    Join("aa:bb:cc:dd:ee:01", "192.168.173.57", "phone");
    Join("aa:bb:cc:dd:ee:02", "192.168.173.88", "laptop");
    Join("aa:bb:cc:dd:ee:03", "192.168.173.99", "tv");
    ShowClientsPage();
    // Checks the name as well as the number of rows, because the next step selects row 2 by its
    // index and that row must be the tv.
    ASSERT_TRUE(test::PumpUntil([&] { return Rows().size() == 3 && Rows()[2][0] == "tv"; }, 3s))
        << Describe(Rows());
    wxGrid* grid = frame->Controls().clientsGrid;
    grid->SelectRow(2);

    ASSERT_EQ(host.Ctl({"client-leave", "aa:bb:cc:dd:ee:01"}).exitCode, 0);
    ASSERT_TRUE(test::PumpUntil([&] { return Rows().size() == 2; }, 3s)) << Describe(Rows());
    // The grid can show two rows before the load that changed it has wound up. A click during a
    // running load is ignored, so the test settles first to make sure this refresh really happens.
    Settle();
    ClickRefresh();
    Settle();
    ASSERT_EQ(Rows().size(), 2u);
    // wxArrayInt(1, 1) is one element with the value 1. The tv was selected at index 2 and moves
    // to index 1 when the phone's row goes, so the selection has to follow the client and not the
    // index.
    EXPECT_EQ(grid->GetSelectedRows(), wxArrayInt(1, 1)) << "the tv, now in the second row";
    EXPECT_EQ(grid->GetGridCursorRow(), 1);
    EXPECT_EQ(grid->GetGridCursorCol(), 1);
    EXPECT_EQ(Rows()[1][0], "tv");
}

TEST_F(ClientsPageTest, RefreshWhileALoadRunsDoesNothing) {
    StartHostedNetworkOutside();
    Open();
    // Hold the status query of the next load back so it is still running at the second click.
    ASSERT_EQ(host.Ctl({"fail", "show hostednetwork", "--run", "--delay", "600", "--times", "1"}).exitCode,
              0);
    // Used as a baseline, since opening the window may already have logged such queries.
    const int loads = Logged("show hostednetwork");
    ClickRefresh();
    // Shows that the second click really meets a running load. No events are pumped between the
    // clicks, so the 600 ms delay has ample time to cover both.
    ASSERT_TRUE(frame->Session().Clients().ClientsRefreshRunning());
    ClickRefresh();
    Settle();
    EXPECT_EQ(Logged("show hostednetwork"), loads + 1);
}

TEST_F(ClientsPageTest, InactiveWindowRefreshesOnlyOnTheClientsPage) {
    StartHostedNetworkOutside();
    Open();
    frame->Session().State().options.autoRefreshClients = false;  // the ticks below are the test's own
    ClientsPage& page = frame->Session().Clients();
    const auto loads = [&] { return Logged("arp -a"); };
    const int before = loads();

    // ChangeSelection, unlike SetSelection, sends no page-change event, so the test reports the
    // page itself on the next line.
    frame->Controls().notebook->ChangeSelection(ClientsPage::kPageIndex);
    page.ClientsPageChanged(ClientsPage::kPageIndex);
    // The first argument is a time in seconds and the second says whether the window is active.
    // Invented times such as 100 and 102 let the test check the spacing without waiting.
    page.AutomaticRefresh(100, false);
    EXPECT_TRUE(page.ClientsRefreshRunning());
    page.AutomaticRefresh(100, false);  // still running: nothing more
    Settle();
    EXPECT_EQ(loads(), before + 1);
    page.AutomaticRefresh(101, false);  // one second after: not due yet
    Settle();
    EXPECT_EQ(loads(), before + 1);
    page.AutomaticRefresh(102, false);  // two seconds after the last load began
    Settle();
    EXPECT_EQ(loads(), before + 2);

    frame->Controls().notebook->ChangeSelection(0);
    page.ClientsPageChanged(0);
    // The last load began at 102, so at 200 and 210 the two seconds are long over and the other
    // page is what holds the refresh back.
    page.AutomaticRefresh(200, false);
    page.AutomaticRefresh(210, false);
    Settle();
    EXPECT_EQ(loads(), before + 2) << "no refresh for an inactive window on another page";

    // Page 0 is still selected, so becoming active overrides the page rule that stopped the calls
    // at 200 and 210.
    page.AutomaticRefresh(211, true);  // becoming active loads at once
    Settle();
    EXPECT_EQ(loads(), before + 3);
}

// The window keeps dispatching events while names are asked: the longest gap between ticks of a
// 10 ms timer during a refresh that finds 20 new clients, with prompt answers and with answers
// that each take a second.
class EventLoopGap {
public:
    // The handler runs on the event loop, so a blocked loop delays the next tick and the blocked
    // time shows up as a long gap. last_ is set before the timer starts, which makes the first gap
    // count from construction. A gap enters longest_ when the tick that ends it arrives.
    EventLoopGap() {
        timer_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            const auto now = std::chrono::steady_clock::now();
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        });
        last_ = std::chrono::steady_clock::now();
        timer_.Start(10);
    }
    long long LongestMs() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(longest_).count();
    }

private:
    wxTimer timer_;
    std::chrono::steady_clock::time_point last_;
    std::chrono::steady_clock::duration longest_{};
};

// The parameter is the delay of a ping answer in milliseconds. WithParamInterface is used because
// the fixture already derives from testing::Test, and TestWithParam would bring in a second such
// base.
class ClientsPageStall : public ClientsPageTest, public testing::WithParamInterface<int> {};

TEST_P(ClientsPageStall, TwentyNewClientsKeepTheWindowResponsive) {
    const int answerDelayMs = GetParam();
    StartHostedNetworkOutside();
    Open();
    frame->Session().State().options.autoRefreshClients = false;  // only the refresh under measurement
    if (answerDelayMs > 0) {
        ASSERT_EQ(host.Ctl({"fail", "ping", "--run", "--delay", std::to_string(answerDelayMs)}).exitCode, 0);
    }
    for (int i = 0; i < 20; ++i) {
        char mac[18];
        // Adding 16 keeps the last part at two hex digits: i = 0 gives 10 and i = 19 gives 23. The
        // address has 17 characters, which with the terminator fills the buffer exactly.
        std::snprintf(mac, sizeof mac, "aa:bb:cc:dd:ee:%02x", i + 16);
        // Addresses run from .100 to .119. Even numbers get a name, device0 to device18, and the
        // ten odd ones stay nameless.
        Join(mac, "192.168.173." + std::to_string(100 + i), i % 2 == 0 ? "device" + std::to_string(i) : "");
    }
    frame->Controls().notebook->ChangeSelection(ClientsPage::kPageIndex);

    const auto start = std::chrono::steady_clock::now();
    EventLoopGap gap;
    ClickRefresh();
    ASSERT_TRUE(test::PumpUntil(
        [&] {
            const std::vector<Row> rows = Rows();
            // Names can arrive after the load has ended, so both kinds of work must be over. The
            // size check comes before rows[18], so a shorter table is not indexed; device18 is the
            // last client with a name.
            return !frame->Session().Clients().ClientsRefreshRunning() &&
                   !frame->Session().Clients().NameQueriesBusy() && rows.size() == 20 &&
                   rows[18][0] == "device18";
        },
        60s))
        << Describe(Rows());
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf(
        "[ clients  ] 20 new clients, each name answer %d ms: longest event-loop gap %lld ms; "
        "all names in %lld ms; %zu name queries\n",
        answerDelayMs, gap.LongestMs(), static_cast<long long>(took.count()),
        frame->Session().Clients().NameQueriesStarted());
    EXPECT_EQ(frame->Session().Clients().NameQueriesStarted(), 20u);
    // A blocking query per client would hold the window for 20 answers in a row.
    EXPECT_LT(gap.LongestMs(), test::Quickly(500ms).count());
}

// With 1000 ms, queries run in a row would need at least 20 seconds for the twenty clients.
INSTANTIATE_TEST_SUITE_P(AnswerDelays, ClientsPageStall, testing::Values(0, 1000));

// For comparison: the same twenty queries run one after another as blocking commands.
TEST_F(ClientsPageTest, TwentyBlockingNameQueriesForComparison) {
    // No window is opened: the commands run directly on the test's thread, and their total time is
    // printed but not checked.
    StartHostedNetworkOutside();
    for (int i = 0; i < 20; ++i) {
        char mac[18];
        std::snprintf(mac, sizeof mac, "aa:bb:cc:dd:ee:%02x", i + 16);
        Join(mac, "192.168.173." + std::to_string(100 + i), "device" + std::to_string(i));
    }
    const auto start = std::chrono::steady_clock::now();
    int named = 0;
    for (int i = 0; i < 20; ++i) {
        const std::wstring out =
            RunCommandCaptured("cmd /d /c ping -a -n 1 -i 1 -w 1 192.168.173." + std::to_string(100 + i));
        // ping -a prints the host name it finds for an address, and here that name ends in
        // .mshome.net. All twenty clients joined with a name in this test, so twenty hits are
        // expected.
        named += out.find(L".mshome.net") != std::wstring::npos ? 1 : 0;
    }
    const auto took =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    std::printf("[ clients  ] 20 blocking name queries in a row: %lld ms\n",
                static_cast<long long>(took.count()));
    EXPECT_EQ(named, 20);
}

}  // namespace
}  // namespace skyvane
