// The data store's view of the player: the record, the owned parts and the tutorial progress.

#include <algorithm>
#include <limits>

#include "DataBase/DataBase.h"
#include "DataBase/Tables/Cells.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Server/Records/BaseItemSendData.h"
#include "Server/Records/PlayerData.h"
#include "Server/Records/PlayerDressData.h"

namespace {

/// Adds without wrapping: the result stays between `least` and the largest value of its type.
template <class Number>
void addWithin(Number& value, std::int64_t amount, std::int64_t least) {
    // `amount` has 64 bits, so the sum is made in 64 bits before it is cut to the range. An `int`
    // of 2147483600 plus 100 becomes 2147483647, and a count of 3 minus 5 becomes 0 when `least`
    // is 0.
    value = static_cast<Number>(
        std::clamp<std::int64_t>(value + amount, least, std::numeric_limits<Number>::max()));
}

void addToCount(std::map<int, int>& counts, int itemID, int amount) {
    // `counts[itemID]` inserts a missing key, so taking away from an item that was never held must
    // not reach it. An item used up stays in the map with the count 0.
    if (amount > 0 || counts.contains(itemID)) addWithin(counts[itemID], amount, 0);
}

// Gives the address of the balance, so that reading and changing share one mapping from type to
// field. Null means no record or a type that isn't money, and both callers then do nothing or
// answer 0.
int* moneyOf(PlayerData* player, int type) {
    if (!player) return nullptr;
    switch (type) {
        case GameDefine::ItemStars: return &player->cookie;
        case GameDefine::ItemPCoins: return &player->pmoney;
        default: return nullptr;
    }
}

void changeMoney(PlayerData* player, int type, std::int64_t amount) {
    // The lower bound is the smallest `int`, not 0, so spending 50 out of 30 leaves -20.
    if (int* money = moneyOf(player, type)) addWithin(*money, amount, std::numeric_limits<int>::min());
}

bool contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void DataBase::setPlayerData(const PlayerData& record) {
    // A new object replaces the old one, so fetch `getPlayerData` again instead of keeping an
    // earlier pointer.
    playerData = engine::make<PlayerData>(record);
}

int DataBase::getMyID() const {
    // `updateMyPVPData` compares this with the ids in a ranking, so the value for a missing record
    // is -1 and not the 1 used by the getters below.
    return playerData ? playerData->uid : -1;
}

int DataBase::getMyLV() const {
    return playerData ? playerData->lv : 1;
}

std::string DataBase::getMyName() const {
    return playerData ? playerData->nickname : "";
}

int DataBase::getPointID() const {
    return playerData ? playerData->pointID : 1;
}

int DataBase::getMyFriendCount() const {
    return playerData ? static_cast<int>(playerData->friendList.size()) : 0;
}

int DataBase::getMyEqCarHeadID() const {
    return playerData ? playerData->carHeadID : 1;
}

int DataBase::getMyEqCarBodyID() const {
    return playerData ? playerData->carBodyID : 1;
}

int DataBase::getMyEqCarTireID() const {
    return playerData ? playerData->carTireID : 1;
}

int DataBase::getMyEqCarHeadAttrValue() const {
    return playerData ? cells::truncate(playerData->carHeadAttrValue) : 1;
}

int DataBase::getMyEqCarBodyAttrValue() const {
    return playerData ? cells::truncate(playerData->carBodyAttrValue) : 1;
}

int DataBase::getMyEqCarTireAttrValue() const {
    return playerData ? cells::truncate(playerData->carTireAttrValue) : 1;
}

int DataBase::getActValue() const {
    return playerData ? playerData->actValue : 1;
}

bool DataBase::getIsFirstPlay() const {
    return !playerData || playerData->playCount <= 0;
}

bool DataBase::isMyFriend(int uid) const {
    return playerData && std::ranges::count(playerData->friendList, uid, &FriendBaseData::uid) > 0;
}

int DataBase::getMyMoney(int type) const {
    const int* money = moneyOf(playerData, type);
    return money ? *money : 0;
}

int DataBase::getPVPTicketCount(int itemID) const {
    if (!playerData) return 0;
    // A ticket that isn't in the map counts as 0, and asking for it adds nothing to the map.
    // `isPVPTicketEnough` also asks with `kNoTicket`.
    const auto tickets = playerData->ticketMap.find(itemID);
    return tickets == playerData->ticketMap.end() ? 0 : tickets->second;
}

void DataBase::addMyMoney(int type, int amount) {
    changeMoney(playerData, type, amount);
}

void DataBase::useMyMoney(int type, int amount) {
    // Widened before the sign is turned, since the negative of the smallest `int` doesn't fit an
    // `int`.
    changeMoney(playerData, type, -static_cast<std::int64_t>(amount));
}

void DataBase::addMyExp(int amount) {
    // Only the experience changes; `lv` isn't worked out again here.
    if (playerData) addWithin(playerData->exp, amount, 0);
}

void DataBase::addMyKey(int amount) {
    if (playerData) addWithin(playerData->actValue, amount, 0);
}

void DataBase::addMyTool(int itemID, int count) {
    if (playerData) addToCount(playerData->ToolData, itemID, count);
}

void DataBase::useTool(int itemID) {
    addMyTool(itemID, -1);
}

void DataBase::addPVPTicket(int itemID, int count) {
    // The ticket ids form one unbroken range, and ids outside it are ignored, so `ticketMap` gains
    // no other items through this method.
    if (playerData && itemID >= GameDefine::ItemAreaTicket && itemID <= GameDefine::ItemLastTicket)
        addToCount(playerData->ticketMap, itemID, count);
}

void DataBase::updateMyEqip(int type, int id) {
    if (!playerData) return;
    // Just the id of the part changes; its attribute value in the record stays as it was.
    if (type == GameDefine::ItemTire) playerData->carTireID = id;
    if (type == GameDefine::ItemBody) playerData->carBodyID = id;
    if (type == GameDefine::ItemHead) playerData->carHeadID = id;
}

DataBase::DressList* DataBase::getMyDressVecByType(int type) {
    switch (type) {
        case GameDefine::ItemTire: return &myTires;
        case GameDefine::ItemBody: return &myBodies;
        case GameDefine::ItemHead: return &myHeads;
        default: return nullptr;
    }
}

PlayerDressData* DataBase::getPlayerDressData(int type, int dressUID) {
    if (const DressList* owned = getMyDressVecByType(type)) {
        for (PlayerDressData* part : *owned) {
            // The type has already chosen the list, so a `dressUID` needs to be unique only among
            // parts of the same type.
            if (part->dressUID == dressUID) return part;
        }
    }
    return nullptr;
}

void DataBase::updateMyDressAttValue(int type, int dressUID, float value, int count) {
    DressList* owned = getMyDressVecByType(type);
    if (!owned) return;

    // A new part gets just its identity here. The loop below then finds it like any other and
    // fills in value and count, so both cases share one path.
    if (!getPlayerDressData(type, dressUID)) {
        PlayerDressData* part = owned->emplace_back(engine::make<PlayerDressData>());
        part->dressType = type;
        part->dressUID = dressUID;
        part->attrType = DressInfo::getAttrOfType(type);
    }
    for (PlayerDressData* part : *owned) {
        if (part->dressUID != dressUID) continue;
        // Value and count replace the old ones and aren't added: 12 and 2 given to a part with 10
        // and 1 leave 12 and 2. There is no early exit, so entries with the same id stay alike.
        part->attrValue = value;
        part->getCount = count;
    }
}

void DataBase::receiveTutorialItems(const std::vector<BaseItemSendData>& items) {
    for (const BaseItemSendData& item : items) {
        // The tables must be loaded by now. A part without a row falls to the other branch, where
        // `addMyMoney` ignores its type and the item has no effect.
        if (const DressInfo* part = getDressInfo(item.itemType, item.itemID)) {
            // The starting value comes from the part's own row, for the one attribute that belongs
            // to its type. The count becomes 1, whatever `itemCount` says.
            const int value = part->getPlusNumByAttr(DressInfo::getAttrOfType(part->type));
            updateMyDressAttValue(item.itemType, item.itemID, static_cast<float>(value), 1);
        } else {
            addMyMoney(item.itemType, item.itemCount);
        }
    }
}

bool DataBase::isHasSendGift(int uid) const {
    return contains(sentGiftFriendIDs, uid);
}

void DataBase::addSendGiftFriendID(int uid) {
    if (!isHasSendGift(uid)) sentGiftFriendIDs.push_back(uid);
}

bool DataBase::isCanSendKey(int uid) const {
    return contains(canSendKeyFriendIDs, uid);
}

void DataBase::removeCanSendKey(int uid) {
    const auto first = std::ranges::find(canSendKeyFriendIDs, uid);
    if (first != canSendKeyFriendIDs.end()) canSendKeyFriendIDs.erase(first);
}

void DataBase::updateTutorial(int step) {
    // Zero and negative steps are ignored, except the marker `kNoStep`.
    if (step <= 0 && step != GameTutorial::kNoStep) return;
    // Set at once, so that the reported step stands whenever the search for the furthest one can't
    // be made or finds nothing.
    tutorialProgress = step;

    const GameTutorial* sequence = tutorial ? tutorial->getGameTutorial() : nullptr;
    if (step == GameTutorial::kNoStep || step == GameTutorial::kEndStep || !playerData || !sequence) return;

    // Reports may arrive out of order, and must not take the player back.
    std::vector<int>& finished = playerData->finishedSteps;
    if (!contains(finished, step)) finished.push_back(step);
    // Turns a step id into its place in the sequence, because ids needn't rise in playing order; a
    // negative place marks a step outside the sequence.
    const auto position = [sequence](int id) { return sequence->getStepAtSequenceIndex(id); };
    // `finished` holds at least the step just reported, as `max` needs a list that isn't empty.
    // With the sequence 10, 30, 20 and step 20 already finished, a late report of 30 still gives
    // 20.
    const int furthest = std::ranges::max(finished, {}, position);
    // If none of the finished steps belongs to the sequence, the reported step set above remains.
    if (position(furthest) >= 0) tutorialProgress = furthest;
}
