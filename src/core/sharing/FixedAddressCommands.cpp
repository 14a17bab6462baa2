#include "core/sharing/FixedAddressCommands.h"

#include "core/sharing/SharingCommand.h"

namespace skyvane {

std::wstring AdapterTcpipKeyPath(const std::wstring& adapterGuid) {
    return L"SYSTEM\\CurrentControlSet\\Services\\Tcpip\\Parameters\\Interfaces\\" + adapterGuid;
}

std::wstring AdapterBackupFileName(const std::wstring& adapterGuid) {
    return L"backup-tcpip-" + adapterGuid + L".txt";
}

std::optional<std::wstring> ExportBackupParameters(const std::wstring& keyPath,
                                                   const std::wstring& backupPath) {
    std::wstring key = L"HKEY_LOCAL_MACHINE\\" + keyPath;
    // Without an adapter the path ends in a backslash, which would escape the closing quote for
    // reg's argument parser; the key is the same without it.
    while (!key.empty() && key.back() == L'\\') {
        key.pop_back();
    }
    if (!IsSafeQuotedPath(key) || !IsSafeQuotedPath(backupPath)) {
        return std::nullopt;
    }
    return L"/d /c reg export \"" + key + L"\" \"" + backupPath + L"\" /y";
}

std::optional<std::wstring> ImportBackupParameters(const std::wstring& backupPath) {
    if (!IsSafeQuotedPath(backupPath)) {
        return std::nullopt;
    }
    return L"/d /c reg import \"" + backupPath + L"\"";
}

}  // namespace skyvane
