#pragma once

// The account that the local server's fuzz target registers before each input, and that its seed requests
// carry. Its password has the cheap hash of a random one, so that each request's check stays quick.
namespace fuzz {

inline constexpr const char* kAccountName = "fuzz-racer";
/// As the header of a request names it: the name, and the kind of a quick-start account.
inline constexpr const char* kAccountInHeader = "fuzz-racer,3";
inline constexpr const char* kAccountPassword = "fuzz-password-0123456789";
inline constexpr const char* kGameVersion = "1.00";
inline constexpr const char* kDataVersion = "1.0.1";

}  // namespace fuzz
