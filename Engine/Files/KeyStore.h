#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Encrypts secrets before they are stored.
///
/// The key is made on first use and lies in the writable directory, in a file that only the user can read.
namespace engine::keystore {

/// The secret as printable, marked cipher text. Nothing when the key can be neither read nor made.
std::optional<std::string> protect(std::string_view secret);

/// Whether a stored value bears the mark of `protect`; one that does not is a clear text.
bool isProtected(std::string_view stored);

/// The secret behind a stored value; a clear text comes back as it is. Nothing when the value was damaged or
/// its key is gone or damaged; a key is made only to protect.
std::optional<std::string> reveal(std::string_view stored);

enum class KeyState { Missing, Damaged, Usable };
KeyState keyState();
/// The absolute path of the key's file.
std::string keyPath();

/// Moves a damaged key aside, so that the next `protect` makes a new one, and gives where it was put.
/// Nothing when there is no damaged key, or it could not be moved.
std::optional<std::string> setAsideDamagedKey();

}  // namespace engine::keystore
