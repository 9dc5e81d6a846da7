/*
 * Sends requests through the player, race and battle services, answers them from a loopback peer
 * and checks what reaches a mocked screen. A send_ call puts a request on the wire, takeRequest
 * decodes it and clears its isRequest flag, the test fills in some fields, and peer.reply sends
 * the same object back. Fields the client sent therefore return unchanged unless a test overwrites
 * them. An expectation has to be set before the reply that meets it, because the mock is strict
 * and an unannounced callback fails the test.
 */
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/RaceMessages.h"
#include "Server/Services/BattleServerClass.h"
#include "Server/Services/PlayerRaceServerClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "Tests/Server/ServiceFixture.h"

namespace {

using namespace testing;

// One object listens to three services, so a reply routed to the wrong callback shows up as an
// unexpected call on the same mock.
struct Screen : PlayerServerHandleDelegate, PlayerRaceServerHandleDelg, BattleServerHandleDelg {
    MOCK_METHOD(void, rec_InitPlayerDataOK, (const GM_InitData*), (override));
    MOCK_METHOD(void, rec_InitPlayerFailed, (), (override));
    MOCK_METHOD(void, rec_ResultOK, (const GM_Result*), (override));
    MOCK_METHOD(void, rec_EquipUpdate, (int, int, int), (override));
    MOCK_METHOD(void, rec_GetAnnounceDataOK, (const std::vector<AnnouncementData>&), (override));
    MOCK_METHOD(void, rec_GetplayerAct, (int, int, int, int), (override));
    MOCK_METHOD(void, rec_GetFriendGiftListOK, (const std::vector<FriendGiftData>&), (override));
    MOCK_METHOD(void, rec_GetDayLoginDataOK, (bool, int, const std::vector<DayData>&), (override));
    MOCK_METHOD(void, rec_UseTools, (const std::vector<int>&, int, int), (override));
    MOCK_METHOD(void, rec_UpdateRace, (int), (override));
    MOCK_METHOD(void, rec_GetPlayerAllRaceData, (int, const std::vector<PlayerRaceData>&), (override));
    MOCK_METHOD(void, rec_GetAllFriendRaceData, (const std::vector<BattlePlayerData>&), (override));
    MOCK_METHOD(void, rec_GetRaceRankWithMyID, (int, const std::vector<RaceRankData>&, const PlayerData*),
                (override));
    MOCK_METHOD(void, rec_GetHotSortIDs, (const std::vector<int>&), (override));
    MOCK_METHOD(void, rec_FeaturedRace, (const std::vector<FeaturedRaceData>&), (override));
    MOCK_METHOD(void, rec_GetPlayerRaceData, (int, const PlayerRaceData*), (override));
    MOCK_METHOD(void, rec_GetPointFriendsInfo, (int, const std::vector<PointPlayerData>&), (override));
    MOCK_METHOD(void, rec_RequestPKPlayers, (const GM_BattleData*), (override));
    MOCK_METHOD(void, rec_RequestTrailPlayer, (const GM_BattleData*), (override));
};

class PlayerServices : public ServiceFixture {
protected:
    // The base class is built first, so the online side is already restarted when the member
    // initialisers below fetch the singletons. The delegates are then set on the instances this
    // test uses.
    PlayerServices() {
        player->setDelegate(&screen);
        races->setDelegate(&screen);
        battles->setDelegate(&screen);
    }

