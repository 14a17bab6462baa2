// GUIDs as WinRT names interfaces, and the rule by which it names a parameterized one
// (IAsyncOperation<T>, IVectorView<T>, a generic delegate): a version 5 UUID, SHA-1 over a fixed
// namespace GUID and the instance's type signature. Computing them here keeps the program
// independent of headers that carry such IIDs precomputed (and sometimes wrong).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace skyvane {

struct Guid {
    std::uint32_t data1 = 0;
    std::uint16_t data2 = 0;
    std::uint16_t data3 = 0;
    std::array<std::uint8_t, 8> data4{};

    bool operator==(const Guid& other) const {
        return data1 == other.data1 && data2 == other.data2 && data3 == other.data3 && data4 == other.data4;
    }
    bool operator!=(const Guid& other) const { return !(*this == other); }
};

// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx", hex digits of either case, optionally in braces;
// nullopt for anything else.
std::optional<Guid> ParseGuid(std::string_view text);
// Lower case, without braces, as WinRT signatures write it inside their own braces.
std::string FormatGuid(const Guid& guid);

// For literals that are known to be well-formed; a malformed one gives the zero GUID.
Guid GuidOf(std::string_view text);

// The pieces of a type signature.
std::string InterfaceSignature(const Guid& iid);                                   // {iid}
std::string RuntimeClassSignature(std::string_view name, const Guid& defaultIid);  // rc(name;{iid})
std::string PinterfaceSignature(const Guid& genericIid,
                                std::string_view arguments);  // pinterface({piid};args)

// The IID of the parameterized type whose signature is `signature`.
Guid ParameterizedIid(std::string_view signature);

}  // namespace skyvane
