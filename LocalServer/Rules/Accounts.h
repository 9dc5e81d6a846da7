#pragma once

#include <optional>
#include <string>

#include "LocalServer/Rules/RateLimit.h"
#include "LocalServer/Secrets.h"
#include "LocalServer/Storage/Player.h"

namespace localserver {

class Catalog;
class Store;

struct Credentials {
    int kind = 0;  ///< an `account_kind`
    std::string name;
    std::string password;
};

/// Makes accounts and checks their passwords. Only hashes are stored.
///
/// The publisher's web log-in has no name, and its member id in place of a password. There is no publisher
/// to ask here, so the id itself is the secret that leads to the account.
class Accounts {
public:
    /// New accounts that one connection may make at once, and then one in so many seconds: more than a
    /// person ever asks for, and far fewer than a program that makes them in a loop.
    static constexpr double kAccountsAtOnce = 5;
    static constexpr double kSecondsPerAccount = 30;

    Accounts(Store& store, const Catalog& catalog) : store_(store), catalog_(catalog) {}

    /// The player's id, if the password is right.
    std::optional<int> verify(const Credentials& credentials);

    /// A quick start with an unknown account gets a new one, which is put into `credentials`; so a device
    /// can play on after the database has been deleted. Every account that is made counts against
    /// `accountsMade`, and none is made beyond it.
    std::optional<Player> logIn(Credentials& credentials, RateLimit& accountsMade);

    /// Nothing when the name is taken or unfit, or beyond the limit. With neither name nor password, both
    /// are made up.
    std::optional<Player> enrol(Credentials& credentials, RateLimit& accountsMade);

private:
    std::optional<Player> issue(Credentials& credentials, RateLimit& accountsMade);
    std::optional<Player> add(const std::string& name, int kind, const std::string& password,
                              secrets::Origin origin, RateLimit& accountsMade);

    Store& store_;
    const Catalog& catalog_;
};

}  // namespace localserver
