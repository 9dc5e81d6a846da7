/*
 * Answers requests about friends: the list, the search and suggestions, adding one, and the key
 * that can be sent to each once a day. Friendship goes one way, as an id in the sender's own set,
 * and the other player's record is not changed by it. Entries for the game are built from the
 * other player's present car at each request. A key for a person changes a second record, which
 * has to be saved here.
 */
#include <algorithm>
#include <map>
#include <utility>

#include "Engine/Text/Utf8.h"
#include "LocalServer/Rules/ComputerPlayers.h"
#include "LocalServer/Rules/Crowd.h"
#include "LocalServer/Rules/Invitations.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Visit.h"
#include "LocalServer/Storage/Store.h"
#include "Server/Messages/FriendMessages.h"

namespace localserver {
namespace {

using enum GameDefine::ITEM_TYPE;

constexpr std::size_t kMostFriends = 200;
constexpr std::size_t kSuggestions = 10;
constexpr std::size_t kKeysReturnedEachDay = 5;
constexpr int kKeyGift = 1;  // its row in the gift table

FriendBaseData entryFor(const Catalog& catalog, const Card& card) {
    const auto value = [&](int type) {
        // The message holds 16-bit whole numbers, so the fraction of a part's value is dropped:
        // 12.8 is sent as 12.
        return static_cast<std::int16_t>(catalog.partValue(type, card.equipped[type], card.copies[type]));
    };
    FriendBaseData entry;
    entry.uid = card.id;
    entry.nickname = card.nickname;
    entry.accountType = static_cast<std::uint8_t>(card.accountKind);
    entry.eqCarTireID = card.equipped[ItemTire];
    entry.eqCarBodyID = card.equipped[ItemBody];
    entry.eqCarHeadID = card.equipped[ItemHead];
    entry.eqCarTireAttrValue = value(ItemTire);
    entry.eqCarBodyAttrValue = value(ItemBody);
    entry.eqCarHeadAttrValue = value(ItemHead);
    return entry;
}

FriendBaseData entryFor(const Catalog& catalog, const Player& player) {
    return entryFor(catalog, cardOf(player));
}

std::vector<FriendBaseData> friendsOf(const Visit& visit) {
    std::vector<FriendBaseData> entries;
    for (const int id : visit.player.friends) {
        // A friend who can no longer be found is left out of the reply, but the id stays in the
        // set and still counts towards the limit.
        if (const auto other = visit.findPlayer(id)) entries.push_back(entryFor(visit.catalog, *other));
    }
    return entries;
}

void listFriends(Visit& visit, GM_FriendList& message) {
    message.friends = friendsOf(visit);
}

void searchPlayers(Visit& visit, GM_SearchPlayer& message) {
    const Player& player = visit.player;
    if (message.mode == GM_SearchPlayer::kMyFriends) {
        message.friends = friendsOf(visit);
        message.giftSentIDs.assign(player.today.keysSentTo.begin(), player.today.keysSentTo.end());
        return;
    }

    // People first, then computer players, each at random.
    const bool byNickname = message.mode == GM_SearchPlayer::kByNickname;
    // A search by nickname may also turn up friends, while suggestions leave them out.
    // pickAtRandom excludes the sender by itself.
    const auto fits = [&](int id) { return byNickname || !player.friends.contains(id); };
    // Names are UTF-8, a stray byte in them stored as U+FFFD; a text that is not is sought as such a name.
    const Seeking seeking{.inNickname = byNickname
                                            ? engine::utf8::encode(engine::utf8::decode(message.searchText))
                                            : std::string()};
    std::vector<int> found = pickAtRandom(visit, seeking, kSuggestions, fits);
    std::vector<const Player*> computers;
    for (const Player& computer : visit.catalog.computerPlayers) {
        if (seeking.admits(computer) && fits(computer.id)) computers.push_back(&computer);
    }
    std::ranges::shuffle(computers, visit.random);
    for (const Player* computer : computers)
        found.push_back(computer->id);

    // People stand in front, so computer players take only the places left over: 7 people leave
    // room for 3.
    found.resize(std::min(found.size(), kSuggestions));
    // The cards are fetched together after the cut, so none is read in vain. The loop relies on a
    // card for every id, computer players included, since at throws without one.
    const std::map<int, Card> cards = visit.findCards(found);
    for (const int id : found)
        message.friends.push_back(entryFor(visit.catalog, cards.at(id)));
}

void addFriend(Visit& visit, GM_AddFriend& message) {
    Player& player = visit.player;
    // The range is checked before the cast below, which could otherwise turn a large id into that
    // of another player.
    if (!std::in_range<int>(message.friendID) || message.friendID == player.id ||
        player.friends.size() >= kMostFriends)
        return;
    const std::optional<Player> other = visit.findPlayer(static_cast<int>(message.friendID));
    if (!other) return;

    // Filled in before the test for a repeat, so adding the same friend again still returns the
    // entry, but does not count a second time.
    message.friendData = entryFor(visit.catalog, *other);
    if (!player.friends.insert(other->id).second) return;
    const int added = ++player.invitations.friendsAdded;
    // Pays for the tier that this very friend completes, if any: the fifth one goes from 4 to 5
    // and earns the first reward.
    rewardTiers(visit, added - 1, added);
}

Mail keyFrom(const Visit& visit, const Player& sender) {
    return {.item = {ItemKey, 0, 1}, .sender = sender.nickname, .senderID = sender.id, .sentAt = visit.now};
}

/// A friend can be sent one key a day, at no cost. A computer player sends one back.
bool sendKey(Visit& visit, int friendID) {
    Player& player = visit.player;
    std::optional<Player> receiver =
        player.friends.contains(friendID) ? visit.findPlayer(friendID) : std::nullopt;
    // The insertion comes last and also detects a second key on the same day. A receiver who is
    // not a friend or cannot be found uses up nothing.
    if (!receiver || !player.today.keysSentTo.insert(friendID).second) return false;

    if (!isComputerPlayer(friendID)) {
        receiver->post(keyFrom(visit, player));
        // The receiver is a copy made for this call, so without saving it the key would be lost.
        visit.store.save(*receiver);
    } else if (player.today.keysSentTo.size() <= kKeysReturnedEachDay) {
        // The set already holds this friend, and keys to people count in it as well. A computer
        // player therefore answers only when it is among the first five friends to get a key that
        // day.
        player.post(keyFrom(visit, *receiver));
    }
    return true;
}

void actOnKeyGifts(Visit& visit, GM_GiftList& message) {
    // Any other mode asks who can still get a key today. The set difference needs both collections
    // in ascending order.
    if (message.mode == GM_GiftList::kSendKey)
        sendKey(visit, message.friendUID);
    else
        std::ranges::set_difference(visit.player.friends, visit.player.today.keysSentTo,
                                    std::back_inserter(message.friendIDs));
}

/// A key is the only gift that can be sent.
void sendGift(Visit& visit, GM_SendGift& message) {
    // The id comes back unchanged when the key was sent and as -1 otherwise. The gift is checked
    // first, so a request for another one sends no key.
    if (message.giftUID != kKeyGift || !sendKey(visit, message.friendUID)) message.giftUID = -1;
}

}  // namespace

void addFriendRules(Routes& routes) {
    routes.on(listFriends);
    routes.on(searchPlayers);
    routes.on(addFriend);
    routes.on(actOnKeyGifts);
    routes.on(sendGift);
}

}  // namespace localserver
