#include "Server/Records/PlayerData.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

namespace {

template <class Key, class Value>
Value valueOrZero(const std::map<Key, Value>& entries, Key key) {
    const auto found = entries.find(key);
    return found == entries.end() ? Value{} : found->second;
}

}  // namespace

PlayerData::PlayerData(const PlayerData& other) : PlayerData(&other) {}

PlayerData::PlayerData(const PlayerData* other) {
    copyData(other);
}

PlayerData& PlayerData::operator=(const PlayerData& other) {
    if (this != &other) copyData(&other);
    return *this;
}

void PlayerData::copyData(const PlayerData* other) {
    if (!other || other == this) return;
    PlayerFields::operator=(*other);
    clearFriendList();
    for (const auto& source : other->friendList) {
        auto& copy = friendList.emplace_back();
        copy.uid = source.uid;
        copy.nickname = source.nickname;
        copy.eqCarHeadID = source.eqCarHeadID;
        copy.eqCarBodyID = source.eqCarBodyID;
        copy.eqCarTireID = source.eqCarTireID;
    }
}

void PlayerData::clearFriendList() {
    friendList.clear();
}

std::int8_t PlayerData::getPartStar(std::int16_t partID) const {
    return valueOrZero(partStarMap, partID);
}

void PlayerData::updatePartDatas(std::int16_t partID, std::int8_t star) {
    partStarMap[partID] = star;
}

float PlayerData::getTreasureAttr(int treasureID) const {
    return valueOrZero(treasureAttrMap, treasureID);
}

void PlayerData::updateTreasureDatas(int treasureID, float value) {
    treasureAttrMap[treasureID] = value;
}

void PlayerData::layout(Wire& wire) {
    wire(uid, nickname, cookie, reward, pmoney, playCount, carBodyID, carHeadID, carTireID);
    wire(actValue, accountType, openIDtype, fbID, exp, lv);
    wire.map32(ToolData);
    wire(carHeadAttrValue, carBodyAttrValue, carTireAttrValue);
    wire.list16(extraIDs);
    wire(pointID);
    wire.map32(ticketMap);
    wire(isShopBonusByItem, shopBonus);
    wire.map32(pcoinBonusMap);
    wire.map32(starBonusMap);
    wire(extraText, extraValue1, extraValue2);
    wire.list16(finishedSteps);
}

void PlayerData::print() const {
    engine::logInfo("===SPlayerData===");
    engine::logInfo("uid:%d", uid);
    engine::logInfo("nickname:%s", nickname.c_str());
    engine::logInfo("cookie:%d", cookie);
    engine::logInfo("reward:%d", reward);
    engine::logInfo("pmoney:%d", pmoney);
    engine::logInfo("playCount:%d", playCount);
    engine::logInfo("carBodyID:%d", carBodyID);
    engine::logInfo("carHeadID:%d", carHeadID);
    engine::logInfo("carTireID:%d", carTireID);
    engine::logInfo("accountType:%d", accountType.value);
    engine::logInfo("openIDtype:%s", openIDtype.c_str());
    engine::logInfo("fbID:%lld", static_cast<long long>(fbID));
    engine::logInfo("friendList========");
    engine::logInfo("exp:%d", exp);
    engine::logInfo("ToolData========");
    for (const auto& [id, count] : ToolData)
        engine::logInfo("(%d,%d)", id, count);
    engine::logInfo("carHeadAttrValue:%f", carHeadAttrValue);
    engine::logInfo("carBodyAttrValue:%f", carBodyAttrValue);
    engine::logInfo("carTireAttrValue:%f", carTireAttrValue);
    engine::logInfo("pointID:%d", pointID);
}
