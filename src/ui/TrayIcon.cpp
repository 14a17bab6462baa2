#include "ui/TrayIcon.h"

#include "ui/Bitmaps.h"
#include "ui/HotspotFrame.h"

namespace skyvane {

TrayIcon::TrayIcon(HotspotFrame& frame) : frame_(frame) {}

void TrayIcon::SetTrayIcon() {
    SetIcon(LoadImage("logo", wxSize(16, 16)), frame_.Text(0) + "\n" + frame_.Text(121));
}

}  // namespace skyvane
