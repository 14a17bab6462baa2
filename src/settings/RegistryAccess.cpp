#include "settings/RegistryAccess.h"

#include <memory>

#include "core/Markers.h"
#include "core/text/RegistryData.h"
#include "platform/Registry.h"

namespace skyvane {
namespace {

using platform::RegAccess;
using platform::RegStatus;
using platform::RegType;

// Room for 512 UTF-16 units, counting a stored terminator.
constexpr std::size_t kMaxReadBytes = 1024;

std::wstring Widen(const std::string& text) {
    std::wstring wide;
    for (char ch : text) {
        // Without the unsigned step, a signed char 0xE9 would widen to 0xFFE9 instead of 0x00E9.
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(ch)));
    }
    return wide;
}

// Returns 1 when written, 0 when the key cannot be opened and -1 when the value is refused. A
// missing key is not created.
int SetValue(const std::wstring& keyPath, const std::wstring& valueName, RegType type,
             std::vector<std::uint8_t> data) {
    std::unique_ptr<platform::RegistryKey> key;
    if (platform::RegOpenKey(keyPath, RegAccess::SetValue, key) != RegStatus::Ok) {
        return 0;
    }
    return key->SetValue(valueName, {type, std::move(data)}) == RegStatus::Ok ? 1 : -1;
}

}  // namespace

std::wstring ReadRegistryString(const std::wstring& keyPath, const std::wstring& valueName) {
    std::unique_ptr<platform::RegistryKey> key;
    if (platform::RegOpenKey(keyPath, RegAccess::Read, key) != RegStatus::Ok) {
        return kFailureMarker;
    }
    platform::RegValue value;
    if (key->QueryValue(valueName, value, kMaxReadBytes) != RegStatus::Ok) {
        return kFailureMarker;
    }
    return RegistryValueText(value.data);
}

int WriteRegistryString(const std::wstring& keyPath, const std::wstring& valueName,
                        const std::wstring& text) {
    return SetValue(keyPath, valueName, RegType::Sz, StringValueData(text));
}

int WriteRegistryString(const std::string& keyPath, const std::string& valueName, const std::wstring& text) {
    return WriteRegistryString(Widen(keyPath), Widen(valueName), text);
}

int WriteRegistryMultiString(const std::wstring& keyPath, const std::wstring& valueName,
                             const std::string& text) {
    return SetValue(keyPath, valueName, RegType::MultiSz, SingleStringMultiSzData(text));
}

// Failures are not reported: a key that cannot be opened is passed over.
void DeleteRegistryValue(const std::wstring& keyPath, const std::wstring& valueName) {
    std::unique_ptr<platform::RegistryKey> key;
    if (platform::RegOpenKey(keyPath, RegAccess::AllAccess, key) == RegStatus::Ok) {
        key->DeleteValue(valueName);
    }
}

}  // namespace skyvane
