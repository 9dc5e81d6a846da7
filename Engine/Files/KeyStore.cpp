/*
 * Seals secrets with libsodium's secretbox under a single key kept in a file, and opens them
 * again. Sealing makes the key when no usable one is there; opening and asking for the state do
 * not. One mutex is taken before the key file is read, made or moved, whichever function does it.
 */
#include "Engine/Files/KeyStore.h"

#include <sodium.h>

#include <mutex>

#include "Engine/Files/Base64.h"
#include "Engine/Files/Files.h"

namespace engine::keystore {
namespace {

constexpr const char* kKeyFile = "secret.key";

/// A protected value is this mark and the Base64 of the nonce followed by the sealed secret.
constexpr std::string_view kMark = "$secretbox$";
constexpr std::size_t kNonceSize = crypto_secretbox_NONCEBYTES;
constexpr std::size_t kOverhead = kNonceSize + crypto_secretbox_MACBYTES;

unsigned char* bytesOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// Not recursive, which is why loadKey leaves the locking to its callers.
std::mutex& keyMutex() {
    static std::mutex mutex;
    return mutex;
}

/// Nothing when it is missing or damaged. The caller holds the key's mutex.
std::optional<files::Bytes> loadKey() {
    if (!files::exists(keyPath())) return std::nullopt;
    auto key = files::read(keyPath());
    if (!key || key->size() != crypto_secretbox_KEYBYTES) return std::nullopt;
    return key;
}

std::optional<files::Bytes> loadOrMakeKey() {
    // Held from the look to the save, so that two threads cannot each make a key and one replace
    // the key the other has just sealed with.
    const std::scoped_lock lock(keyMutex());
    if (sodium_init() < 0) return std::nullopt;
    if (auto key = loadKey()) return key;
    // A file that is still here was refused by loadKey. If it cannot be moved, no key is made
    // rather than overwriting it.
    if (files::exists(keyPath()) && !files::setAside(keyPath())) return std::nullopt;

    files::Bytes key(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(key.data());
    if (!files::saveAtomically(keyPath(), key)) return std::nullopt;
    return key;
}

std::optional<files::Bytes> existingKey() {
    const std::scoped_lock lock(keyMutex());
    if (sodium_init() < 0) return std::nullopt;
    return loadKey();
}

}  // namespace

std::optional<std::string> protect(std::string_view secret) {
    const auto key = loadOrMakeKey();
    if (!key) return std::nullopt;

    std::string clear(secret);
    // The nonce takes 24 bytes and the authentication tag 16, so a secret of 5 bytes needs a box
    // of 45.
    std::string box(kOverhead + clear.size(), '\0');
    // A nonce must not repeat under the same key. A fresh random one also makes equal secrets look
    // different.
    randombytes_buf(box.data(), kNonceSize);
    crypto_secretbox_easy(bytesOf(box) + kNonceSize, bytesOf(clear), clear.size(), bytesOf(box), key->data());
    return std::string(kMark) + base64::encode(box);
}

bool isProtected(std::string_view stored) {
    return stored.starts_with(kMark);
}

std::optional<std::string> reveal(std::string_view stored) {
    if (!isProtected(stored)) return std::string(stored);
    auto box = base64::decode(stored.substr(kMark.size()));
    // A shorter box would make the subtraction below wrap around. One of exactly this size holds
    // an empty secret.
    if (!box || box->size() < kOverhead) return std::nullopt;
    // A new key would open nothing.
    const auto key = existingKey();
    if (!key) return std::nullopt;

    std::string secret(box->size() - kOverhead, '\0');
    // Fails when a byte was changed or another key sealed the box, so altered text is not
    // returned.
    if (crypto_secretbox_open_easy(bytesOf(secret), bytesOf(*box) + kNonceSize, box->size() - kNonceSize,
                                   bytesOf(*box), key->data()) != 0)
        return std::nullopt;
    return secret;
}

std::string keyPath() {
    return files::writableDirectory() + kKeyFile;
}

KeyState keyState() {
    const std::scoped_lock lock(keyMutex());
    if (!files::exists(keyPath())) return KeyState::Missing;
    // Judged by reading and length alone.
    return loadKey() ? KeyState::Usable : KeyState::Damaged;
}

std::optional<std::string> setAsideDamagedKey() {
    const std::scoped_lock lock(keyMutex());
    if (!files::exists(keyPath()) || loadKey()) return std::nullopt;
    return files::setAside(keyPath());
}

}  // namespace engine::keystore