    StrictMock<Screen> screen;
    PlayerServerClass* player = PlayerServerClass::singleton();
    PlayerRaceServerClass* races = PlayerRaceServerClass::singleton();
    BattleServerClass* battles = BattleServerClass::singleton();
};

TEST_F(PlayerServices, FetchTheRecordAndEquipParts) {
    player->send_InitPlayerData(true, "Jo", "");
    const auto record = takeRequest<GM_InitData>();
    EXPECT_EQ(record->nickname, "Jo");
    EXPECT_TRUE(record->needAuthenticate && record->haveResponse);
    // At four bytes a step, 2000 steps make 8000 bytes of reply, which must be joined again before
    // decoding; the matcher below then counts the steps.
    record->playerData.finishedSteps.assign(2000, 1);  // several pieces
    EXPECT_CALL(screen, rec_InitPlayerDataOK(Truly(
                            [](auto* reply) { return reply->playerData.finishedSteps.size() == 2000; })));
    peer.reply(*record);

    player->send_EquipUpdate(1, 2, 3);
    const auto dress = takeRequest<GM_UpdateDress>();
    // The arguments go out as head, body and tire, in that order. Three different numbers make a
    // swapped pair visible here and again in the callback.
    EXPECT_EQ(std::tuple(dress->carHeadID, dress->carBodyID, dress->carTireID), std::tuple(1, 2, 3));
    EXPECT_CALL(screen, rec_EquipUpdate(1, 2, 3));
    peer.reply(*dress);
}

TEST_F(PlayerServices, PayForARaceAndReportIt) {
    player->send_UseTools({4, 5});
    const auto tools = takeRequest<GM_UseTools>();
    // Only the two costs are new in the reply. The tool IDs 4 and 5 that the screen hears are the
    // ones sent with the request.
    tools->costCookie = 300;
    tools->costPmoney = 2;
    EXPECT_CALL(screen, rec_UseTools(ElementsAre(4, 5), 300, 2));
    peer.reply(*tools);

    player->send_updateAct(GM_updateAct::kSpendKey, 10, 40, 1, 5);
    const auto act = takeRequest<GM_updateAct>();
    EXPECT_EQ(std::tuple(act->price, act->useCount), std::tuple(10, 1));
    // The reply adds only nextTime, so the 40 and the 5 in the callback are values that went out
    // with the request, and 600 is the one the peer supplied.
    act->nextTime = 600;
    EXPECT_CALL(screen, rec_GetplayerAct(2, 5, 40, 600));
    peer.reply(*act);

    // The last argument may be null, and the result is still sent. 31.5 has an exact binary form,
    // so it can be compared with plain equality after the trip.
    player->send_Result(1, 7, 31.5F, true, 12, false, 3, nullptr);
    const auto result = takeRequest<GM_Result>();
    EXPECT_EQ(std::tuple(result->raceType, result->raceID, result->runTime, result->isWin, result->gameMoney,
                         result->isRankFirst, result->star),
              std::tuple(1, 7, 31.5F, true, 12, false, 3));
    result->money = 80;
    EXPECT_CALL(screen, rec_ResultOK(Field(&GM_Result::money, 80)));
    peer.reply(*result);
}

TEST_F(PlayerServices, FetchTheDailyNotices) {
    // All three requests are under way before the first is answered. They are taken in the order
    // they were sent, and each reply has to find its own callback.
    player->send_getAnnounceData();
    player->send_getFriendGift();
    player->send_getDayLoginData();
    EXPECT_CALL(screen, rec_GetAnnounceDataOK(IsEmpty()));
    peer.reply(*takeRequest<GM_Announce>());
    EXPECT_CALL(screen, rec_GetFriendGiftListOK(IsEmpty()));
    peer.reply(*takeRequest<GM_FriendGift>());

    const auto calendar = takeRequest<GM_DayLogin>();
    // The calendar's flag is left alone, and the screen hears it as false.
    calendar->loginDay = 3;
    calendar->days.resize(7);
    EXPECT_CALL(screen, rec_GetDayLoginDataOK(false, 3, SizeIs(7)));
    peer.reply(*calendar);
}

TEST_F(PlayerServices, FetchRaceRecordsAndRankings) {
    races->send_GetPlayerAllRaceData(1);
    const auto all = takeRequest<GM_PlayerRaceList>();
    // The screen is told the userUID found in the reply, 9, and not the 1 passed to the send call.
    all->userUID = 9;
    EXPECT_CALL(screen, rec_GetPlayerAllRaceData(9, IsEmpty()));
    peer.reply(*all);

    races->send_GetPlayerRaceData(0, 4);
    const auto one = takeRequest<GM_PlayerRaceData>();
    // A reply without a record reaches the screen as a null pointer, so a listener has to check
    // before reading. Answering the same request a second time, now with a record of 2 stars, is
    // delivered as well.
    EXPECT_CALL(screen, rec_GetPlayerRaceData(4, IsNull()));
    peer.reply(*one);
    one->raceData.emplace().star = 2;
    EXPECT_CALL(screen, rec_GetPlayerRaceData(4, Field(&PlayerRaceData::star, 2)));
    peer.reply(*one);

    races->send_GetRaceRankWithMyID(1, 5, 9);
    // With no rows the ranking is an empty list, but the player's own data still arrives as a
    // non-null pointer, unlike the missing race record above.
    EXPECT_CALL(screen, rec_GetRaceRankWithMyID(5, IsEmpty(), NotNull()));
    peer.reply(*takeRequest<GM_RaceRank>());

    races->send_GetPointFriendsInfo(6, 3);
    const auto friends = takeRequest<GM_GetPointFriendInfo>();
    EXPECT_EQ(friends->queryKind, 3);
    // The 6 passed to the send call comes back as the first argument, while the 3 travels as
    // queryKind and is not passed on.
    EXPECT_CALL(screen, rec_GetPointFriendsInfo(6, IsEmpty()));
    peer.reply(*friends);
}

TEST_F(PlayerServices, FetchRaceLists) {
    GM_UpdateRace update;
    // takeRequest expects isRequest to be set, so send_UpdateRace has to turn the caller's message
    // into a request itself.
    update.isRequest = false;
    update.updateValue = 8;
    races->send_UpdateRace(&update);
    races->send_GetHotSortIDs();
    races->send_GetAllFriendRaceData(0, 2);
    races->send_FeaturedRace();
    EXPECT_CALL(screen, rec_UpdateRace(8));
    peer.reply(*takeRequest<GM_UpdateRace>());
    // An expectation without arguments accepts any values, so this and the two after it check only
    // that each message type reaches its callback.
    EXPECT_CALL(screen, rec_GetHotSortIDs);
    peer.reply(*takeRequest<GM_RaceHotSort>());
    EXPECT_CALL(screen, rec_GetAllFriendRaceData);
    peer.reply(*takeRequest<GM_FriendsRaceData>());
    EXPECT_CALL(screen, rec_FeaturedRace);
    peer.reply(*takeRequest<GM_FeaturedRace>());
}

TEST_F(PlayerServices, TellOpponentsFromAGhostRacer) {
    battles->send_RequestPKPlayers(1, 25, 2, {7});
    const auto opponents = takeRequest<GM_BattleData>();
    EXPECT_EQ(std::tuple(opponents->race_id, opponents->gamePlayerNumber, opponents->excludeIDs),
              std::tuple(25, 2, std::vector{7}));
    // Both battle requests travel as GM_BattleData, so the message type alone does not tell which
    // callback is due. The strict mock fails if either reply ends up at the other one.
    EXPECT_CALL(screen, rec_RequestPKPlayers);
    peer.reply(*opponents);

    battles->send_RequestTrailPlayer(1, 25, 1);
    EXPECT_CALL(screen, rec_RequestTrailPlayer);
    peer.reply(*takeRequest<GM_BattleData>());
}

}  // namespace
