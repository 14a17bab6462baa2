// The registry on the simulated machine's store, so the program, `reg export` and the scripts
// see one HKLM. A key object remembers its path; every call is one short transaction, as
// another process (simhost) may change the tree between two calls.
#include <exception>
#include <functional>

#include "platform/HostSystem.h"
#include "platform/Registry.h"
#include "platform/posix/PosixHostStore.h"
#include "store/Text.h"

namespace skyvane::platform {
namespace {

using simhost::HostStore;

std::string Utf8(const std::wstring& text) {
    return simhost::WideToUtf8(text);
}

// Turns an exception from the store, such as a machine file that cannot be opened, into
// RegStatus::Failed, so callers have only a status to check.
RegStatus Guarded(const std::function<RegStatus()>& body) {
    try {
        return body();
    } catch (const std::exception&) {
        return RegStatus::Failed;
    }
}

// HKLM is writable by administrators only; a key opened for reading cannot be written.
bool MayWrite(RegAccess access) {
    return access != RegAccess::Read;
}

// Holds a path and the access it was opened with, but no handle into the store, so the key may be
// deleted while the object lives. Elevation is checked when the object is made; later writes look
// only at access_.
class PosixRegistryKey final : public RegistryKey {
public:
    PosixRegistryKey(std::string path, RegAccess access) : path_(std::move(path)), access_(access) {}

    RegStatus QueryValue(const std::wstring& name, RegValue& out, std::size_t maxBytes) const override {
        return Guarded([&] {
            // Fetched anew in each call: SimulatedHostStore destroys the old store when the host
            // root changes, and a kept reference would dangle.
            HostStore& store = SimulatedHostStore();
            if (!store.RegKeyExists(path_)) {
                return RegStatus::Failed;  // ERROR_KEY_DELETED
            }
            const auto data = store.RegGetValue(path_, Utf8(name));
            if (!data) {
                return RegStatus::NotFound;
            }
            out.type = static_cast<RegType>(data->type);
            // The type is already set here, so a caller learns it even when the data does not fit.
            // Oversized data is dropped, not cut: with maxBytes 8, a value of 8 bytes is returned
            // whole, and one of 9 gives MoreData and empty data.
            if (data->bytes.size() > maxBytes) {
                out.data.clear();
                return RegStatus::MoreData;
            }
            out.data = data->bytes;
            return RegStatus::Ok;
        });
    }

    RegStatus SetValue(const std::wstring& name, const RegValue& value) override {
        // Decided before the store is touched, so a key opened for reading gives AccessDenied even
        // if it has since been deleted.
        if (!MayWrite(access_)) {
            return RegStatus::AccessDenied;
        }
        return Guarded([&] {
            simhost::RegData data;
            data.type = static_cast<std::uint32_t>(value.type);
            data.bytes = value.data;
            return SimulatedHostStore().RegSetValue(path_, Utf8(name), data) ? RegStatus::Ok
                                                                             : RegStatus::Failed;
        });
    }

    RegStatus DeleteValue(const std::wstring& name) override {
        if (!MayWrite(access_)) {
            return RegStatus::AccessDenied;
        }
        return Guarded([&] {
            return SimulatedHostStore().RegDeleteValue(path_, Utf8(name)) ? RegStatus::Ok
                                                                          : RegStatus::NotFound;
        });
    }

    RegStatus EnumSubKeys(std::vector<std::wstring>& out) const override {
        return Guarded([&] {
            // Cleared before the store is asked, so names from an earlier call do not survive a
            // failure. The list is complete only when the result is Ok.
            out.clear();
            for (const auto& name : SimulatedHostStore().RegSubKeys(path_)) {
                out.push_back(simhost::Utf8ToWide(name));
            }
            return RegStatus::Ok;
        });
    }

    RegStatus EnumValues(std::vector<std::wstring>& out) const override {
        return Guarded([&] {
            out.clear();
            for (const auto& name : SimulatedHostStore().RegValueNames(path_)) {
                out.push_back(simhost::Utf8ToWide(name));
            }
            return RegStatus::Ok;
        });
    }

private:
    std::string path_;
    RegAccess access_;
};

}  // namespace

RegStatus RegOpenKey(const std::wstring& path, RegAccess access, std::unique_ptr<RegistryKey>& out) {
    return Guarded([&] {
        const std::string key = Utf8(path);
        // Existence is tested before rights: without elevation, opening a missing key for writing
        // gives NotFound, and an existing one AccessDenied. In both cases out is left as it was.
        if (!SimulatedHostStore().RegKeyExists(key)) {
            return RegStatus::NotFound;
        }
        if (MayWrite(access) && !IsProcessElevated()) {
            return RegStatus::AccessDenied;
        }
        out = std::make_unique<PosixRegistryKey>(key, access);
        return RegStatus::Ok;
    });
}

RegStatus RegCreateKey(const std::wstring& path, RegAccess access, std::unique_ptr<RegistryKey>& out) {
    return Guarded([&] {
        // Creating needs elevation whatever access is asked for, even Read. The access still binds
        // the returned object: a key created with Read refuses SetValue and DeleteValue.
        if (!IsProcessElevated()) {
            return RegStatus::AccessDenied;
        }
        const std::string key = Utf8(path);
        SimulatedHostStore().RegCreateKey(key);
        out = std::make_unique<PosixRegistryKey>(key, access);
        return RegStatus::Ok;
    });
}

RegStatus RegDeleteKeyTree(const std::wstring& path) {
    return Guarded([&] {
        // Rights come before the lookup here, so without elevation a missing key gives
        // AccessDenied, not NotFound.
        if (!IsProcessElevated()) {
            return RegStatus::AccessDenied;
        }
        return SimulatedHostStore().RegDeleteTree(Utf8(path)) ? RegStatus::Ok : RegStatus::NotFound;
    });
}

}  // namespace skyvane::platform
