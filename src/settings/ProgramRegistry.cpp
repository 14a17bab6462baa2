#include "settings/ProgramRegistry.h"

#include <memory>

#include "ProductSettings.h"
#include "core/Markers.h"
#include "platform/CodePage.h"
#include "platform/DesktopStartup.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "settings/RegistryAccess.h"

namespace skyvane {
namespace {

// Widens char by char, which suits only an ASCII name.
std::wstring ProductWord() {
    const std::string name = product::kName;
    return std::wstring(name.begin(), name.end());
}

}  // namespace

std::wstring ProgramKeyPath() {
    return L"SOFTWARE\\" + ProductWord();
}

ProgramValues ReadProgramValues() {
    std::unique_ptr<platform::RegistryKey> key;
    // Only a missing key is created. After any other failure the reads below yield markers and the
    // defaults stay.
    if (platform::RegOpenKey(ProgramKeyPath(), platform::RegAccess::AllAccess, key) ==
        platform::RegStatus::NotFound) {
        platform::RegCreateKey(ProgramKeyPath(), platform::RegAccess::AllAccess, key);
    }
    key.reset();

    ProgramValues values;
    const std::wstring shared = ReadRegistryString(ProgramKeyPath(), L"SharedConnection");
    const std::wstring showUpdate = ReadRegistryString(ProgramKeyPath(), kShowUpdateDialogValue);
    const std::wstring selfAssign = ReadRegistryString(ProgramKeyPath(), L"SelfAssignIPAddress");
    if (shared != kFailureMarker) {
        values.sharedConnection = shared;
    }
    // Only a stored "0" hides the dialog; an unreadable value shows it.
    values.showUpdateDialog = showUpdate == kFailureMarker || showUpdate != L"0";
    if (selfAssign != kFailureMarker) {
        values.selfAssignAddress = selfAssign == L"1";
    }
    return values;
}

std::wstring ReadStartupEntry() {
    std::wstring data = ReadRegistryString(kRunKeyPath, ProductWord());
    if (data == kFailureMarker || data.empty()) {
        data = ReadRegistryString(kUserRunKeyPath, ProductWord());
    }
    return data == kFailureMarker ? std::wstring() : data;
}

void AddStartupEntry(const std::string& executablePath) {
    const bool machineWide = platform::IsProtectedProgramFolder(executablePath);
    const std::wstring key = machineWide ? kRunKeyPath : kUserRunKeyPath;
    if (!machineWide) {
        // Windows has it for every user; a fresh profile (or the simulated one) may not yet.
        std::unique_ptr<platform::RegistryKey> created;
        platform::RegCreateKey(key, platform::RegAccess::SetValue, created);
    }
    DeleteRegistryValue(machineWide ? kUserRunKeyPath : kRunKeyPath, ProductWord());
    WriteRegistryString(key, ProductWord(), L"\"" + platform::FromSystemCodePage(executablePath) + L"\"");
    platform::AddDesktopStartup(executablePath);
}

void RemoveStartupEntry() {
    DeleteRegistryValue(kRunKeyPath, ProductWord());
    DeleteRegistryValue(kUserRunKeyPath, ProductWord());
    platform::RemoveDesktopStartup();
}

}  // namespace skyvane
