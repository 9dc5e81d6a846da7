/*
 * Wraps libsodium for random text, tokens, password hashes and digests. Each public function
 * prepares the library first, so callers need no set-up of their own.
 */
#include "LocalServer/Secrets.h"

#include <sodium.h>

#include <limits>
#include <vector>

#include "LocalServer/ServerError.h"

namespace localserver::secrets {
namespace {

void prepare() {
    // Repeated calls are harmless: once initialised, the library returns 1, and only a negative
    // result is a failure.
    if (sodium_init() < 0) throw ServerError("there is no source of random numbers");
}

std::string hexadecimal(const std::vector<unsigned char>& bytes) {
    // The extra character holds the terminator that the library writes; it is dropped below. Two
    // bytes need five characters and give four.
    std::string text(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), bytes.data(), bytes.size());
    text.pop_back();
    return text;
}

}  // namespace

std::string randomText(std::size_t bytes) {
    prepare();
    std::vector<unsigned char> random(bytes);
    randombytes_buf(random.data(), random.size());
    return hexadecimal(random);
}

int token() {
    prepare();
    // The draw runs from 0 to one below the largest int, so adding 1 cannot overflow.
    return 1 + static_cast<int>(randombytes_uniform(std::numeric_limits<int>::max()));
}

std::string hashPassword(const std::string& password, Origin origin) {
    prepare();
    const bool chosen = origin == Origin::Chosen;
    std::string hash(crypto_pwhash_STRBYTES, '\0');
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(),
                          chosen ? crypto_pwhash_OPSLIMIT_INTERACTIVE : crypto_pwhash_OPSLIMIT_MIN,
                          chosen ? crypto_pwhash_MEMLIMIT_INTERACTIVE : crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw ServerError("there is not enough memory to hash a password");
    // Cuts the zero padding. The text carries its own salt and limits, so matches() needs no
    // origin.
    hash.resize(hash.find('\0'));
    return hash;
}

bool matches(const std::string& hash, const std::string& password) {
    prepare();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

std::string digest(std::string_view bytes) {
    prepare();
    std::vector<unsigned char> hash(crypto_generichash_BYTES_MIN);
    crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                       bytes.size(), nullptr, 0);
    return hexadecimal(hash);
}

}  // namespace localserver::secrets
