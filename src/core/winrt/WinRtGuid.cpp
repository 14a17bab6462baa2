#include "core/winrt/WinRtGuid.h"

#include "core/text/HexDigits.h"
#include "core/winrt/Sha1.h"

namespace skyvane {
namespace {

// The namespace WinRT hashes every parameterized type's signature under.
constexpr const char* kParameterizedNamespace = "11f47ad5-7b73-42c0-abae-878b1e16adee";

// The GUID's 16 bytes in network order, as the UUID rules hash and stamp them.
std::array<std::uint8_t, 16> Bytes(const Guid& guid) {
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < 4; ++i) {
        bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(guid.data1 >> (24 - 8 * i));
    }
    bytes[4] = static_cast<std::uint8_t>(guid.data2 >> 8);
    bytes[5] = static_cast<std::uint8_t>(guid.data2);
    bytes[6] = static_cast<std::uint8_t>(guid.data3 >> 8);
    bytes[7] = static_cast<std::uint8_t>(guid.data3);
    for (std::size_t i = 0; i < 8; ++i) {
        bytes[8 + i] = guid.data4[i];
    }
    return bytes;
}

Guid FromBytes(const std::uint8_t* bytes) {
    Guid guid;
    guid.data1 = (static_cast<std::uint32_t>(bytes[0]) << 24) | (static_cast<std::uint32_t>(bytes[1]) << 16) |
                 (static_cast<std::uint32_t>(bytes[2]) << 8) | bytes[3];
    guid.data2 = static_cast<std::uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.data3 = static_cast<std::uint16_t>((bytes[6] << 8) | bytes[7]);
    for (std::size_t i = 0; i < 8; ++i) {
        guid.data4[i] = bytes[8 + i];
    }
    return guid;
}

}  // namespace

std::optional<Guid> ParseGuid(std::string_view text) {
    if (text.size() == 38 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, 36);
    }
    if (text.size() != 36) {
        return std::nullopt;
    }
    std::uint8_t bytes[16] = {};
    std::size_t at = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (text[i] != '-') {
                return std::nullopt;
            }
            continue;
        }
        const int high = HexDigitValue(text[i]);
        const int low = i + 1 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes[at++] = static_cast<std::uint8_t>(high * 16 + low);
        ++i;
    }
    return FromBytes(bytes);
}

std::string FormatGuid(const Guid& guid) {
    const std::array<std::uint8_t, 16> bytes = Bytes(guid);
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kLowerHexDigits[bytes[i] >> 4];
        text += kLowerHexDigits[bytes[i] & 0x0F];
    }
    return text;
}

Guid GuidOf(std::string_view text) {
    return ParseGuid(text).value_or(Guid{});
}

std::string InterfaceSignature(const Guid& iid) {
    return "{" + FormatGuid(iid) + "}";
}

std::string RuntimeClassSignature(std::string_view name, const Guid& defaultIid) {
    return "rc(" + std::string(name) + ";" + InterfaceSignature(defaultIid) + ")";
}

std::string PinterfaceSignature(const Guid& genericIid, std::string_view arguments) {
    return "pinterface(" + InterfaceSignature(genericIid) + ";" + std::string(arguments) + ")";
}

Guid ParameterizedIid(std::string_view signature) {
    const std::array<std::uint8_t, 16> space = Bytes(GuidOf(kParameterizedNamespace));
    std::string input(space.begin(), space.end());
    input.append(signature.data(), signature.size());
    std::array<std::uint8_t, 20> hash = Sha1(input);
    hash[6] = static_cast<std::uint8_t>((hash[6] & 0x0F) | 0x50);  // version 5
    hash[8] = static_cast<std::uint8_t>((hash[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    return FromBytes(hash.data());
}

}  // namespace skyvane
