// The registry of the machine, under HKEY_LOCAL_MACHINE, with the view of our own process.
#include "platform/Registry.h"

#include <windows.h>

#include "platform/win32/Win32Handles.h"

// <windows.h> maps these names onto its own A/W functions; ours are the interface's.
#undef RegOpenKey
#undef RegCreateKey

namespace skyvane::platform {
namespace {

using win32::UniqueHKey;

// A value outside the enumeration gets read access, the least of the three.
REGSAM Sam(RegAccess access) {
    switch (access) {
        case RegAccess::Read:
            return KEY_READ;
        case RegAccess::SetValue:
            return KEY_SET_VALUE;
        case RegAccess::AllAccess:
            return KEY_ALL_ACCESS;
    }
    return KEY_READ;
}

// Folds Windows' error codes into the interface's few results; a code not listed here becomes
// Failed.
RegStatus Status(LSTATUS error) {
    switch (error) {
        case ERROR_SUCCESS:
            return RegStatus::Ok;
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
            return RegStatus::NotFound;
        case ERROR_ACCESS_DENIED:
            return RegStatus::AccessDenied;
        case ERROR_MORE_DATA:
            return RegStatus::MoreData;
        default:
            return RegStatus::Failed;
    }
}

// Names for the enumeration buffers: the registry's own limits (255 for a key name, 16383 for a
// value name), plus the terminating NUL.
constexpr DWORD kMaxKeyName = 256;
constexpr DWORD kMaxValueName = 16384;

// Owns one open key and closes it when destroyed. RegOpenKey and RegCreateKey fill it through
// Key() before handing it out as a RegistryKey, so callers only get one that is open.
class Win32RegistryKey final : public RegistryKey {
public:
    UniqueHKey& Key() { return key_; }

    // Reads at most maxBytes. For an 8-byte value, a limit of 4 makes Windows answer
    // ERROR_MORE_DATA, and a limit of 0 succeeds with size 8, which is turned into MoreData below.
    // The size needed is not passed on, so the caller has to retry with a larger limit.
    RegStatus QueryValue(const std::wstring& name, RegValue& out, std::size_t maxBytes) const override {
        // Zero-filled, so a string stored without its NUL still ends inside the buffer.
        std::vector<std::uint8_t> buffer(maxBytes, 0);
        DWORD type = REG_NONE;
        DWORD size = static_cast<DWORD>(maxBytes);
        const LSTATUS error = RegQueryValueExW(key_.Get(), name.c_str(), nullptr, &type,
                                               buffer.empty() ? nullptr : buffer.data(), &size);
        // The type is written even when the read fails; the data is then emptied.
        out.type = static_cast<RegType>(type);
        if (error != ERROR_SUCCESS) {
            out.data.clear();
            return Status(error);
        }
        if (buffer.empty() && size > 0) {
            return RegStatus::MoreData;  // a null buffer only measures
        }
        // size now holds the bytes actually stored, so the unused tail of the buffer is dropped.
        buffer.resize(size);
        out.data = std::move(buffer);
        return RegStatus::Ok;
    }

    // The bytes go in exactly as given, so string data has to include its own terminating NUL.
    // Empty data is stored as a value of length zero.
    RegStatus SetValue(const std::wstring& name, const RegValue& value) override {
        return Status(RegSetValueExW(key_.Get(), name.c_str(), 0, static_cast<DWORD>(value.type),
                                     value.data.empty() ? nullptr : value.data.data(),
                                     static_cast<DWORD>(value.data.size())));
    }

    RegStatus DeleteValue(const std::wstring& name) override {
        return Status(RegDeleteValueW(key_.Get(), name.c_str()));
    }

