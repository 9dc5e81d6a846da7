#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "LocalServer/Rules/Catalog.h"
#include "LocalServer/Storage/Player.h"
#include "LocalServer/Storage/Store.h"

namespace localserver {

/// The local calendar day of a time, counted from 1970.
int dayOf(std::int64_t time);

/// What other players see of a player whose whole record is at hand.
Card cardOf(const Player& shown);

/// What a rule works with while it answers one request.
///
/// `player` is the sender, brought up to the present: keys refilled, and the day turned. It is saved when
/// the rule returns; any other player that a rule changes, the rule saves itself.
class Visit {
public:
    Visit(Store& store, const Catalog& catalog, std::mt19937_64& random, int playerID);

    /// A person or a computer player.
    std::optional<Player> findPlayer(int id) const;
    /// What other players see of someone: the sender as they are now, a computer player or a stored one.
    /// Throws `ServerError` when there is no such player.
    Card findCard(int id) const;
    /// The same of many, with one look into the database.
    std::map<int, Card> findCards(const std::vector<int>& ids) const;
    /// The same as a player who holds only the card's parts, and no times: enough to be listed or raced.
    Player seen(int id) const;
    /// The same with the best time on that race.
    Player seenOn(int id, int raceType, int raceID) const;

    /// False, with nothing taken, when the player has too little of that money.
    bool pay(int moneyType, int price);
    void grant(const Item& item);
    /// A mail from the game itself.
    Mail systemMail(const Item& item) const;

    Store& store;
    const Catalog& catalog;
    std::mt19937_64& random;
    const std::int64_t now;
    Player player;
};

}  // namespace localserver
