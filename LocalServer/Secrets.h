#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Random values that must not be guessed, and hashes.
namespace localserver::secrets {

/// Who made a password up. One that a person chose needs a costly hash; a long random one does not.
enum class Origin { Chosen, Random };

/// So many random bytes, as hexadecimal text.
std::string randomText(std::size_t bytes);
/// Always above 0.
int token();

std::string hashPassword(const std::string& password, Origin origin);
bool matches(const std::string& hash, const std::string& password);

/// A fingerprint of the bytes, as hexadecimal text.
std::string digest(std::string_view bytes);

}  // namespace localserver::secrets
