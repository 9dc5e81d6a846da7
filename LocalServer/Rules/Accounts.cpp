/*
 * Checks, finds and makes accounts. verify and logIn look an account up by its stored name, which
 * for a web log-in is derived from the password. New accounts, whether chosen or issued, pass
 * through add, which charges the connection's rate limit. logIn and enrol may write an issued name
 * and password back into the caller's credentials. An empty result stands for a refusal, without
 * its cause.
 */
#include "LocalServer/Rules/Accounts.h"

#include <algorithm>

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "LocalServer/Rules/Profile.h"
#include "LocalServer/Secrets.h"
#include "LocalServer/Storage/Store.h"
#include "Server/Messages/GameDataHeader.h"

namespace localserver {
namespace {

constexpr std::size_t kNameBytes = 8;
constexpr std::size_t kPasswordBytes = 16;
constexpr std::size_t kLongestText = 64;

bool isWebLogIn(const Credentials& credentials) {
    return credentials.kind == account_kind::kPublisher && credentials.name.empty() &&
           !credentials.password.empty();
}

/// No name that a person can register holds a space.
std::string storedName(const Credentials& credentials) {
    // The digest has to come out the same each time, as it is what leads a returning web log-in to
    // its account.
    return isWebLogIn(credentials) ? "web " + secrets::digest(credentials.password) : credentials.name;
}

bool isFit(const Credentials& credentials) {
    // Refusing the space keeps registered names apart from the "web " ones. The byte is unsigned,
    // so that values above 127 pass instead of counting as negative.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' '; };
    return !credentials.name.empty() && credentials.name.size() <= kLongestText &&
           std::ranges::none_of(credentials.name, isBlankOrControl) && !credentials.password.empty() &&
           credentials.password.size() <= kLongestText;
}

}  // namespace

std::optional<int> Accounts::verify(const Credentials& credentials) {
    const std::optional<Account> account = store_.findAccount(storedName(credentials));
    if (!account || !secrets::matches(account->passwordHash, credentials.password)) return std::nullopt;
    return account->playerID;
}

std::optional<Player> Accounts::logIn(Credentials& credentials, RateLimit& accountsMade) {
    const std::string name = storedName(credentials);
    // A known name is settled by its password alone and does not lead to a new account.
    if (store_.findAccount(name)) {
        const std::optional<int> id = verify(credentials);
        return id ? store_.findPlayer(*id) : std::nullopt;
    }
    // An unknown quick-start name is no error: unless the limit forbids it, the client gets a
    // fresh account, and the name and password it sent are replaced.
    if (credentials.kind == account_kind::kQuickStart) return issue(credentials, accountsMade);
    if (!isWebLogIn(credentials)) return std::nullopt;
    return add(name, credentials.kind, credentials.password, secrets::Origin::Chosen, accountsMade);
}

std::optional<Player> Accounts::enrol(Credentials& credentials, RateLimit& accountsMade) {
    if (credentials.name.empty() && credentials.password.empty()) return issue(credentials, accountsMade);
    if (!isFit(credentials) || store_.findAccount(credentials.name)) return std::nullopt;
    return add(credentials.name, credentials.kind, credentials.password, secrets::Origin::Chosen,
               accountsMade);
}

std::optional<Player> Accounts::issue(Credentials& credentials, RateLimit& accountsMade) {
    std::string name = "racer-" + secrets::randomText(kNameBytes);
    std::string password = secrets::randomText(kPasswordBytes);
    std::optional<Player> player =
        add(name, credentials.kind, password, secrets::Origin::Random, accountsMade);
    // The store is given a hash, so the issued password is handed out here or not at all. On
    // refusal the caller's credentials stay as they were.
    if (player) {
        credentials.name = std::move(name);
        credentials.password = std::move(password);
    }
    return player;
}

// What this takes from the limit is given back by Dispatcher::respond if the transaction fails.
std::optional<Player> Accounts::add(const std::string& name, int kind, const std::string& password,
                                    secrets::Origin origin, RateLimit& accountsMade) {
    // Before the costly hash, which a flood would otherwise pay for.
    if (!accountsMade.take(engine::Clock::shared().seconds())) {
        engine::logWarning("Made no account for a connection that has made too many of late");
        return std::nullopt;
    }
    Player player = newcomer(catalog_);
    player.accountKind = kind;
    store_.addAccount(name, secrets::hashPassword(password, origin), player);
    return player;
}

}  // namespace localserver
