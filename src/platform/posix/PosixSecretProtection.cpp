// libsodium secretbox under a per-user key file. The key is the whole secret: it lives in the
// user's configuration folder (0700) as a 0600 file, is made once from the system's random source
// and is refused when anyone else could read it, since such a key protects nothing.
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <vector>

#include "core/settings/ProtectedSecretForm.h"
#include "platform/Paths.h"
#include "platform/SecretProtection.h"

namespace skyvane::platform {
namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;
constexpr const char* kKeyFileName = "secret.key";

bool SodiumReady() {
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    return ready;
}

std::string KeyPath() {
    return SettingsFolder() + kKeyFileName;
}

bool ReadAll(int fd, unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = read(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The existing key, when it is a regular file of the right size that only this user can reach.
std::optional<Key> ReadKey(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    Key key{};
    struct stat info {};
    const bool usable = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
                        (info.st_mode & (S_IRWXG | S_IRWXO)) == 0 &&
                        info.st_size == static_cast<off_t>(key.size()) && ReadAll(fd, key.data(), key.size());
    close(fd);
    if (!usable) {
        sodium_memzero(key.data(), key.size());
        return std::nullopt;
    }
    return key;
}

// Makes the key on first use: written whole to a private temporary file, then linked into place,
// which fails rather than replaces when another run made one meanwhile (that one is used then).
std::optional<Key> CreateKey(const std::string& path) {
    std::string temp = path + ".XXXXXX";
    const int fd = mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    Key key{};
    randombytes_buf(key.data(), key.size());
    const bool written =
        fchmod(fd, S_IRUSR | S_IWUSR) == 0 && WriteAll(fd, key.data(), key.size()) && fsync(fd) == 0;
    close(fd);
    const bool linked = written && link(temp.c_str(), path.c_str()) == 0;
    const int linkError = errno;
    unlink(temp.c_str());
    sodium_memzero(key.data(), key.size());
    if (!written || (!linked && linkError != EEXIST)) {
        return std::nullopt;
    }
    return ReadKey(path);
}

std::optional<Key> KeyForWriting() {
    const std::string path = KeyPath();
    struct stat info {};
    if (lstat(path.c_str(), &info) == 0) {
        return ReadKey(path);  // present: used as it is or refused, never replaced
    }
    return CreateKey(path);
}

}  // namespace

std::string ProtectSecret(const std::string& plain) {
    if (!SodiumReady()) {
        return {};
    }
    std::optional<Key> key = KeyForWriting();
    if (!key) {
        return {};
    }
    std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size());
    unsigned char* nonce = box.data();
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), nonce,
                          key->data());
    sodium_memzero(key->data(), key->size());

    const int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    std::string text(sodium_base64_encoded_len(box.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), variant);
    text.resize(text.find('\0'));
    return kSodiumSecretTag + text;
}

std::optional<std::string> UnprotectSecret(const std::string& field) {
    const SecretForm form = SecretFormOf(field);
    if (form == SecretForm::Clear) {
        return field;
    }
    if (form != SecretForm::Sodium || !SodiumReady()) {
        return std::nullopt;
    }
    const std::string payload = SecretPayload(field);
    // A damaged file can hold the bare tag; libsodium must not be handed an empty buffer (a null
    // pointer), and no payload that short could hold a nonce and a tag anyway.
    if (payload.empty()) {
        return std::nullopt;
    }
    std::vector<unsigned char> box(payload.size());
    std::size_t length = 0;
    if (sodium_base642bin(box.data(), box.size(), payload.data(), payload.size(), nullptr, &length, nullptr,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0 ||
        length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
        return std::nullopt;
    }
    std::optional<Key> key = ReadKey(KeyPath());
    if (!key) {
        return std::nullopt;
    }
    const unsigned char* nonce = box.data();
    const std::size_t cipherLength = length - crypto_secretbox_NONCEBYTES;
    std::string plain(cipherLength - crypto_secretbox_MACBYTES, '\0');
    const int opened =
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES, cipherLength, nonce, key->data());
    sodium_memzero(key->data(), key->size());
    if (opened != 0) {
        return std::nullopt;
    }
    return plain;
}

std::string RandomPasswordText(std::size_t length) {
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string text;
    if (!SodiumReady()) {
        return text;
    }
    for (std::size_t i = 0; i < length; ++i) {
        text += kAlphabet[randombytes_uniform(sizeof kAlphabet - 1)];
    }
    return text;
}

}  // namespace skyvane::platform
