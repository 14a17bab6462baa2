// A session started as the window starts it, for the flow tests: its first work, the saved state
// and Ready(), then the virtual clock run until everything that start began has ended. Header
// only: it needs the session's library, which the flow tests link and the support library does not.
#pragma once

#include <memory>
#include <string>

#include "core/hotspot/MobileHotspotRequests.h"
#include "engine/HelperLocation.h"
#include "platform/Paths.h"
#include "platform/ProtectedFolder.h"
#include "session/HotspotSession.h"
#include "support/FlowHarness.h"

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

}  // namespace skyvane::test
