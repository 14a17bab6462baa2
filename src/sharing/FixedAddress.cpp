#include "sharing/FixedAddress.h"

#include <cstdio>
#include <utility>

#include "core/engine/OutputBound.h"
#include "core/sharing/AdapterBackupCheck.h"
#include "core/sharing/FixedAddressCommands.h"
#include "core/text/Sha256.h"
#include "core/text/TextEntries.h"
#include "engine/FileChecks.h"
#include "engine/HiddenRunner.h"
#include "engine/Scripts.h"
#include "hotspot/AdapterDiscovery.h"
#include "platform/BoundedFileRead.h"
#include "platform/CodePage.h"
#include "settings/ProgramRegistry.h"
#include "settings/RegistryAccess.h"
#include "state/Screen.h"

namespace skyvane {
namespace {

constexpr int kCommandPauseMs = 200;

const wchar_t* const kSelfAssignValue = L"SelfAssignIPAddress";
const wchar_t* const kBackupMadeValue = L"BackupTcpipHostedNetwork";
// The SHA-256 of the backup as exported: only that file is ever imported.
const wchar_t* const kBackupHashValue = L"BackupTcpipHash";

std::wstring Wide(const std::string& text) {
    return platform::FromSystemCodePage(text);
}

}  // namespace

FixedAddress::Toggle FixedAddress::SelfAssignIpToggled(bool checked) {
    HotspotView& view = screen_.View();
    if (applying_) {
        // A click while reg and netsh still run for the last one: that change goes on as it is.
        view.SetOption(OptionBox::FixedAddress, !checked);
        return Toggle::Refused;
    }
    if (screen_.Presentation().hotspotState != kHotspotNone) {
        view.SetOption(OptionBox::FixedAddress, !checked);
        view.ShowMessage(screen_.Text(text_entry::kStopHotspotFirst),
                         screen_.Text(text_entry::kMessageCaption));
        return Toggle::Refused;
    }
    if (!checked) {
        SelfAssignIpApply();
        return Toggle::Applied;
    }
    // Ticked only once the user has said yes.
    view.SetOption(OptionBox::FixedAddress, false);
    if (!AdapterKnown()) {
        view.ShowMessage(screen_.Text(text_entry::kHotspotAdapterUnknown),
                         screen_.Text(text_entry::kMessageCaption));
        return Toggle::Refused;
    }
    return Toggle::NeedsConfirmation;
}

bool FixedAddress::AdapterKnown() {
    HotspotAdapter& adapter = screen_.State().adapter;
    if (adapter.adapterGuid.empty()) {
        // Read while the window was built, which on a first run comes before Windows has made
        // the hosted network's adapter (its first start does): it may be there by now.
        HotspotAdapter found = DiscoverHotspotAdapter();
        if (!found.adapterGuid.empty()) {
            adapter = std::move(found);
        }
    }
    return !adapter.adapterGuid.empty();
}

void FixedAddress::ConfirmSelfAssignIp() {
    // The question does not hold the window: a hotspot may have been started meanwhile, and
    // switching the hosted network off would end it.
    if (screen_.Presentation().hotspotState != kHotspotNone) {
        screen_.View().ShowMessage(screen_.Text(text_entry::kStopHotspotFirst),
                                   screen_.Text(text_entry::kMessageCaption));
        return;
    }
    if (!AdapterKnown()) {
        screen_.View().ShowMessage(screen_.Text(text_entry::kHotspotAdapterUnknown),
                                   screen_.Text(text_entry::kMessageCaption));
        return;
    }
    screen_.View().SetOption(OptionBox::FixedAddress, true);
    SelfAssignIpApply();
}

std::string FixedAddress::BackupFilePath() const {
    return scripts_.DataFolder() +
           platform::ToSystemCodePage(AdapterBackupFileName(Wide(screen_.State().adapter.adapterGuid)));
}

std::wstring FixedAddress::AdapterKey() const {
    return AdapterTcpipKeyPath(Wide(screen_.State().adapter.adapterGuid));
}

void FixedAddress::SelfAssignIpApply() {
    // The window keeps handling clicks while the commands run; meanwhile no hotspot may be
    // started (the hosted network is about to be switched off) and the option stays as it is.
    HotspotPresentation& presentation = screen_.Presentation();
    const bool wasBusy = presentation.operationInProgress;
    presentation.operationInProgress = true;
    applying_ = true;
    BringSystemInLine();
    applying_ = false;
    presentation.operationInProgress = wasBusy;
}

void FixedAddress::BringSystemInLine() {
    if (!AdapterKnown()) {
        // Without the adapter's GUID its key's path would be the parent of every adapter's key:
        // nothing of the system is touched. Only the program's own mark can go with the box.
        if (!screen_.View().OptionChecked(OptionBox::FixedAddress)) {
            DeleteRegistryValue(ProgramKeyPath(), kSelfAssignValue);
        }
        return;
    }
    // The backup lives in the data folder; one that is not the administrators' own goes aside
    // (with whatever backup it held) before anything is looked at.
    scripts_.PrepareFolder();
    const std::string backup = BackupFilePath();
    const std::wstring selfAssign = ReadRegistryString(ProgramKeyPath(), kSelfAssignValue);
    const std::wstring backupMade = ReadRegistryString(ProgramKeyPath(), kBackupMadeValue);
    const bool checked = screen_.View().OptionChecked(OptionBox::FixedAddress);

    if (checked) {
        // A backup that was made once but has gone is made again before anything changes. Never
        // on the way off: the key then holds the fixed address itself, and importing such a
        // "backup" after removing the address would put it straight back.
        if (backupMade == L"1" && !IsReadableFile(backup)) {
            ExportAdapterBackup();
        }
        if (selfAssign == L"1" && backupMade != L"1" && !IsReadableFile(backup)) {
            ExportAdapterBackup();
        }
        if (!IsReadableFile(backup)) {
            ExportAdapterBackup();
            WriteRegistryString(ProgramKeyPath(), kBackupMadeValue, L"1");
        }
        WriteRegistryString(ProgramKeyPath(), kSelfAssignValue, L"1");
        ApplyFixedAddress();
        return;
    }
    if (IsReadableFile(backup)) {
        DeleteRegistryValue(ProgramKeyPath(), kSelfAssignValue);
        RemoveFixedAddress();
        ImportAdapterBackup();
    } else {
        RemoveFixedAddress();
        DeleteRegistryValue(ProgramKeyPath(), kSelfAssignValue);
        DeleteRegistryValue(ProgramKeyPath(), kBackupMadeValue);
    }
}

void FixedAddress::ApplyFixedAddress() {
    // The new address takes effect when the adapter next comes up; a start allows it again.
    DisallowHostedNetwork();
    const std::string& scope = screen_.State().adapter.scopeAddress;
    WriteRegistryMultiString(AdapterKey(), L"IPAddress", scope.empty() ? kUnknownAddress : scope);
    WriteRegistryMultiString(AdapterKey(), L"SubnetMask", kFixedSubnetMask);
}

void FixedAddress::RemoveFixedAddress() {
    DisallowHostedNetwork();
    DeleteRegistryValue(AdapterKey(), L"IPAddress");
    DeleteRegistryValue(AdapterKey(), L"SubnetMask");
}

void FixedAddress::ExportAdapterBackup() {
    // A path that cannot be passed safely makes no backup, as a failed export would; the next
    // change tries again.
    if (!scripts_.PrepareFolder()) {
        return;
    }
    const std::string backup = BackupFilePath();
    // Whatever an earlier run left under the name is never taken for this export's result.
    std::remove(backup.c_str());
    DeleteRegistryValue(ProgramKeyPath(), kBackupHashValue);
    if (const auto parameters = ExportBackupParameters(AdapterKey(), Wide(backup))) {
        RunCmd(*parameters);
    }
    std::string bytes;
    if (platform::ReadFileBounded(backup, kScriptFileLimit, bytes) == platform::FileRead::Read) {
        WriteRegistryString(ProgramKeyPath(), kBackupHashValue, Wide(Sha256Hex(bytes)));
    }
}

void FixedAddress::ImportAdapterBackup() {
    // reg import writes any key a file names, as administrator: only the program's own export
    // of the adapter's key goes in. The hash lives under HKLM, out of reach of the user's programs.
    std::string bytes;
    const std::string backup = BackupFilePath();
    const std::wstring hash = ReadRegistryString(ProgramKeyPath(), kBackupHashValue);
    const bool own = scripts_.PrepareFolder() &&
                     platform::ReadFileBounded(backup, kScriptFileLimit, bytes) == platform::FileRead::Read &&
                     hash == Wide(Sha256Hex(bytes)) && BackupHoldsOnlyTheAdapterKey(bytes, AdapterKey());
    if (!own) {
        screen_.ShowStatusEntry(text_entry::kBackupNotImported, kStatusError);
        return;
    }
    if (const auto parameters = ImportBackupParameters(Wide(backup))) {
        RunCmd(*parameters);
    }
}

void FixedAddress::DisallowHostedNetwork() {
    RunCmd(kDisallowHostedNetworkParameters);
}

void FixedAddress::RunCmd(const std::wstring& parameters) {
    runner_.RunHiddenAndWait(L"open", L"cmd", parameters, L"", kCommandPauseMs);
}

}  // namespace skyvane
