// The Settings page's system changes on the simulated host: the Wi-Fi reset (asked first) and
// the hotspot's fixed address (refused while its adapter is unknown), with the user's profile
// folder holding a blank and an ampersand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Markers.h"
#include "core/text/Sha256.h"
#include "core/text/TextEntries.h"
#include "core/text/Utf8.h"
#include "engine/Scripts.h"
#include "platform/ProtectedFolder.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "session/HotspotSession.h"
#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"
#include "settings/WirelessProfiles.h"
#include "support/FlowHarness.h"
#include "support/ProfileSession.h"

namespace skyvane {
namespace {

using platform::RegAccess;
using platform::RegStatus;
using platform::RegType;

const std::wstring kHotspotTcpip =
    L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\{8F3A2C61-5B7D-4E19-A2C4-"
    L"6D1E9B0F7A35}";

class SettingsPage : public testing::Test, protected test::ProfileSession {
protected:
    void SetUp() override { Open("Tom & Jerry Smith"); }
    void TearDown() override { Close(); }

    std::vector<std::wstring> Profiles() const {
        std::unique_ptr<platform::RegistryKey> key;
        std::vector<std::wstring> names;
        if (platform::RegOpenKey(kNetworkProfilesKey, RegAccess::Read, key) == RegStatus::Ok) {
            key->EnumSubKeys(names);
        }
        return names;
    }
    std::vector<std::wstring> ProfileTypes() const {
        std::vector<std::wstring> types;
        for (const std::wstring& name : Profiles()) {
            types.push_back(ReadRegistryString(kNetworkProfilesKey + L"\\" + name, L"NameType"));
        }
        std::sort(types.begin(), types.end());
        return types;
    }
    int Logged(const std::string& text) const {
        int count = 0;
        for (const std::string& line : host.LoggedCommands()) {
            count += line.find(text) != std::string::npos;
        }
        return count;
    }
    std::string Mode() const { return host.StateJson()["hostednetwork"]["mode"]; }
    std::wstring ProgramValue(const wchar_t* name) const {
        return ReadRegistryString(ProgramKeyPath(), name);
    }
    bool Box() const { return view.OptionChecked(OptionBox::FixedAddress); }
    // The user's click on the fixed-address box, then "YES" when asked.
    void SwitchFixedAddressOn() {
        view.SetOption(OptionBox::FixedAddress, true);
        ASSERT_EQ(session->HotspotAddress().SelfAssignIpToggled(true),
                  FixedAddress::Toggle::NeedsConfirmation);
        session->HotspotAddress().ConfirmSelfAssignIp();
    }
    // The click on the reset button, then "YES" when asked.
    void ResetConfirmed() {
        ASSERT_EQ(session->Reset().ResetClicked(), WifiReset::Click::NeedsConfirmation);
        session->Reset().ConfirmReset();
    }
    void SwitchFixedAddressOff() {
        view.SetOption(OptionBox::FixedAddress, false);
        ASSERT_EQ(session->HotspotAddress().SelfAssignIpToggled(false), FixedAddress::Toggle::Applied);
    }
    std::string ExportOf(const std::wstring& key) const {
        const std::string file = host.Root() + "/compare.reg";
        std::string line = "reg export \"HKLM\\";
        for (const wchar_t ch : key) {
            line += static_cast<char>(ch);
        }
        host.Exec(line + "\" \"" + file + "\" /y");
        std::ifstream stream(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    }
};

TEST_F(SettingsPage, TheResetForgetsWirelessProfilesAndRestoresTheOptions) {
    // A third wireless profile with keys below it, an update dialog turned off, a hosted
    // network left disallowed, and both options off.
    std::unique_ptr<platform::RegistryKey> key;
    ASSERT_EQ(platform::RegCreateKey(
                  kNetworkProfilesKey + L"\\{B0000000-0000-0000-0000-00000000000B}\\Below\\Deeper",
                  RegAccess::AllAccess, key),
              RegStatus::Ok);
    ASSERT_EQ(platform::RegOpenKey(kNetworkProfilesKey + L"\\{B0000000-0000-0000-0000-00000000000B}",
                                   RegAccess::AllAccess, key),
              RegStatus::Ok);
    key->SetValue(L"NameType", {RegType::Dword, {71, 0, 0, 0}});
    key.reset();
    ASSERT_EQ(ProfileTypes(), (std::vector<std::wstring>{L"\x06", L"G", L"G", L"G"}));
    WriteRegistryString(ProgramKeyPath(), L"ShowUpdateDialog", L"0");
    host.Ctl({"set", "hostednetwork-mode", "disallow"});
    view.SetOption(OptionBox::CheckUpdates, false);
    view.SetOption(OptionBox::CloseToTray, false);

    ResetConfirmed();

    EXPECT_EQ(ProfileTypes(), std::vector<std::wstring>{L"\x06"}) << "only the wired profile stays";
    EXPECT_EQ(ProgramValue(L"ShowUpdateDialog"), kFailureMarker);
    EXPECT_TRUE(view.OptionChecked(OptionBox::CheckUpdates));
    EXPECT_TRUE(view.OptionChecked(OptionBox::CloseToTray));
    EXPECT_EQ(view.LastMessage(), L"Wlan configuration has been reset");
    EXPECT_EQ(view.messages.back().kind, kStatusInfo);
    EXPECT_TRUE(view.boxes.empty());
    EXPECT_EQ(Logged("ProgramData/Skyvane/reset.bat\" r \"Local Area Connection* 12\"\""), 1);
    EXPECT_EQ(Mode(), "allow") << "the batch file ran";

    // Once per run: the second click changes nothing.
    host.Ctl({"set", "hostednetwork-mode", "disallow"});
    WriteRegistryString(ProgramKeyPath(), L"ShowUpdateDialog", L"0");
    view.SetOption(OptionBox::CloseToTray, false);
    EXPECT_EQ(session->Reset().ResetClicked(), WifiReset::Click::Refused);
    EXPECT_EQ(view.boxes, std::vector<std::wstring>{L"A reset has already been done"});
    EXPECT_EQ(Logged("reset.bat"), 1);
    EXPECT_EQ(ProgramValue(L"ShowUpdateDialog"), L"0");
    EXPECT_FALSE(view.OptionChecked(OptionBox::CloseToTray));
    EXPECT_EQ(Mode(), "disallow");
}

// The batch file that runs is the program's own, written into the data folder right before it
// runs: one edited there, or planted beside the program, never runs.
TEST_F(SettingsPage, TheResetRunsTheBatchFileTheProgramCarries) {
    const std::string script = session->State().paths.resetScript;
    EXPECT_EQ(script, platform::ProtectedDataFolder() + "reset.bat");
    std::ofstream(script, std::ios::binary | std::ios::trunc)
        << "@echo planted> \"" << host.Root() << "/planted\"\r\n";
    ResetConfirmed();
    std::string own;
    ASSERT_TRUE(platform::LoadRcData(kResetScriptResource, own));
    std::ifstream stream(script, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()), own);
    EXPECT_FALSE(std::filesystem::exists(host.Root() + "/planted"));
    EXPECT_EQ(Logged("cmd /d /c \"\"" + script + "\" r"), 1);
}

TEST_F(SettingsPage, TheResetAsksFirstAndNoChangesNothing) {
    WriteRegistryString(ProgramKeyPath(), L"ShowUpdateDialog", L"0");
    host.Ctl({"set", "hostednetwork-mode", "disallow"});
    view.SetOption(OptionBox::CheckUpdates, false);
    view.SetOption(OptionBox::CloseToTray, false);
    session->State().options.closeToTray = false;
    const auto nothingChanged = [&](const char* when) {
        EXPECT_EQ(ProfileTypes(), (std::vector<std::wstring>{L"\x06", L"G", L"G"})) << when;
        EXPECT_EQ(ProgramValue(L"ShowUpdateDialog"), L"0") << when;
        EXPECT_FALSE(view.OptionChecked(OptionBox::CheckUpdates)) << when;
        EXPECT_FALSE(view.OptionChecked(OptionBox::CloseToTray)) << when;
        EXPECT_FALSE(session->State().options.closeToTray) << when;
        EXPECT_EQ(Logged("reset.bat"), 0) << when;
        EXPECT_EQ(Mode(), "disallow") << when;
        EXPECT_FALSE(session->Reset().ResetDone()) << when;
        EXPECT_NE(view.LastMessage(), L"Wlan configuration has been reset") << when;
    };

    // The click only asks; "NO" is no call at all. Asked again and again, nothing used up.
    for (int click = 0; click < 2; ++click) {
        EXPECT_EQ(session->Reset().ResetClicked(), WifiReset::Click::NeedsConfirmation);
        nothingChanged("asked");
    }
    EXPECT_TRUE(view.boxes.empty());

    // Asked with no hotspot, answered once one was started: refused, nothing forgotten.
    session->State().presentation.hotspotState = kHotspotStarted;
    session->Reset().ConfirmReset();
    EXPECT_EQ(view.boxes,
              std::vector<std::wstring>{L"Wi-Fi settings cannot be reset while a hotspot is active"});
    nothingChanged("answered while a hotspot runs");

    session->State().presentation.hotspotState = kHotspotNone;
    session->Reset().ConfirmReset();
    EXPECT_EQ(ProfileTypes(), std::vector<std::wstring>{L"\x06"});
    EXPECT_EQ(Logged("reset.bat"), 1);
    EXPECT_TRUE(session->Reset().ResetDone());
}

TEST_F(SettingsPage, NoResetWhileAHotspotExists) {
    session->State().presentation.hotspotState = kHotspotStarted;
    EXPECT_EQ(session->Reset().ResetClicked(), WifiReset::Click::Refused);
    EXPECT_EQ(view.boxes,
              std::vector<std::wstring>{L"Wi-Fi settings cannot be reset while a hotspot is active"});
    EXPECT_EQ(ProfileTypes(), (std::vector<std::wstring>{L"\x06", L"G", L"G"}));
    EXPECT_EQ(Logged("reset.bat"), 0);
    EXPECT_FALSE(session->Reset().ResetDone()) << "a reset is still possible once the hotspot is gone";
}

struct HostileName {
    const wchar_t* name;
    const char* logged;  // the parameters the batch file is started with
};

void PrintTo(const HostileName& c, std::ostream* os) {
    *os << EncodeUtf8(c.name);
}

class ResetNames : public SettingsPage, public testing::WithParamInterface<HostileName> {};

// The name would switch the hosted network off again if cmd ever read it as commands.
TEST_P(ResetNames, ConnectionNameNeverChangesWhatTheBatchFileRuns) {
    session->State().adapter.connectionName = GetParam().name;
    host.Ctl({"set", "hostednetwork-mode", "disallow"});
    ResetConfirmed();
    EXPECT_EQ(Logged(std::string("reset.bat\" ") + GetParam().logged), 1) << host.LoggedCommands().back();
    EXPECT_EQ(Mode(), "allow");
}

INSTANTIATE_TEST_SUITE_P(
    Table, ResetNames,
    testing::Values(HostileName{L"Wi-Fi (5G) ^ & netsh wlan set hostednetwork mode=disallow",
                                "r \"Wi-Fi (5G) ^ & netsh wlan set hostednetwork mode=disallow\""},
                    HostileName{L"Wi-Fi | netsh wlan set hostednetwork mode=disallow",
                                "r \"Wi-Fi | netsh wlan set hostednetwork mode=disallow\""},
                    HostileName{L"Wi-Fi\" & netsh wlan set hostednetwork mode=disallow & \"", "r"},
                    HostileName{L"Wi-Fi %ComSpec% & netsh wlan set hostednetwork mode=disallow", "r"},
                    HostileName{L"", "r"}));

TEST_F(SettingsPage, FixedAddressWalksThroughItsStates) {
    const std::string backup = session->HotspotAddress().BackupFilePath();
    ASSERT_NE(backup.find("Tom & Jerry Smith"), std::string::npos);
    const std::string before = ExportOf(kHotspotTcpip);

    // Ticked: nothing happens before the answer; "NO" leaves everything as it was.
    view.SetOption(OptionBox::FixedAddress, true);
    EXPECT_EQ(session->HotspotAddress().SelfAssignIpToggled(true), FixedAddress::Toggle::NeedsConfirmation);
    EXPECT_FALSE(Box());
    EXPECT_FALSE(std::filesystem::exists(backup));
    EXPECT_EQ(ProgramValue(L"SelfAssignIPAddress"), kFailureMarker);
    EXPECT_EQ(Logged("cmd /d /c reg export"), 0);

    // "YES": one export, both program values, the network disallowed, the address written.
    session->HotspotAddress().ConfirmSelfAssignIp();
    EXPECT_TRUE(Box());
    EXPECT_EQ(Logged("cmd /d /c reg export"), 1);
    EXPECT_TRUE(std::filesystem::exists(backup));
    EXPECT_EQ(ProgramValue(L"BackupTcpipHostedNetwork"), L"1");
    EXPECT_EQ(ProgramValue(L"SelfAssignIPAddress"), L"1");
    EXPECT_EQ(Mode(), "disallow");
    EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"IPAddress"), L"192.168.137.1");
    EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"SubnetMask"), L"255.255.255.0");
    std::unique_ptr<platform::RegistryKey> key;
    platform::RegValue mask;
    ASSERT_EQ(platform::RegOpenKey(kHotspotTcpip, RegAccess::Read, key), RegStatus::Ok);
    ASSERT_EQ(key->QueryValue(L"SubnetMask", mask, 1024), RegStatus::Ok);
    EXPECT_EQ(mask.type, RegType::MultiSz);
    EXPECT_EQ(mask.data.size(), 2 * 13 + 4u);

    // Off with the backup: the fixed values go, the backup comes back; file and mark stay.
    host.Ctl({"set", "hostednetwork-mode", "allow"});
    SwitchFixedAddressOff();
    EXPECT_EQ(ProgramValue(L"SelfAssignIPAddress"), kFailureMarker);
    EXPECT_EQ(ProgramValue(L"BackupTcpipHostedNetwork"), L"1");
    EXPECT_TRUE(std::filesystem::exists(backup));
    EXPECT_EQ(Mode(), "disallow");
    EXPECT_EQ(Logged("cmd /d /c reg import"), 1);
    EXPECT_EQ(ExportOf(kHotspotTcpip), before) << "the adapter's key is as it was";

    // On again: the backup there is kept, no new export.
    SwitchFixedAddressOn();
    EXPECT_EQ(Logged("cmd /d /c reg export"), 1);
    EXPECT_EQ(ProgramValue(L"SelfAssignIPAddress"), L"1");
    EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"IPAddress"), L"192.168.137.1");

    // Off without a backup (the file removed by hand): both values and both marks go.
    std::filesystem::remove(backup);
    SwitchFixedAddressOff();
    EXPECT_EQ(Logged("cmd /d /c reg export"), 1);
    EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"IPAddress"), kFailureMarker);
    EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"SubnetMask"), kFailureMarker);
    EXPECT_EQ(ProgramValue(L"SelfAssignIPAddress"), kFailureMarker);
    EXPECT_EQ(ProgramValue(L"BackupTcpipHostedNetwork"), kFailureMarker);
    EXPECT_EQ(Logged("cmd /d /c reg import"), 1);
}

