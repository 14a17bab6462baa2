// Registry access under HKEY_LOCAL_MACHINE, shaped after RegOpenKeyExW / RegCreateKeyExW /
// RegQueryValueExW / RegSetValueExW / RegDeleteValueW / RegEnumKeyExW / RegEnumValueW /
// RegDeleteTreeW. Data is kept as the raw bytes Windows stores (REG_SZ is UTF-16LE with its NUL),
// so callers see exactly what a Windows program would see.
//
// win32/: the real registry. posix/: the simulated host's store, shared with `simhost`, so the
// program, `reg export` and the scripts all see one registry.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skyvane::platform {

enum class RegType : std::uint32_t {
    None = 0,
    Sz = 1,        // REG_SZ
    ExpandSz = 2,  // REG_EXPAND_SZ
    Binary = 3,    // REG_BINARY
    Dword = 4,     // REG_DWORD (little endian)
    MultiSz = 7,   // REG_MULTI_SZ
    Qword = 11,    // REG_QWORD
};

// The few outcomes callers tell apart; everything else is Failed.
enum class RegStatus { Ok, NotFound, AccessDenied, MoreData, Failed };

// KEY_READ, KEY_SET_VALUE, KEY_ALL_ACCESS.
enum class RegAccess { Read, SetValue, AllAccess };

struct RegValue {
    RegType type = RegType::None;
    std::vector<std::uint8_t> data;
};

// An open key (an HKEY on Windows). Closed when destroyed.
class RegistryKey {
public:
    virtual ~RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    // RegQueryValueExW with a buffer of maxBytes: MoreData when the data is larger.
    virtual RegStatus QueryValue(const std::wstring& name, RegValue& out, std::size_t maxBytes) const = 0;
    virtual RegStatus SetValue(const std::wstring& name, const RegValue& value) = 0;
    virtual RegStatus DeleteValue(const std::wstring& name) = 0;
    // Names of the direct subkeys / values, in the store's order.
    virtual RegStatus EnumSubKeys(std::vector<std::wstring>& out) const = 0;
    virtual RegStatus EnumValues(std::vector<std::wstring>& out) const = 0;

protected:
    RegistryKey() = default;
};

// Paths are relative to HKEY_LOCAL_MACHINE, backslash separated, case-insensitive.
// Open fails with NotFound when the key does not exist; Create makes every missing level.
RegStatus RegOpenKey(const std::wstring& path, RegAccess access, std::unique_ptr<RegistryKey>& out);
RegStatus RegCreateKey(const std::wstring& path, RegAccess access, std::unique_ptr<RegistryKey>& out);
// Deletes a key with all its subkeys and values (RegDeleteTreeW followed by RegDeleteKeyW).
RegStatus RegDeleteKeyTree(const std::wstring& path);

}  // namespace skyvane::platform
