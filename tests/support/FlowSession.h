// A session started as the window starts it, for the flow tests: its first work, the saved state
// and Ready(), then the virtual clock run until everything that start began has ended; and the
// fixture most flows share. Header only: it needs the session's library, which the flow tests
// link and the support library does not.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/hotspot/MobileHotspotRequests.h"
#include "engine/HelperLocation.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/SimHost.h"

namespace skyvane::test {

inline std::unique_ptr<HotspotSession> BootSession(HotspotView& view, ManualScheduler& clock,
                                                   const SessionServices& services) {
    auto session = std::make_unique<HotspotSession>(view, services);
    session->BeginFirstWork();
    session->LoadSavedState();
    session->Ready();
    clock.RunAll();
    return session;
}

// What a flow types before its click: a name and a password, the first internet source. The
// clients list refreshes only when asked, so that the flow's own commands are all that run.
inline void TypeInputs(HotspotSession& session, FakeView& view, const std::wstring& name,
                       const std::wstring& password) {
    session.State().options.autoRefreshClients = false;
    view.name = name;
    view.password = password;
    view.selection = 0;
}

// The mobile hotspot's helper as the session starts it: a real serve child of the simulated host.
inline std::unique_ptr<SimhostServeHelper> MobileHotspotHelper(ManualScheduler& clock) {
    auto helper = std::make_unique<SimhostServeHelper>(clock);
    helper->serveCommandLine = *MobileHotspotServeCommandLine(MobileHotspotHelperPath());
    return helper;
}

// The set-up most flows share: a fresh simulated host, the virtual clock, the session on real
// children of that host, and the few questions the flows ask of them.
class FlowTest : public testing::Test {
protected:
    // The session started as the window starts it, with `name` and a password typed.
    void Boot(const std::wstring& name) {
        session = BootSession(view, clock, {&clock, &launcher, &runner});
        TypeInputs(*session, view, name, L"12345678");
    }
    void TearDown() override { session.reset(); }

    bool Started() const { return host.StateJson()["hostednetwork"]["started"] == true; }
    // How many command lines holding `fragment` were launched, from launch number `from` on.
    long Launches(const std::string& fragment, std::size_t from = 0) const {
        return std::count_if(
            launcher.launched.begin() + static_cast<long>(std::min(from, launcher.launched.size())),
            launcher.launched.end(),
            [&](const auto& l) { return l.commandLine.find(fragment) != std::string::npos; });
    }
    std::wstring Text(TextId entry) const { return session->Display().Text(entry); }
    const HotspotPresentation& State() const { return session->State().presentation; }

    SimHost host;
    ManualScheduler clock;
    SimhostLauncher launcher{clock};
    SimhostHiddenRunner runner{clock};
    FakeView view;
    std::unique_ptr<HotspotSession> session;
};

}  // namespace skyvane::test