TEST_F(SettingsPage, AMissingBackupIsMadeAgainOnlyOnTheWayOn) {
    const std::string before = ExportOf(kHotspotTcpip);
    const std::string backup = session->HotspotAddress().BackupFilePath();
    SwitchFixedAddressOn();
    SwitchFixedAddressOff();
    // The file goes (a cleaned profile); the mark stays. Switching on makes it again, from the
    // adapter's own settings.
    std::filesystem::remove(backup);
    SwitchFixedAddressOn();
    EXPECT_EQ(Logged("cmd /d /c reg export"), 2);
    std::ifstream stream(backup, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()), before);

    // Gone again while the address is fixed: switching off exports nothing (that copy would hold
    // the fixed address) and removes the address for good.
    std::filesystem::remove(backup);
    SwitchFixedAddressOff();
    EXPECT_EQ(Logged("cmd /d /c reg export"), 2);
    EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"IPAddress"), kFailureMarker);
}

// A registry editor's file as reg export writes it: UTF-16LE with its byte-order mark.
std::string RegFileBytes(const std::string& text) {
    std::string bytes = "\xFF\xFE";
    for (const char ch : text) {
        bytes += ch;
        bytes += '\0';
    }
    return bytes;
}

// A backup the program did not export is never imported, whatever it holds and however it came
// (left from before the user ever used the option, or swapped in while it was on); nor is one
// whose hash fits but which names another key. The user is told; the fixed address still goes.
TEST_F(SettingsPage, OnlyTheProgramsOwnBackupOfTheAdaptersKeyIsImported) {
    const std::wstring debuggerKey =
        L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Image File Execution Options\\sethc.exe";
    const std::string planted = RegFileBytes(
        "Windows Registry Editor Version 5.00\r\n\r\n"
        "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Image File Execution "
        "Options\\sethc.exe]\r\n\"Debugger\"=\"cmd.exe\"\r\n");
    struct Row {
        const char* what;
        std::function<void(const std::string& backup)> tamper;
    };
    const auto write = [](const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    };
    const auto read = [](const std::string& path) {
        std::ifstream stream(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    };
    const Row rows[] = {
        {"another key in place of the backup", [&](const std::string& backup) { write(backup, planted); }},
        {"another key with a hash that fits",
         [&](const std::string& backup) {
             write(backup, planted);
             WriteRegistryString(ProgramKeyPath(), L"BackupTcpipHash",
                                 DecodeUtf8(Sha256Hex(planted)).value());
         }},
        {"the adapter's key and another with a hash that fits",
         [&](const std::string& backup) {
             const std::string both = read(backup) + planted.substr(2);
             write(backup, both);
             WriteRegistryString(ProgramKeyPath(), L"BackupTcpipHash", DecodeUtf8(Sha256Hex(both)).value());
         }},
        {"the backup edited by one byte",
         [&](const std::string& backup) {
             std::string bytes = read(backup);
             bytes[bytes.size() - 4] ^= 1;
             write(backup, bytes);
         }},
        {"no hash kept (a file from before the option was used)",
         [&](const std::string&) { DeleteRegistryValue(ProgramKeyPath(), L"BackupTcpipHash"); }},
    };
    for (const Row& row : rows) {
        SwitchFixedAddressOn();
        const std::string backup = session->HotspotAddress().BackupFilePath();
        ASSERT_TRUE(std::filesystem::exists(backup)) << row.what;
        row.tamper(backup);
        view.messages.clear();
        const int imports = Logged("reg import");
        SwitchFixedAddressOff();
        EXPECT_EQ(Logged("reg import"), imports) << row.what;
        EXPECT_EQ(ReadRegistryString(debuggerKey, L"Debugger"), kFailureMarker) << row.what;
        EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"IPAddress"), kFailureMarker) << row.what;
        ASSERT_FALSE(view.messages.empty()) << row.what;
        EXPECT_EQ(view.messages.back().text, session->State().texts.Text(0, text_entry::kBackupNotImported))
            << row.what;
        std::filesystem::remove(backup);
    }
    // The program's own, untouched: imported.
    SwitchFixedAddressOn();
    SwitchFixedAddressOff();
    EXPECT_EQ(Logged("reg import"), 1);
}

