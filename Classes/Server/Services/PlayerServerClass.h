/*
 * Declares a service whose requests and replies are separate. The `send_` operations return
 * nothing, so a caller learns the outcome only through the listener that it set with
 * `setDelegate`. Each listener operation has an empty body, which lets a listener override just
 * the replies it needs.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Server/Records/AnnouncementData.h"
#include "Server/Records/DayData.h"
#include "Server/Records/FriendGiftData.h"
#include "Server/Services/Service.h"

// Named only, since the signatures below use these types through pointers. A listener that reads
// the fields of a reply has to include the header of that message itself.
class GM_InitData;
class GM_Result;
class GM_UpdateDress;
class NewPlayStatistics;

/// Hears the replies of `PlayerServerClass`.
class PlayerServerHandleDelegate : public zqLib::WeakListener {
public:
    virtual void rec_InitPlayerDataOK(const GM_InitData* /*reply*/) {}
    virtual void rec_InitPlayerFailed() {}
    virtual void rec_ResultOK(const GM_Result* /*reply*/) {}
    virtual void rec_EquipUpdate(int /*headID*/, int /*bodyID*/, int /*tireID*/) {}
    virtual void rec_GetAnnounceDataOK(const std::vector<AnnouncementData>& /*announcements*/) {}
    virtual void rec_GetplayerAct(int /*kind*/, int /*keyCount*/, int /*pmoney*/, int /*secondsToNextKey*/) {}
    virtual void rec_GetFriendGiftListOK(const std::vector<FriendGiftData>& /*gifts*/) {}
    virtual void rec_GetDayLoginDataOK(bool /*isReceived*/, int /*day*/,
                                       const std::vector<DayData>& /*days*/) {}
    virtual void rec_UseTools(const std::vector<int>& /*toolIDs*/, int /*costCookie*/, int /*costPmoney*/) {}
};

/// The player's record, equipped parts, race results, keys, props and daily notices.
class PlayerServerClass : public Service<PlayerServerClass, PlayerServerHandleDelegate> {
public:
    void send_InitPlayerData(bool withNames, const std::string& nickname, const std::string& text);
    void send_EquipUpdate(int headID, int bodyID, int tireID);
    void send_EquipUpdate(const GM_UpdateDress* source);
    // The race type and the star are 8 bits wide, so an `int` argument is narrowed at the call:
    // 200 would arrive as -56.
    void send_Result(std::int8_t raceType, int raceID, float runTime, bool isWin, int gameMoney,
                     bool isRankFirst, std::int8_t star, const NewPlayStatistics* statistics);
    void send_getAnnounceData();
    void send_getFriendGift();
    void send_getDayLoginData();
    /// The kinds are in `GM_updateAct`.
    void send_updateAct(int kind, int price, int pmoney, std::int16_t useCount, std::int16_t actValue);
    void send_UseTools(const std::vector<int>& toolIDs);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    // `Service::singleton` builds the instance with the private constructor, which it reaches only
    // through this.
    friend Service;
    PlayerServerClass();
};
