// Everything the program knows for the whole run, apart from the window: what the features
// share. The session owns one; features hold a reference.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/clients/ClientRecords.h"
#include "core/engine/OperationQueue.h"
#include "core/hotspot/HotspotAdapter.h"
#include "core/hotspot/HotspotStatus.h"
#include "core/hotspot/MobileHotspotTypes.h"
#include "core/settings/SettingsTable.h"
#include "core/text/TextTable.h"
#include "state/HotspotView.h"
#include "state/Presentation.h"

namespace skyvane {

// Where the program's own files are.
struct ProgramPaths {
    std::string programFolder;  // the executable's folder, with its trailing separator
    std::string settingsFile;   // settings.dat
    std::string wlanInfoFile;   // wlan_info.txt
    std::string resetScript;    // reset.bat in the protected data folder
};

struct ProgramState {
    TextTable texts;
    int languageIndex = 0;
    ProgramPaths paths;
    Options options;

    HotspotPresentation presentation;
    ClientsHeader clientsHeader;

    // What is known about the hosted network and its adapter.
    HotspotStatus lastStatus;
    std::vector<ClientMac> clientMacs;  // the clients of the last status output, in its order
    // Device names Windows gave with its clients (the mobile hotspot's list), by MAC; code page text.
    std::map<std::string, std::string> givenClientNames;
    HotspotAdapter adapter;
    // The shared connection while the interfaces' table says it has lost its link (the cable
    // pulled); empty while it has it, or nothing is shared.
    std::wstring sharedLinkLost;
    // The SSID of the hotspot last seen running.
    std::string runningSsid;
    // The internet-source item the user's last taken start had (its text): an automatic restart
    // starts with it again, whatever Windows made of it.
    std::wstring startSourceItem;
    // The last "show drivers" output that reported a usable adapter (written to wlan_info.txt).
    std::string driverInfoText;
    // The driver check found a hosting adapter and administrator rights: only then may the
    // window offer its inputs and the start button.
    bool adapterApproved = false;
    // The bands Windows' mobile hotspot reports as supported (empty: it cannot tell, or the
    // hosted network is in use).
    std::vector<TetheringWiFiBand> mobileBands;
    // The securities it offers (Windows 11 24H2 and later; empty before).
    std::vector<TetheringWiFiAuthenticationKind> mobileSecurities;
    // The wireless service is started at most once per run by the first inspection (a start
    // tries again each time).
    bool serviceStartAllowed = true;
    // A status read found WLAN AutoConfig not running (or its start was refused); a start starts
    // it first, and its own commands wait here until it runs.
    bool wirelessServiceStopped = false;
    std::vector<QueueEntry> startAfterService;
    // "ShowUpdateDialog" as read at start: "0" keeps a found update to the About page.
    bool showUpdateDialog = true;
    // The exit clean-up has begun: nothing new is started or stopped from here on.
    bool ending = false;
    // Seconds counted by the monitor since the start.
    int elapsedSeconds = 0;
};

}  // namespace skyvane
