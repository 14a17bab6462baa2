/*
 * Converts between raw bytes and base64 text through libsodium, with both directions using the
 * same variant.
 */
#include "Base64.h"

#include <sodium.h>

#include <vector>

namespace skyvane::simhost {

std::string Base64Encode(const std::string& bytes) {
    constexpr int kVariant = sodium_base64_VARIANT_ORIGINAL;
    // The encoded length counts the closing null, which the return below relies on.
    std::vector<char> text(sodium_base64_ENCODED_LEN(bytes.size(), kVariant));
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(), kVariant);
    return text.data();
}

std::optional<std::string> Base64Decode(const std::string& text) {
    std::vector<unsigned char> bytes(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, libsodium stops at a foreign character without failing, so the end
    // must be checked too.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_ORIGINAL) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(bytes.data()), length);
}

}  // namespace skyvane::simhost
