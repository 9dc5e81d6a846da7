/*
 * Gathers the state that one request works on and the operations that rules share: looking up
 * players, taking payment and handing out items. Building a visit fixes the time, loads the sender
 * and brings their keys and day up to date, so rules start from current values. Lookups choose
 * between three sources: the sender's copy in the visit, the catalog's computer players and the
 * store. Payments and grants change only the copy in memory.
 */
#include "LocalServer/Rules/Visit.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <set>

#include "Engine/Base/Clock.h"
#include "LocalServer/Rules/ComputerPlayers.h"
#include "LocalServer/Rules/Daily.h"
#include "LocalServer/Rules/Keys.h"
#include "LocalServer/ServerError.h"
#include "LocalServer/Storage/Store.h"

namespace localserver {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Both fit the fields that carry them, and the screens that show them.
constexpr int kMostMoney = 99'999'999;
constexpr int kMostOfAnItem = 9999;

Player load(Store& store, int playerID) {
    std::optional<Player> player = store.findPlayer(playerID);
    if (!player) throw ServerError("player " + std::to_string(playerID) + " is not in the database");
    return std::move(*player);
}

// The sum is made in 64 bits, so it cannot overflow before it is capped: 99,999,990 plus 50 gives
// 99,999,999 for money. What lies above the cap is lost.
void add(int& held, int count, int most) {
    held = static_cast<int>(std::min<std::int64_t>(std::int64_t{held} + count, most));
}

}  // namespace

int dayOf(std::int64_t time) {
    const std::time_t seconds = time;
    std::tm local{};
    localtime_r(&seconds, &local);
    // Adding the zone's offset before dividing moves the change of day to local midnight. At 82800
    // with an offset of 7200, the sum 90000 gives day 1, though it is still day 0 in UTC.
    return static_cast<int>((time + local.tm_gmtoff) / kSecondsPerDay);
}

Visit::Visit(Store& store, const Catalog& catalog, std::mt19937_64& random, int playerID)
    : store(store),
      catalog(catalog),
      random(random),
      now(engine::Clock::shared().epochSeconds()),
      player(load(store, playerID)) {
    // These take the whole visit, so they run in the body, once the time and the player are both
    // set.
    refillKeys(*this);
    turnDay(*this);
}

// For the sender's own id this reads the store, so it misses whatever the visit has changed so
// far. Callers that need the current sender must test for that id first, as findCard and seen do.
std::optional<Player> Visit::findPlayer(int id) const {
    if (!isComputerPlayer(id)) return store.findPlayer(id);
    const auto found = std::ranges::find(catalog.computerPlayers, id, &Player::id);
    return found == catalog.computerPlayers.end() ? std::nullopt : std::optional(*found);
}

Card cardOf(const Player& shown) {
    Card card{.id = shown.id,
              .nickname = shown.nickname,
              .accountKind = shown.accountKind,
              .level = shown.level,
              .equipped = shown.equipped};
    for (std::size_t type = 0; type < card.copies.size(); ++type) {
        const auto owned = shown.parts[type].find(shown.equipped[type]);
        // An equipped part that is missing from the owned ones counts as one copy. A new player
        // has part 1 equipped of each type while the maps are still empty.
        card.copies[type] = owned == shown.parts[type].end() ? 1 : owned->second;
    }
    return card;
}

Card Visit::findCard(int id) const {
    if (id == player.id) return cardOf(player);
    if (isComputerPlayer(id)) {
        if (const std::optional<Player> computer = findPlayer(id)) return cardOf(*computer);
    } else if (std::optional<Card> card = store.card(id)) {
        return std::move(*card);
    }
    // Reached for a computer id that the catalog lacks as well as for a stored player who is not
    // found.
    throw ServerError("player " + std::to_string(id) + " is not in the database");
}

std::map<int, Card> Visit::findCards(const std::vector<int>& ids) const {
    std::set<int> stored;
    std::ranges::copy_if(ids, std::inserter(stored, stored.end()),
                         [&](int id) { return id != player.id && !isComputerPlayer(id); });
    std::map<int, Card> cards = store.cards(stored);
    // Fills in the sender, the computer players and any stored id that the store did not return;
    // for an unknown one findCard throws. The check also lets an id appear twice in the list.
    for (const int id : ids) {
        if (!cards.contains(id)) cards.emplace(id, findCard(id));
    }
    return cards;
}

// The sender and computer players come back with their whole record; only a stored player is
// rebuilt from the card.
Player Visit::seen(int id) const {
    if (id == player.id) return player;
    if (isComputerPlayer(id)) {
        if (std::optional<Player> computer = findPlayer(id)) return std::move(*computer);
    }
    const Card card = findCard(id);
    Player shown;
    shown.id = card.id;
    shown.nickname = card.nickname;
    shown.accountKind = card.accountKind;
    shown.level = card.level;
    shown.equipped = card.equipped;
    for (std::size_t type = 0; type < card.copies.size(); ++type)
        shown.parts[type][card.equipped[type]] = card.copies[type];
    return shown;
}

Player Visit::seenOn(int id, int raceType, int raceID) const {
    Player shown = seen(id);
    if (id != player.id && !isComputerPlayer(id)) {
        const auto [milliseconds, plays] = store.storedRecord(id, raceType, raceID);
        // The store gives the time first, but the record begins with the plays. With neither, no
        // entry is added.
        if (milliseconds != 0 || plays != 0) shown.records[raceType][raceID] = {plays, milliseconds, 0};
    }
    return shown;
}

bool Visit::pay(int moneyType, int price) {
    if (moneyType != GameDefine::ItemStars && moneyType != GameDefine::ItemPCoins) return false;
    int& held = moneyType == GameDefine::ItemStars ? player.stars : player.pcoins;
    // A negative price is refused because subtracting it would add money. A price of 0 succeeds.
    if (price < 0 || held < price) return false;
    held -= price;
    return true;
}

// For car parts the type is also the index into the parts array. Types not listed here are ignored
// without an error.
void Visit::grant(const Item& item) {
    switch (item.type) {
        case GameDefine::ItemTire:
        case GameDefine::ItemBody:
        case GameDefine::ItemHead: add(player.parts[item.type][item.id], item.count, kMostOfAnItem); break;
        case GameDefine::ItemStars: add(player.stars, item.count, kMostMoney); break;
        case GameDefine::ItemPCoins: add(player.pcoins, item.count, kMostMoney); break;
        case GameDefine::ItemKey: add(player.keys, item.count, kMostOfAnItem); break;
        case GameDefine::ItemTool: add(player.props[item.id], item.count, kMostOfAnItem); break;
        case GameDefine::ItemAreaTicket:
        case GameDefine::ItemNationTicket: add(player.tickets[item.type], item.count, kMostOfAnItem); break;
        default: break;
    }
}

Mail Visit::systemMail(const Item& item) const {
    // The mail's own id stays 0 until it is posted, and with no expiry set it never expires.
    return {.item = item, .sender = catalog.text("sender"), .sentAt = now};
}

}  // namespace localserver
