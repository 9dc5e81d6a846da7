#pragma once

#include "Server/Records/FriendBaseData.h"
#include "Server/Records/ServerRecord.h"
#include "ZQLib/ZQParamWrap.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

/// The fields of `PlayerData` that a copy takes over unchanged.
struct PlayerFields {
    int uid = -1;
    std::string nickname;
    int cookie = -1;  ///< stars, the game coins
    int reward = -1;
    int pmoney = -1;  ///< P-coins
    int playCount = 0;
    int carBodyID = -1;
    int carHeadID = -1;
    int carTireID = -1;
    float carHeadAttrValue = 0;
    float carBodyAttrValue = 0;
    float carTireAttrValue = 0;
    std::int16_t actValue = -1;                  ///< keys held
    zqLib::ZQNumber<unsigned char> accountType;  ///< 3 is the quick account
    std::string openIDtype;
    std::int64_t fbID = 0;
    std::map<int, int> ToolData;  ///< prop id to count held
    int exp = 0;                  ///< within the current level
    int lv = 1;
    int pointID = 1;  ///< the farthest stage reached
    std::vector<int> extraIDs;
    std::map<int, int> ticketMap;       ///< ticket kind to count held
    std::int8_t isShopBonusByItem = 0;  ///< not 0: `pcoinBonusMap` counts in place of `shopBonus`
    int shopBonus = 100;                ///< percent, on every P-coin pack
    std::map<int, int> pcoinBonusMap;   ///< shop row to percent
    std::map<int, int> starBonusMap;    ///< shop row to percent
    std::string extraText;              ///< the player's own invitation code
    int extraValue1 = 0;
    int extraValue2 = 0;
    std::map<std::int16_t, std::int8_t> partStarMap;  ///< not on the wire
    std::map<int, float> treasureAttrMap;             ///< not on the wire
    std::vector<int> finishedSteps;                   ///< of the tutorial
};

/// The player's whole state as the server knows it.
///
/// The data store keeps the current player's copy. No reply changes that copy by itself: the screen
/// that receives the reply does.
class PlayerData : public ServerRecord, public PlayerFields {
public:
    PlayerData() = default;
    PlayerData(const PlayerData& other);
    explicit PlayerData(const PlayerData* other);
    PlayerData& operator=(const PlayerData& other);
    ~PlayerData() override = default;

    /// Takes over every field of `other`, but of its friends only id, name and car parts.
    /// Null changes nothing.
    void copyData(const PlayerData* other);
    void clearFriendList();

    /// 0 for a part that the player has not collected.
    [[nodiscard]] std::int8_t getPartStar(std::int16_t partID) const;
    void updatePartDatas(std::int16_t partID, std::int8_t star);

    /// 0 for a treasure that the player has not collected.
    [[nodiscard]] float getTreasureAttr(int treasureID) const;
    void updateTreasureDatas(int treasureID, float value);

    void layout(Wire& wire) override;
    void print() const;

    std::vector<FriendBaseData> friendList;  ///< not on the wire
};
