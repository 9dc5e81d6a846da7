#pragma once

#include "Server/Messages/TypedMessage.h"
#include "Server/Records/PlayerDressData.h"

#include <cstdint>
#include <string>
#include <vector>

/// The car parts or the props that the player owns.
class GM_PlayerDressList : public TypedMessage<packet_type::kPlayerDressList> {
public:
    static constexpr int kAllParts = -1;
    static constexpr int kProps = 7;

    int listType = 0;
    std::vector<PlayerDressData> dresses;

private:
    void layoutFields(Wire& wire) override;
};

/// A purchase. The `send_` fields say what the player asks for, the `get_` fields what was given.
class GM_Store : public TypedMessage<packet_type::kStore> {
public:
    void print() const;

    bool isBuyItem = true;
    std::int8_t cost_money_type = 0;
    int cost_money = 0;
    std::int8_t send_type = 0;
    int send_uid = -1;
    std::int8_t get_type = 0;  ///< 3 stars, 4 P-coins, 7 a prop, 8 a shop pack
    int get_uid = -1;
    int getAmount = 0;
    std::int16_t limit_day = -1;
    bool isBuy = false;  ///< reply: the purchase succeeded
    std::int16_t attr_type = -1;
    std::int16_t attr_value = -1;
    std::string TransactionsID;  ///< of the billing store, like `receipt`
    std::string receipt;
    bool storeFlag = false;  ///< reply: the shop shows a notice
    std::string localIP = "127.0.0.1";

private:
    void layoutFields(Wire& wire) override;
};

/// The sale of an item.
class GM_SellItem : public TypedMessage<packet_type::kSellItem> {
public:
    std::int8_t sellType = 0;
    int sellID = -1;
    std::int8_t resultType = 0;
    int resultValue = 0;

private:
    void layoutFields(Wire& wire) override;
};

/// A capsule draw, or with any other mode the price rates of the two kinds of draw.
class GM_TurnEgg : public TypedMessage<packet_type::kTurnEgg> {
public:
    static constexpr int kDraw = 0;
    static constexpr int kAskRates = 1;

    int mode = kDraw;
    std::int8_t partType = 0;  ///< 0 tire, 1 body, 2 head

    // The request for a draw.
    std::int16_t drawCount = 0;
    std::int8_t gachaID = 0;

    // The reply to a draw.
    std::int16_t cost = 0;
    std::int8_t moneyType = 0;
    std::vector<std::int16_t> partIDs;
    std::vector<float> attrValues;  ///< one for each of `partIDs`
    std::int16_t getCount = 0;

    // The rates.
    float rate1 = 0;
    float rate2 = 0;

private:
    void layoutFields(Wire& wire) override;
};

/// A special piece bought during a race, and in the reply what it cost.
class GM_BuySpecialInGame : public TypedMessage<packet_type::kBuySpecialInGame> {
public:
    int specialID = 0;
    std::int8_t moneyType = 0;
    std::int16_t price = 0;

private:
    void layoutFields(Wire& wire) override;
};

/// Opens treasures. Request and reply look alike: the body has no `isRequest`.
class GM_UnpackageTreasures : public TypedPacket<packet_type::kUnpackageTreasures> {
public:
    std::int8_t unpackKind = 0;
    std::vector<int> treasureIDs;

private:
    void layout(Wire& wire) override;
};
