#include "Server/Services/PlayerServerClass.h"

#include "Engine/Base/Log.h"
#include "Server/Messages/PlayerMessages.h"

PlayerServerClass::PlayerServerClass()
    : Service({packet_type::kInitData, packet_type::kUpdateDress, packet_type::kResult,
               packet_type::kAnnounce, packet_type::kUpdateAct, packet_type::kFriendGift,
               packet_type::kDayLogin, packet_type::kUseTools, packet_type::kMailSystem}) {}

void PlayerServerClass::send_InitPlayerData(bool withNames, const std::string& nickname,
                                            const std::string& text) {
    auto* request = zqLib::NEW<GM_InitData>();
    request->nickname = withNames ? nickname : "";
    request->initText = withNames ? text : "";
    send(request);
}

void PlayerServerClass::send_EquipUpdate(int headID, int bodyID, int tireID) {
    auto* request = zqLib::NEW<GM_UpdateDress>();
    request->carHeadID = headID;
    request->carBodyID = bodyID;
    request->carTireID = tireID;
    send(request);
}

void PlayerServerClass::send_EquipUpdate(const GM_UpdateDress* source) {
    auto* request = zqLib::NEW<GM_UpdateDress>();
    request->copyData(source);
    request->isRequest = true;
    send(request);
}

void PlayerServerClass::send_Result(std::int8_t raceType, int raceID, float runTime, bool isWin,
                                    int gameMoney, bool isRankFirst, std::int8_t star,
                                    const NewPlayStatistics* statistics) {
    auto* request = zqLib::NEW<GM_Result>();
    request->raceType = raceType;
    request->raceID = raceID;
    request->runTime = runTime;
    request->isWin = isWin;
    request->gameMoney = gameMoney;
    request->isRankFirst = isRankFirst;
    request->star = star;
    request->setCopyStatistics(statistics);
    send(request);
}

void PlayerServerClass::send_getAnnounceData() {
    send(zqLib::NEW<GM_Announce>());
}

void PlayerServerClass::send_getFriendGift() {
    send(zqLib::NEW<GM_FriendGift>());
}

void PlayerServerClass::send_getDayLoginData() {
    send(zqLib::NEW<GM_DayLogin>());
}

void PlayerServerClass::send_updateAct(int kind, int price, int pmoney, std::int16_t useCount,
                                       std::int16_t actValue) {
    auto* request = zqLib::NEW<GM_updateAct>();
    request->kind = static_cast<std::int16_t>(kind);
    request->price = price;
    request->pmoney = pmoney;
    request->useCount = useCount;
    request->actValue = actValue;
    send(request);
}

void PlayerServerClass::send_UseTools(const std::vector<int>& toolIDs) {
    auto* request = zqLib::NEW<GM_UseTools>();
    request->toolIDs = toolIDs;
    send(request);
}

void PlayerServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_UpdateDress>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_EquipUpdate(reply.carHeadID, reply.carBodyID, reply.carTireID);
    });
    deliver<GM_InitData>(packetType, buffer, [](auto& listener, const auto& reply) {
        engine::logInfo("nickname = %s", reply.nickname.c_str());
        listener.rec_InitPlayerDataOK(&reply);
    });
    deliver<GM_Result>(packetType, buffer,
                       [](auto& listener, const auto& reply) { listener.rec_ResultOK(&reply); });
    deliver<GM_Announce>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetAnnounceDataOK(reply.announcements);
    });
    deliver<GM_FriendGift>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetFriendGiftListOK(reply.friendGifts);
    });
    deliver<GM_DayLogin>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetDayLoginDataOK(reply.isReceived, reply.loginDay, reply.days);
    });
    deliver<GM_updateAct>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_GetplayerAct(reply.kind, reply.actValue, reply.pmoney, reply.nextTime);
    });
    deliver<GM_UseTools>(packetType, buffer, [](auto& listener, const auto& reply) {
        listener.rec_UseTools(reply.toolIDs, reply.costCookie, reply.costPmoney);
    });
}
