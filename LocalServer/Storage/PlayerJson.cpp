/*
 * Turns a player into compact JSON text and back, the form in which `Store` keeps it in the
 * `state` column. The macros tie struct members to JSON keys of the same names, and both functions
 * rest on them.
 */
#include "LocalServer/Storage/PlayerJson.h"

#include <nlohmann/json.hpp>

#include "LocalServer/Storage/Sqlite.h"

namespace localserver {

// Stored saves use these names as keys, and the card statements of `StoreIndexes.cpp` read some by
// path, such as `$.equipped[0]`. A renamed member would silently read its default from older
// saves.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Item, type, id, count)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Mail, item, sender, senderID, id, sentAt, expiresAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RaceRecord, plays, bestMilliseconds, stars)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Today, day, missionID, missionProgress, slotPulled, shared,
                                                keysSentTo)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Calendar, lastDay, position, shown)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Invitations, friendsAdded, invitedIDs, shares, codeEntered)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Player, id, accountKind, nickname, stars, pcoins, keys,
                                                keyClock, level, exp, pointID, parts, equipped, props,
                                                tickets, hasBoughtPCoins, propsInHand, racePaid, enteredEvent,
                                                records, playCount, tutorialStep, finishedSteps,
                                                tutorialSlotCollected, today, slotOwed, calendar, friends,
                                                invitations, mailbox, lastMailID, advertsHiddenAt)

std::string toJson(const Player& player) {
    // Texts come from clients, and need not be sound UTF-8.
    return nlohmann::json(player).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Player playerFromJson(const std::string& text) {
    try {
        return nlohmann::json::parse(text).get<Player>();
    } catch (const nlohmann::json::exception&) {
        // Bad syntax and a field of the wrong type both end here. `Store::open` reads all players,
        // so one such record stops the start.
        throw StorageError(Trouble::Damage, "a player's record is damaged");
    }
}

}  // namespace localserver
