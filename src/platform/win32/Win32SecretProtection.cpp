// The settings file's password under Windows' per-user data protection (DPAPI): only the same
// user on the same computer can open it. Written as "{dpapi}" and URL-safe base64 without
// padding, so neither "$$#" nor a line end can appear in the field.
#include "platform/SecretProtection.h"

#include <windows.h>

#include <bcrypt.h>
#include <wincrypt.h>

#include <algorithm>
#include <vector>

#include "core/settings/ProtectedSecretForm.h"

namespace skyvane::platform {
namespace {

// What the protection names the data in its own records; not a secret.
constexpr const wchar_t* kDescription = L"Skyvane hotspot password";

// Frees what CryptProtectData / CryptUnprotectData allocated for us.
struct BlobOwner {
    DATA_BLOB blob{};
    BlobOwner() = default;
    BlobOwner(const BlobOwner&) = delete;
    BlobOwner& operator=(const BlobOwner&) = delete;
    ~BlobOwner() {
        if (blob.pbData != nullptr) {
            SecureZeroMemory(blob.pbData, blob.cbData);
            LocalFree(blob.pbData);
        }
    }
};

std::string ToUrlSafeBase64(const BYTE* data, DWORD size) {
    DWORD length = 0;
    const DWORD flags = CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF;
    if (!CryptBinaryToStringA(data, size, flags, nullptr, &length)) {
        return {};
    }
    std::string text(length, '\0');
    if (!CryptBinaryToStringA(data, size, flags, text.data(), &length)) {
        return {};
    }
    std::string out;
    for (const char c : text) {
        if (c == '+') {
            out += '-';
        } else if (c == '/') {
            out += '_';
        } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
            out += c;
        }
        // '=', line ends and the terminating NUL are left out.
    }
    return out;
}

bool FromUrlSafeBase64(std::string text, std::vector<BYTE>& out) {
    if (!IsUrlSafeBase64(text)) {
        return false;
    }
    std::replace(text.begin(), text.end(), '-', '+');
    std::replace(text.begin(), text.end(), '_', '/');
    text.append((4 - text.size() % 4) % 4, '=');
    DWORD size = 0;
    if (!CryptStringToBinaryA(text.c_str(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64, nullptr,
                              &size, nullptr, nullptr)) {
        return false;
    }
    out.resize(size);
    return CryptStringToBinaryA(text.c_str(), static_cast<DWORD>(text.size()), CRYPT_STRING_BASE64,
                                out.data(), &size, nullptr, nullptr) != FALSE &&
           (out.resize(size), true);
}

}  // namespace

std::string ProtectSecret(const std::string& plain) {
    // One spare byte, so an empty password still hands the service a valid pointer.
    std::vector<BYTE> bytes(plain.begin(), plain.end());
    bytes.push_back(0);
    DATA_BLOB input{static_cast<DWORD>(plain.size()), bytes.data()};
    BlobOwner output;
    const BOOL protectedOk = CryptProtectData(&input, kDescription, nullptr, nullptr, nullptr,
                                              CRYPTPROTECT_UI_FORBIDDEN, &output.blob);
    SecureZeroMemory(bytes.data(), bytes.size());
    if (!protectedOk) {
        return {};
    }
    const std::string text = ToUrlSafeBase64(output.blob.pbData, output.blob.cbData);
    return text.empty() ? std::string() : kDpapiSecretTag + text;
}

std::optional<std::string> UnprotectSecret(const std::string& field) {
    const SecretForm form = SecretFormOf(field);
    if (form == SecretForm::Clear) {
        return field;
    }
    std::vector<BYTE> bytes;
    if (form != SecretForm::Dpapi || !FromUrlSafeBase64(SecretPayload(field), bytes)) {
        return std::nullopt;
    }
    DATA_BLOB input{static_cast<DWORD>(bytes.size()), bytes.data()};
    BlobOwner output;
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                            &output.blob)) {
        return std::nullopt;
    }
    return std::string(reinterpret_cast<const char*>(output.blob.pbData), output.blob.cbData);
}

std::string RandomPasswordText(std::size_t length) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    constexpr unsigned kLetters = sizeof kAlphabet - 1;
    // Bytes from 252 up are dropped, so each of the 36 characters is equally likely.
    constexpr unsigned kUsable = 256 / kLetters * kLetters;
    std::string text;
    while (text.size() < length) {
        BYTE batch[64];
        if (!BCRYPT_SUCCESS(BCryptGenRandom(nullptr, batch, sizeof batch, BCRYPT_USE_SYSTEM_PREFERRED_RNG))) {
            return {};
        }
        for (const BYTE b : batch) {
            if (b < kUsable && text.size() < length) {
                text += kAlphabet[b % kLetters];
            }
        }
    }
    return text;
}

}  // namespace skyvane::platform
