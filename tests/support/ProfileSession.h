// A session started as the window starts it, on a fresh simulated host whose user's profile
// folder (where AppData lies) and whose ProgramData folder (where the program's data folder lies)
// have the given name, with the flow harness around it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "session/HotspotSession.h"
#include "support/FlowHarness.h"
#include "support/FlowSession.h"
#include "support/SimHost.h"

namespace skyvane::test {

class ProfileSession {
protected:
    void Open(const std::string& profile) {
        appData = host.Root() + "/" + profile + "/AppData/Roaming";
        std::filesystem::create_directories(appData);
        setenv("AppData", appData.c_str(), 1);
        programData = host.Root() + "/" + profile + "/ProgramData";
        std::filesystem::create_directories(programData);
        setenv("ProgramData", programData.c_str(), 1);
        session = BootSession(view, clock, {&clock, &launcher, &runner});
    }
    void Close() {
        session.reset();
        unsetenv("AppData");
        unsetenv("ProgramData");
    }

    SimHost host;
    ManualScheduler clock;
    SimhostLauncher launcher{clock};
    SimhostHiddenRunner runner{clock};
    FakeView view;
    std::unique_ptr<HotspotSession> session;
    std::string appData;
    std::string programData;
};

}  // namespace skyvane::test
