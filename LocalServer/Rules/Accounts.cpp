#include "LocalServer/Rules/Accounts.h"

#include <algorithm>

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
    return isWebLogIn(credentials) ? "web " + secrets::digest(credentials.password) : credentials.name;
}

bool isFit(const Credentials& credentials) {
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

std::optional<Player> Accounts::logIn(Credentials& credentials) {
    const std::string name = storedName(credentials);
    if (store_.findAccount(name)) {
        const std::optional<int> id = verify(credentials);
        return id ? store_.findPlayer(*id) : std::nullopt;
    }
    if (credentials.kind == account_kind::kQuickStart) return issue(credentials);
    if (!isWebLogIn(credentials)) return std::nullopt;
    return add(name, credentials.kind, secrets::hashPassword(credentials.password, secrets::Origin::Chosen));
}

std::optional<Player> Accounts::enrol(Credentials& credentials) {
    if (credentials.name.empty() && credentials.password.empty()) return issue(credentials);
    if (!isFit(credentials) || store_.findAccount(credentials.name)) return std::nullopt;
    return add(credentials.name, credentials.kind,
               secrets::hashPassword(credentials.password, secrets::Origin::Chosen));
}

Player Accounts::issue(Credentials& credentials) {
    credentials.name = "racer-" + secrets::randomText(kNameBytes);
    credentials.password = secrets::randomText(kPasswordBytes);
    return add(credentials.name, credentials.kind,
               secrets::hashPassword(credentials.password, secrets::Origin::Random));
}

Player Accounts::add(const std::string& name, int kind, const std::string& passwordHash) {
    Player player = newcomer(catalog_);
    player.accountKind = kind;
    store_.addAccount(name, passwordHash, player);
    return player;
}

}  // namespace localserver
