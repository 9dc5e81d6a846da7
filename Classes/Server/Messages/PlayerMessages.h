#pragma once

#include "Server/Messages/TypedMessage.h"
#include "Server/Records/AnnouncementData.h"
#include "Server/Records/DayData.h"
#include "Server/Records/FriendGiftData.h"
#include "Server/Records/NewPlayStatistics.h"
#include "Server/Records/PlayerData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Asks for the player's record, and brings it.
class GM_InitData : public TypedMessage<packet_type::kInitData> {
public:
    std::string initText;
    std::string nickname;
    bool initFlag = true;
    PlayerData playerData;
    int initValue = 0;

private:
    void layoutFields(Wire& wire) override;
};

/// The car parts that the player has equipped.
class GM_UpdateDress : public TypedMessage<packet_type::kUpdateDress> {
public:
    /// Copies the body, not the header.
    void copyData(const GM_UpdateDress* other);

    int carBodyID = 1;
    int carTireID = 1;
    int carHeadID = 1;
    std::vector<std::pair<int, int>> dressPairs;

private:
    void layoutFields(Wire& wire) override;
};

/// The result of a race, and in the reply its rewards. Only `raceType` travels both ways.
class GM_Result : public TypedMessage<packet_type::kResult> {
public:
    /// Keeps a copy of `source`, or no statistics when it is null.
    void setCopyStatistics(const NewPlayStatistics* source);

    std::int8_t raceType = 0;  ///< 0 point race, 1 event race

    // The request.
    int raceID = -1;
    float runTime = 0;  ///< in seconds
    bool requestFlag = false;
    bool isWin = false;
    std::optional<NewPlayStatistics> statistics;
    int gameMoney = 0;  ///< stars collected during the race
    bool isRankFirst = false;
    std::int8_t star = 1;  ///< 0 to 3

    // The reply.
    std::uint8_t moneyType = 0;
    int money = 0;
    int exp = 0;
    bool isLevelUp = false;
    int newLV = 0;
    std::int8_t ticketType = 0;  ///< kind of the one ticket won
    int pvpRank = 0;
    int rankValue1 = 0;  ///< the two level-up rewards
    int rankValue2 = 0;
    bool isNewRecord = false;
    bool hasRival = false;
    PlayerData rivalData;         ///< the rival overtaken, when `hasRival`
    std::int64_t rivalValue = 0;  ///< the rival's time in milliseconds
    bool resultFlag = false;      ///< the result pop-up shows a notice
    float resultValue1 = 0;       ///< bonus rate of the money
    float resultValue2 = 0;       ///< bonus rate of the experience

private:
    void layoutFields(Wire& wire) override;
};

/// The server's announcements.
class GM_Announce : public TypedMessage<packet_type::kAnnounce> {
public:
    std::vector<AnnouncementData> announcements;  ///< reply

private:
    void layoutFields(Wire& wire) override;
};

/// The gifts that friends have sent.
class GM_FriendGift : public TypedMessage<packet_type::kFriendGift, Route::FakeServer> {
public:
    virtual void clearFriendGiftDatas();

    std::vector<FriendGiftData> friendGifts;  ///< reply

private:
    void layoutFields(Wire& wire) override;
};

/// The daily log-in calendar. Only the reply has fields.
class GM_DayLogin : public TypedMessage<packet_type::kDayLogin, Route::FakeServer> {
public:
    int loginDay = 0;
    bool isReceived = false;  ///< false when today's reward is new
    std::vector<DayData> days;

private:
    void layoutFields(Wire& wire) override;
};

/// Buys keys, spends one or asks for their state. The reply has the balances after the act.
class GM_updateAct : public TypedMessage<packet_type::kUpdateAct> {
public:
    static constexpr std::int16_t kBuyKeys = 1;
    static constexpr std::int16_t kSpendKey = 2;
    static constexpr std::int16_t kAskState = 3;

    int price = 0;  ///< in P-coins
    int pmoney = 0;
    std::int16_t useCount = 0;  ///< keys spent
    std::int16_t actValue = 0;  ///< keys held
    std::int16_t kind = 0;
    int nextTime = -1;  ///< reply: seconds until the next free key

private:
    void layoutFields(Wire& wire) override;
};

/// The props taken into a race, and in the reply what they cost.
class GM_UseTools : public TypedMessage<packet_type::kUseTools> {
public:
    std::vector<int> toolIDs;
    int costCookie = 0;
    int costPmoney = 0;

private:
    void layoutFields(Wire& wire) override;
};