    // On an error partway, out keeps the names gathered so far, so the list is complete only with
    // Ok.
    RegStatus EnumSubKeys(std::vector<std::wstring>& out) const override {
        out.clear();
        for (DWORD index = 0;; ++index) {
            wchar_t name[kMaxKeyName];
            // Set afresh each round: the call takes the buffer size with the NUL and replaces it
            // with the name's length without it. A length left from a short name would make the
            // next longer one fail.
            DWORD length = kMaxKeyName;
            const LSTATUS error =
                RegEnumKeyExW(key_.Get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
            if (error == ERROR_NO_MORE_ITEMS) {
                return RegStatus::Ok;
            }
            if (error != ERROR_SUCCESS) {
                return Status(error);
            }
            out.emplace_back(name, length);
        }
    }

    RegStatus EnumValues(std::vector<std::wstring>& out) const override {
        out.clear();
        // One heap buffer serves each round, since 16384 wide characters take 32 KB, a lot for the
        // stack. Only the first length characters are copied into the list.
        std::wstring name(kMaxValueName, L'\0');
        for (DWORD index = 0;; ++index) {
            DWORD length = kMaxValueName;
            const LSTATUS error =
                RegEnumValueW(key_.Get(), index, name.data(), &length, nullptr, nullptr, nullptr, nullptr);
            if (error == ERROR_NO_MORE_ITEMS) {
                return RegStatus::Ok;
            }
            if (error != ERROR_SUCCESS) {
                return Status(error);
            }
            out.emplace_back(name.data(), length);
        }
    }

private:
    UniqueHKey key_;
};

// Paths are HKLM's; one that begins with "HKEY_CURRENT_USER\\" is the current user's, the one
// place the program writes there (its start-up entry for a copy outside Program Files).
HKEY RootOf(const std::wstring& path, std::wstring& rest) {
    static const std::wstring kUser = L"HKEY_CURRENT_USER\\";
    if (path.size() > kUser.size() &&
        CompareStringOrdinal(path.c_str(), static_cast<int>(kUser.size()), kUser.c_str(),
                             static_cast<int>(kUser.size()), TRUE) == CSTR_EQUAL) {
        rest = path.substr(kUser.size());
        return HKEY_CURRENT_USER;
    }
    rest = path;
    return HKEY_LOCAL_MACHINE;
}

}  // namespace

RegStatus RegOpenKey(const std::wstring& path, RegAccess access, std::unique_ptr<RegistryKey>& out) {
    auto key = std::make_unique<Win32RegistryKey>();
    std::wstring rest;
    const HKEY root = RootOf(path, rest);
    const RegStatus status = Status(RegOpenKeyExW(root, rest.c_str(), 0, Sam(access), key->Key().Out()));
    if (status == RegStatus::Ok) {
        out = std::move(key);
    }
    return status;
}

RegStatus RegCreateKey(const std::wstring& path, RegAccess access, std::unique_ptr<RegistryKey>& out) {
    auto key = std::make_unique<Win32RegistryKey>();
    std::wstring rest;
    const HKEY root = RootOf(path, rest);
    const RegStatus status = Status(RegCreateKeyExW(root, rest.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                    Sam(access), nullptr, key->Key().Out(), nullptr));
    if (status == RegStatus::Ok) {
        out = std::move(key);
    }
    return status;
}

// A path that does not exist gives NotFound. The steps are not atomic: a failure midway can leave
// the key with part of its contents gone.
RegStatus RegDeleteKeyTree(const std::wstring& path) {
    // RegDeleteTreeW empties the key; the key itself goes with RegDeleteKeyW on its parent.
    UniqueHKey key;
    LSTATUS error = RegOpenKeyExW(HKEY_LOCAL_MACHINE, path.c_str(), 0, KEY_ALL_ACCESS, key.Out());
    if (error != ERROR_SUCCESS) {
        return Status(error);
    }
    error = RegDeleteTreeW(key.Get(), nullptr);
    // Closed before the deletion, because Windows only marks a key for deletion while a handle to
    // it is still open.
    key.Reset();
    if (error != ERROR_SUCCESS) {
        return Status(error);
    }
    // RegDeleteKeyW refuses a key that has subkeys, so the tree has to be emptied first.
    return Status(RegDeleteKeyW(HKEY_LOCAL_MACHINE, path.c_str()));
}

}  // namespace skyvane::platform
