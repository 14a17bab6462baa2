// The user's intent turned into queued commands: start (after checking the name, password and
// internet source), stop, and the first inspection of the hosted network.
#pragma once

#include <string>

namespace skyvane {

class HotspotFrame;

class HotspotControl {
public:
    explicit HotspotControl(HotspotFrame& frame) : frame_(frame) {}

    // The first inspection at start: drivers, status, security.
    void InspectHotspot();
    // ID_BUTTON7.
    void StartStopClicked();
    // Validation, sharing preparation, then create-and-start. Also used by the monitor and the
    // tray menu.
    void StartHotspot();
    void StopHotspot();
    // Forgets the hotspot connection's address-resolution cache (or one entry of it).
    void ClearHotspotArpCache();

    // Forgets every wireless network profile Windows has recorded (before each create, and by
    // the Wi-Fi reset).
    static void DeleteWirelessProfiles();

private:
    void CreateAndStart();
    void SetInputsEnabled(bool enabled);

    HotspotFrame& frame_;
};

}  // namespace skyvane
