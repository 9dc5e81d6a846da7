/*
 * Lays out the messages for the player's record, equipment, race results, gifts, log-in days, keys
 * and props. Each layoutFields runs for reading and writing alike, and where request and reply
 * differ, isRequest picks the fields.
 */
#include "Server/Messages/PlayerMessages.h"

#include "Server/Records/Wire.h"

void GM_InitData::layoutFields(Wire& wire) {
    wire(initText, nickname, initFlag, playerData, initValue);
}

void GM_UpdateDress::layoutFields(Wire& wire) {
    wire(carBodyID, carTireID, carHeadID);
    wire.list32(dressPairs);
}

void GM_UpdateDress::copyData(const GM_UpdateDress* other) {
    // The fields are copied by hand, so one added to layoutFields must be added here too.
    isRequest = other->isRequest;
    carBodyID = other->carBodyID;
    carTireID = other->carTireID;
    carHeadID = other->carHeadID;
    dressPairs = other->dressPairs;
}

void GM_Result::layoutFields(Wire& wire) {
    if (isRequest) {
        // The order here is the wire order, not that of the declarations: isWin precedes
        // requestFlag.
        wire(raceID, runTime, isWin, requestFlag, gameMoney, isRankFirst, statistics, raceType, star);
        return;
    }
    wire(moneyType, money, exp, isLevelUp, newLV, raceType, ticketType);
    wire(pvpRank, rankValue1, rankValue2, isNewRecord, hasRival);
    // hasRival has its place just before, so a reader already knows whether the rival's fields
    // follow.
    if (hasRival) wire(rivalData, rivalValue);
    wire(resultFlag, resultValue1, resultValue2);
}

void GM_Result::setCopyStatistics(const NewPlayStatistics* source) {
    statistics = source ? std::optional(*source) : std::nullopt;
}

void GM_Announce::layoutFields(Wire& wire) {
    if (!isRequest) wire.list32(announcements);
}

void GM_FriendGift::layoutFields(Wire& wire) {
    if (isRequest) return;
    // Only reading clears; on writing, the gifts are still to be sent.
    if (wire.isReading()) clearFriendGiftDatas();
    wire.list32(friendGifts);
}

void GM_FriendGift::clearFriendGiftDatas() {
    friendGifts.clear();
}

void GM_DayLogin::layoutFields(Wire& wire) {
    if (isRequest) return;
    wire(loginDay, isReceived);
    wire.list32(days);
}

void GM_updateAct::layoutFields(Wire& wire) {
    wire(kind, price, pmoney, useCount, actValue, nextTime);
}

void GM_UseTools::layoutFields(Wire& wire) {
    wire.list16(toolIDs);
    if (!isRequest) wire(costCookie, costPmoney);
}
