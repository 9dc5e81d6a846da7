#pragma once

#include <optional>
#include <string>
#include <vector>

/// An account as this device remembers it.
struct StoredAccount {
    std::string account;
    bool remembersPassword = false;
    std::string password;
};

/// Why a stored quick account cannot be read, and where what could not be read was put.
struct UnreadableAccount {
    enum class Cause { DamagedSettings, MissingKey, DamagedKey, DamagedPassword };
    Cause cause;
    std::vector<std::string> keptAs;  // absolute paths
    /// What could not be kept aside, where it still lies. While there is any, a new account would be saved
    /// over it, or could not be saved at all.
    std::vector<std::string> leftInPlace;
};

/// Why a new account could not be kept on this device, so that the next start would not know it.
struct UnsavedAccount {
    bool noSpace;        ///< the disk, or the player's share of it, is full
    std::string path;    ///< the file that could not be written
    std::string reason;  ///< the system's words
};

/// The accounts that are kept between runs: the quick account in the settings, and the member account in a
/// file of its own.
///
/// A password is stored encrypted, or not at all. One that an earlier version stored in the clear is read,
/// and encrypted by the next store.
namespace storedAccounts {

inline constexpr const char* LOGIN_DATA_FILENAME = "login.resdb";
inline constexpr const char* kQuickAccountKey = "zeriz_uvaza_dozezuz";
inline constexpr const char* kQuickPasswordKey = "hkdqz_twznw_mhwxvpgy";

/// Empty when there is none, or when its password can no longer be decrypted.
StoredAccount readQuickAccount();
/// When a quick account was stored but cannot be read, keeps what could not be read aside, where the account
/// that replaces it does not overwrite it, and tells why. Nothing when none was stored, as at a first start,
/// or it can be read. Asked again in the same run about the same account, it gives the same answer, unless
/// something was left in place; then it tries again. Damaged settings are told of in every run until
/// `toldOfUnreadableQuickAccount`.
std::optional<UnreadableAccount> keepUnreadableQuickAccount();
/// Once the player knows, before a new account is made.
void toldOfUnreadableQuickAccount();
/// Before the server's new account is stored in place of a quick account that it did not know: keeps the
/// stored one aside, its account and sealed password, where nothing overwrites them, and gives where. Nothing
/// when it could not be kept; it is then still only in the settings.
std::optional<std::string> keepReplacedQuickAccount();
/// An account that is stored already keeps its password. Nothing when it is kept, or was already. What was
/// stored before stays as it was on the disk when the new one cannot be saved.
std::optional<UnsavedAccount> storeQuickAccount(const std::string& account, const std::string& password);
/// After `storeQuickAccount` failed for this account: the same, and saves what that one set but could not
/// save.
std::optional<UnsavedAccount> storeQuickAccountAgain(const std::string& account, const std::string& password);

bool isExistLoginData();
/// Empty when the file is missing or damaged.
StoredAccount readLoginData();
void storeLoginData(const StoredAccount& member);

}  // namespace storedAccounts
