// The program's icon in the notification area.
#pragma once

#include <wx/taskbar.h>

namespace skyvane {

class HotspotFrame;

class TrayIcon : public wxTaskBarIcon {
public:
    explicit TrayIcon(HotspotFrame& frame);

    // The "logo" icon with the product title and its one-line description, in the current
    // language.
    void SetTrayIcon();

private:
    HotspotFrame& frame_;
};

}  // namespace skyvane
