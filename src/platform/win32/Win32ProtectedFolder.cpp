// %ProgramData%\Skyvane. ProgramData lets every user create folders in it, and a folder a user
// created is theirs to fill: so the folder is trusted only while the administrators own it, its
// DACL is protected (nothing inherited from ProgramData) and no entry lets anyone else write.
#include "platform/ProtectedFolder.h"

#include <windows.h>
// After <windows.h>:
#include <aclapi.h>
#include <sddl.h>
#include <shlobj.h>

#include <string>

#include "ProductSettings.h"
#include "platform/CodePage.h"
#include "platform/win32/Win32Handles.h"
#include "platform/win32/Win32Paths.h"

namespace skyvane::platform {
namespace {

// Owner Administrators; a protected DACL: SYSTEM and Administrators full control, Users read and
// execute, each inherited by the files and folders inside.
constexpr const wchar_t* kFolderSddl = L"O:BAD:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)";

// Any right that changes the folder, what is in it, or who may do so.
constexpr ACCESS_MASK kChangingRights = FILE_WRITE_DATA | FILE_APPEND_DATA | FILE_WRITE_EA |
                                        FILE_WRITE_ATTRIBUTES | FILE_DELETE_CHILD | DELETE | WRITE_DAC |
                                        WRITE_OWNER | GENERIC_WRITE | GENERIC_ALL | MAXIMUM_ALLOWED;

// Wine keeps no access lists: the descriptor it reports is made from the Unix mode, with the
// Wine user as the owner of every file. There only what the mode can say is checked: nobody but
// that user (and the administrators) may change the folder.
bool RunningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

bool IsOwnUser(PSID sid) {
    HANDLE rawToken = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &rawToken)) {
        return false;
    }
    const win32::UniqueHandle token(rawToken);
    alignas(TOKEN_USER) unsigned char buffer[256] = {};
    DWORD size = 0;
    if (!GetTokenInformation(token.Get(), TokenUser, buffer, sizeof buffer, &size)) {
        return false;
    }
    return EqualSid(reinterpret_cast<TOKEN_USER*>(buffer)->User.Sid, sid) != FALSE;
}

bool IsAdministration(PSID sid) {
    return sid != nullptr && IsValidSid(sid) &&
           (IsWellKnownSid(sid, WinBuiltinAdministratorsSid) || IsWellKnownSid(sid, WinLocalSystemSid));
}

std::wstring WithoutSeparator(std::wstring folder) {
    while (folder.size() > 3 && (folder.back() == L'\\' || folder.back() == L'/')) {
        folder.pop_back();
    }
    return folder;
}

// The folder's descriptor, read from a handle opened on the folder itself (never through a
// junction or symbolic link in its place).
bool IsTrusted(const std::wstring& folder) {
    const win32::UniqueHandle handle(
        CreateFileW(folder.c_str(), READ_CONTROL | FILE_READ_ATTRIBUTES,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!handle) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle.Get(), &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return false;
    }
    PSID owner = nullptr;
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(handle.Get(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION | DACL_SECURITY_INFORMATION,
                        &owner, nullptr, &dacl, nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    const bool wine = RunningUnderWine();
    const auto mayChange = [wine](PSID sid) { return IsAdministration(sid) || (wine && IsOwnUser(sid)); };
    // A null DACL grants everyone everything.
    bool trusted = dacl != nullptr && mayChange(owner) &&
                   GetSecurityDescriptorControl(descriptor, &control, &revision) &&
                   (wine || (control & SE_DACL_PROTECTED) != 0);
    for (DWORD i = 0; trusted && i < dacl->AceCount; ++i) {
        void* entry = nullptr;
        if (!GetAce(dacl, i, &entry)) {
            trusted = false;
            break;
        }
        const auto* header = static_cast<const ACE_HEADER*>(entry);
        if (header->AceType == ACCESS_DENIED_ACE_TYPE) {
            continue;
        }
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE) {
            trusted = false;  // object and callback entries: not what the program writes
            break;
        }
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(entry);
        // Inherit-only entries too: they would give the right on every file made inside.
        if ((allowed->Mask & kChangingRights) != 0 && !mayChange(&allowed->SidStart)) {
            trusted = false;
        }
    }
    LocalFree(descriptor);
    return trusted;
}

bool Create(const std::wstring& folder) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(kFolderSddl, SDDL_REVISION_1, &descriptor,
                                                              nullptr)) {
        return false;
    }
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor, FALSE};
    const bool created = CreateDirectoryW(folder.c_str(), &attributes) != FALSE;
    LocalFree(descriptor);
    return created;
}

// A junction or symbolic link goes itself (RemoveDirectoryW and DeleteFileW remove the link, not
// what it points to); a folder is renamed aside, with whatever was planted in it.
bool SetAside(const std::wstring& folder) {
    const DWORD attributes = GetFileAttributesW(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ? RemoveDirectoryW(folder.c_str()) != FALSE
                                                            : DeleteFileW(folder.c_str()) != FALSE;
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return DeleteFileW(folder.c_str()) != FALSE;
    }
    for (int n = 1; n < 1000; ++n) {
        const std::wstring aside = folder + L".untrusted-" + std::to_wstring(n);
        if (MoveFileExW(folder.c_str(), aside.c_str(), 0)) {
            return true;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS && GetLastError() != ERROR_FILE_EXISTS) {
            return false;
        }
    }
    return false;
}

}  // namespace

std::string ProtectedDataFolder() {
    wchar_t base[MAX_PATH] = {};
    // CSIDL_COMMON_APPDATA comes from the machine's own settings; %ProgramData% is an environment
    // variable any user can set for their own programs.
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_COMMON_APPDATA, nullptr, SHGFP_TYPE_CURRENT, base))) {
        return {};
    }
    std::wstring folder = WithoutSeparator(base);
    return NarrowPath(folder) + "\\" + product::kName + "\\";
}

FolderCheck EnsureProtectedFolder(const std::string& path) {
    if (path.empty()) {
        return FolderCheck::Refused;
    }
    const std::wstring folder = WithoutSeparator(FromSystemCodePage(path));
    if (IsTrusted(folder)) {
        return FolderCheck::Trusted;
    }
    if (!SetAside(folder) || !Create(folder) || !IsTrusted(folder)) {
        return FolderCheck::Refused;
    }
    return FolderCheck::Recreated;
}

}  // namespace skyvane::platform