TEST_F(SettingsPage, TheFixedAddressWaitsUntilNoHotspotExists) {
    session->State().presentation.hotspotState = kHotspotStarted;
    view.SetOption(OptionBox::FixedAddress, true);
    EXPECT_EQ(session->HotspotAddress().SelfAssignIpToggled(true), FixedAddress::Toggle::Refused);
    EXPECT_FALSE(Box());
    EXPECT_EQ(view.boxes,
              std::vector<std::wstring>{L"To apply this option the running hotspot must be first stopped!"});

    // Asked before the hotspot was started, answered after: still refused, nothing switched off.
    session->HotspotAddress().ConfirmSelfAssignIp();
    EXPECT_FALSE(Box());
    EXPECT_EQ(view.boxes.size(), 2u);
    EXPECT_EQ(Mode(), "allow");
    EXPECT_EQ(ProgramValue(L"SelfAssignIPAddress"), kFailureMarker);
    EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"IPAddress"), kFailureMarker);
    EXPECT_FALSE(std::filesystem::exists(session->HotspotAddress().BackupFilePath()));
}

// Before the hosted network's first start Windows has no adapter for it, and the session read
// none while the window was built.
TEST_F(SettingsPage, TheFixedAddressWaitsForTheHotspotsAdapter) {
    const std::string classKey =
        "SYSTEM\\CurrentControlSet\\Control\\Class\\{4D36E972-E325-11CE-BFC1-08002BE10318}\\0012";
    const std::wstring interfaces = L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces";
    ASSERT_EQ(host.Ctl({"reg-delete", classKey}).exitCode, 0);
    session->State().adapter.adapterGuid.clear();
    const std::wstring unknown =
        L"The hotspot's network adapter has not been found yet. Start the hotspot once, then try again.";

    view.SetOption(OptionBox::FixedAddress, true);
    EXPECT_EQ(session->HotspotAddress().SelfAssignIpToggled(true), FixedAddress::Toggle::Refused);
    EXPECT_FALSE(Box());
    EXPECT_EQ(view.boxes, std::vector<std::wstring>{unknown});
    // A question asked before the adapter went (or a stale one) is refused the same way.
    session->HotspotAddress().ConfirmSelfAssignIp();
    EXPECT_FALSE(Box());
    EXPECT_EQ(view.boxes, (std::vector<std::wstring>{unknown, unknown}));
    EXPECT_EQ(Logged("reg export"), 0);
    EXPECT_EQ(Logged("hostednetwork mode=disallow"), 0);
    EXPECT_EQ(Mode(), "allow");
    EXPECT_EQ(ReadRegistryString(interfaces, L"IPAddress"), kFailureMarker);
    EXPECT_EQ(ProgramValue(L"SelfAssignIPAddress"), kFailureMarker);
    EXPECT_EQ(ProgramValue(L"BackupTcpipHostedNetwork"), kFailureMarker);

    // Off while unknown (the option was on in an earlier run): only the program's mark goes.
    WriteRegistryString(ProgramKeyPath(), L"SelfAssignIPAddress", L"1");
    SwitchFixedAddressOff();
    EXPECT_EQ(ProgramValue(L"SelfAssignIPAddress"), kFailureMarker);
    EXPECT_EQ(Logged("reg import"), 0);
    EXPECT_EQ(Logged("hostednetwork mode=disallow"), 0);

    // Windows has made the adapter: the click reads it again and the option works.
    ASSERT_EQ(
        host.Ctl({"reg-set", classKey, "DriverDesc", "REG_SZ", "Microsoft Hosted Network Virtual Adapter"})
            .exitCode,
        0);
    ASSERT_EQ(host.Ctl({"reg-set", classKey, "NetCfgInstanceId", "REG_SZ",
                        "{8F3A2C61-5B7D-4E19-A2C4-6D1E9B0F7A35}"})
                  .exitCode,
              0);
    SwitchFixedAddressOn();
    EXPECT_TRUE(Box());
    EXPECT_EQ(session->State().adapter.adapterGuid, "{8F3A2C61-5B7D-4E19-A2C4-6D1E9B0F7A35}");
    EXPECT_EQ(ReadRegistryString(kHotspotTcpip, L"IPAddress"), L"192.168.137.1");
    EXPECT_EQ(ReadRegistryString(interfaces, L"IPAddress"), kFailureMarker);
    EXPECT_TRUE(std::filesystem::exists(session->HotspotAddress().BackupFilePath()));
    EXPECT_EQ(view.boxes.size(), 2u);
}

