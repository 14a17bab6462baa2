// The application object: one copy, with administrator rights, one main window.
#pragma once

#include <memory>

#include <wx/app.h>

namespace skyvane {

namespace platform {
class InstanceLock;
}

class HotspotFrame;

class HotspotApp : public wxApp {
public:
    HotspotApp();
    ~HotspotApp() override;

    bool OnInit() override;

    // The program-wide main window (null before it exists and after it is gone).
    static HotspotFrame* MainFrame();

private:
    std::unique_ptr<platform::InstanceLock> instanceLock_;
};

// Windows Vista or later: the major version is above 5.
bool IsVistaOrLater();

}  // namespace skyvane
