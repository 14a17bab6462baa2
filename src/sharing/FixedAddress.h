// The hotspot's fixed address: on request the hosted network's adapter is given the sharing
// service's scope address as a fixed IPv4 address in the registry. Its TCP/IP key is exported to
// a backup file before the first change and imported again when the option goes off. Nothing
// changes while that adapter is unknown (before the hosted network's first start).
#pragma once

#include <string>

namespace skyvane {

class HiddenRunner;
class Scripts;
class Screen;

class FixedAddress {
public:
    FixedAddress(Screen& screen, Scripts& scripts, HiddenRunner& runner)
        : screen_(screen), scripts_(scripts), runner_(runner) {}

    // What a click on the option's box led to.
    enum class Toggle {
        Refused,           // a hotspot exists, or the hotspot's adapter is still unknown: the box
                           // went back, the user was told why
        Applied,           // switched off: the system follows the box
        NeedsConfirmation  // switched on: the box went back until the user confirms
    };

    // The click; `checked` is the box's state after it.
    Toggle SelfAssignIpToggled(bool checked);
    // The user confirmed: the box is ticked and the address applied.
    void ConfirmSelfAssignIp();
    // Brings the registry, the backup and the hosted network in line with the box.
    void SelfAssignIpApply();

    // <application data>\backup-tcpip-<adapter guid>.txt
    std::string BackupFilePath() const;

private:
    // True when the hosted network's adapter is known; an unknown one is looked for again first.
    bool AdapterKnown();
    void BringSystemInLine();
    void ApplyFixedAddress();
    void RemoveFixedAddress();
    void ExportAdapterBackup();
    void ImportAdapterBackup();
    void DisallowHostedNetwork();
    void RunCmd(const std::wstring& parameters);
    std::wstring AdapterKey() const;

    Screen& screen_;
    Scripts& scripts_;
    HiddenRunner& runner_;
    bool applying_ = false;
};

}  // namespace skyvane
