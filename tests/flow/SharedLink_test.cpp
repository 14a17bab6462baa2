// The shared connection losing its link while the hotspot runs (the cable pulled): the status
// line says so, the hotspot stays up with its sharing, and both carry on once the link is back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane {
namespace {

// Plays a pulled and replugged cable against a running hotspot and checks the status line, the
// sharing and the number of table reads. Each test starts the hotspot through StartWith, changes
// the simulated adapter with Cable, then calls Refresh, since the status line is compared only
// after the client load and its queued work have run. Expected texts build on the network name
// given to Boot, so the two must change together.
class SharedLink : public test::FlowTest {
protected:
    void SetUp() override { Boot(L"Link-Net"); }
    // The clock is drained after the click and again after the monitor tick, because the phase is
    // expected to be Running only once both have been worked off. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    void StartWith(const std::wstring& source) {
        session->InternetSource().SelectByText(source);
        ASSERT_GE(view.selection, 0);
        session->Hotspot().StartStopClicked();
        clock.RunAll();
        session->MonitorTick();
        clock.RunAll();
        ASSERT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Running);
    }
    void Refresh() {
        session->Clients().LoadClients();
        clock.RunAll();
    }
    // The tests use "7" for the state reported as disconnected and "2" for the one that brings
    // back the plain active line.
    void Cable(const char* status) {
        ASSERT_EQ(host.Ctl({"adapter-status", "Ethernet", status}).exitCode, 0);
    }
    long TableReads() const { return Launches("interface show interface"); }
    nlohmann::json Shared() const { return host.StateJson()["sharing"]; }
};

TEST_F(SharedLink, ThePulledCableIsSaidAndTheHotspotAndItsSharingStay) {
    StartWith(L"Ethernet");
    Refresh();
    const std::wstring active = L"Link-Net" + Text(text_entry::kIsActive);
    EXPECT_EQ(view.statusLine, active);
    const nlohmann::json sharedBefore = Shared();
    // Without this check the later comparisons could pass on two equal states in which Ethernet
    // was never shared.
    ASSERT_EQ(sharedBefore["Ethernet"], "public");

    Cable("7");
    Refresh();
    EXPECT_EQ(view.statusLine, L"Link-Net is active; Ethernet is disconnected");
    EXPECT_EQ(session->State().presentation.lifecycle, LifecyclePhase::Running);
    EXPECT_EQ(view.lamp, Lamp::Green);
    EXPECT_TRUE(Started());
    EXPECT_EQ(Shared(), sharedBefore) << "sharing was taken down with the link";
    EXPECT_TRUE(session->SharingState().SharingApplied());
    // The next status read keeps saying it.
    Refresh();
    EXPECT_EQ(view.statusLine, L"Link-Net is active; Ethernet is disconnected");

    Cable("2");
    Refresh();
    EXPECT_EQ(view.statusLine, active);
    EXPECT_EQ(Shared(), sharedBefore);
    EXPECT_TRUE(Started());
}

TEST_F(SharedLink, AStopEndsTheSayingAndNoTableIsReadWhileIdle) {
    StartWith(L"Ethernet");
    Cable("7");
    Refresh();
    ASSERT_EQ(view.statusLine, L"Link-Net is active; Ethernet is disconnected");
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    session->MonitorTick();
    clock.RunAll();
    EXPECT_EQ(view.statusLine, Text(text_entry::kNoHotspotActive));
    // A refresh with nothing running reads no table.
    const long reads = TableReads();
    // Earlier refreshes already read the table, so the count is compared with the one just taken,
    // not with zero.
    Refresh();
    EXPECT_EQ(TableReads(), reads);
}

TEST_F(SharedLink, NothingSharedOrNoTableClaimsNothing) {
    // Ad hoc: no connection is shared, so no table is read and nothing is said about one.
    StartWith(Text(text_entry::kWithoutInternet));
    // The link is down here too, so a wrongly made read would have a disconnection to report.
    Cable("7");
    Refresh();
    EXPECT_EQ(TableReads(), 0);
    EXPECT_EQ(view.statusLine, L"Link-Net" + Text(text_entry::kIsActive));
}

TEST_F(SharedLink, ATableThatFailsOrLacksTheConnectionChangesNothing) {
    StartWith(L"Ethernet");
    Cable("7");
    ASSERT_EQ(
        host.Ctl({"fail", "interface show interface", "--stdout", "The RPC server is unavailable."}).exitCode,
        0);
    Refresh();
    // Shows that the read was tried, so the plain line comes from the unusable answer and not from
    // a skipped read.
    EXPECT_GT(TableReads(), 0);
    EXPECT_EQ(view.statusLine, L"Link-Net" + Text(text_entry::kIsActive));
    ASSERT_EQ(host.Ctl({"fail-clear"}).exitCode, 0);
    // This time the command succeeds with a well-formed table that lists only Wi-Fi. Ethernet is
    // still at "7", yet a missing row must not count as disconnected.
    ASSERT_EQ(host.Ctl({"fail", "interface show interface", "--exit", "0", "--stdout",
                        "Admin State    State          Type             Interface Name\n"
                        "-------------------------------------------------------------------------\n"
                        "Enabled        Connected      Dedicated        Wi-Fi\n"})
                  .exitCode,
              0);
    Refresh();
    EXPECT_EQ(view.statusLine, L"Link-Net" + Text(text_entry::kIsActive));
}

}  // namespace
}  // namespace skyvane