TEST_F(SettingsPage, ClicksWhileTheCommandsRunChangeNothing) {
    view.name = L"Busy-Net";
    view.password = L"12345678";
    bool clicked = false;
    runner.duringWait = [&] {
        if (clicked) {
            return;
        }
        clicked = true;
        session->Hotspot().StartStopClicked();
        view.SetOption(OptionBox::FixedAddress, false);
        EXPECT_EQ(session->HotspotAddress().SelfAssignIpToggled(false), FixedAddress::Toggle::Refused);
    };
    SwitchFixedAddressOn();
    runner.duringWait = nullptr;
    clock.RunAll();
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(Box()) << "the click during the change was set back";
    EXPECT_EQ(Logged("ssid=\"Busy-Net\""), 0) << "no hotspot was set up meanwhile";
    EXPECT_EQ(Mode(), "disallow");
    EXPECT_FALSE(session->State().presentation.operationInProgress);
    // Afterwards the start works as ever.
    session->Hotspot().StartStopClicked();
    clock.RunAll();
    EXPECT_EQ(Logged("ssid=\"Busy-Net\""), 1);
    EXPECT_EQ(host.StateJson()["hostednetwork"]["started"], true);
}

TEST_F(SettingsPage, TheOptionComesBackWithTheNextRun) {
    struct Case {
        const wchar_t* stored;  // nullptr: no value
        bool checked;
    };
    for (const Case& c : {Case{L"1", true}, Case{L"true", false}, Case{L"0", false}, Case{nullptr, false}}) {
        if (c.stored != nullptr) {
            WriteRegistryString(ProgramKeyPath(), L"SelfAssignIPAddress", c.stored);
        } else {
            DeleteRegistryValue(ProgramKeyPath(), L"SelfAssignIPAddress");
        }
        test::FakeView next;
        HotspotSession again(next, SessionServices{&clock, &launcher, &runner});
        again.BeginFirstWork();
        EXPECT_EQ(next.OptionChecked(OptionBox::FixedAddress), c.checked)
            << (c.stored ? c.stored : L"(none)");
    }
}

}  // namespace
}  // namespace skyvane
