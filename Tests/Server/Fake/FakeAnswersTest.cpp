/*
 * Checks what the fake server answers to requests and what it changes in its store. A test fills
 * in a request with ask, which passes it to exchange; there the server's update runs in the test's
 * own thread and the next frame hands the reply back to the fixture. Since no other thread runs, a
 * test may set up the store before a request and read it right after. The client's user UID
 * decides for whom a request is served, and me follows it.
 */
#include <gmock/gmock.h>

#include "Engine/Base/Clock.h"
#include "Server/Fake/FKRRClientClass.h"
#include "Server/Fake/FKServerClass.h"
#include "Server/Messages/FriendMessages.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/ProgressMessages.h"
#include "Server/Messages/RaceMessages.h"
#include "Tests/Server/Fake/FakeServerFixture.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// Serves each request by hand, without the server's thread, so that a test may look into the store.
class FakeAnswersTest : public FakeServerFixture, public FKBaseServerHandle {
protected:
    // Calls init but not start, so nothing but exchange serves requests. The fixture subscribes
    // itself to the whole range of types, as an unsubscribed reply would not reach packetHandleFK.
    FakeAnswersTest() {
        FakeServerSetting::singleton()->init();
        for (int type = 1; type <= packet_type::kUIBuilder; ++type)
            client().subscribeEvent(type, this);
    }

    static FKRRClientClass& client() { return *FKRRClientClass::singleton(); }
    static FKDBPlayerData& me() { return *fakeStore().getPlayer(client().getUserUID()); }

    /// The reply as a service would read it; null when none came.
    zqLib::ZQPtr<GameDataHeader> exchange(GameDataHeader& request) {
        // The order matters: the request is queued, the server's update answers it, and the frame
        // delivers the answer. Taking the reply out leaves null behind, so that a later unanswered
        // request cannot return this one again.
        client().pushPacketToSend(&request, true, true);
        FKServerClass::singleton()->serverUdate();
        step();
        return std::exchange(reply_, nullptr);
    }

    // Throws when no reply came, and std::bad_cast when the reply is of another type, so a test
    // needs no check of its own. The message is returned as a copy, as the reply itself is
    // released here.
    template <class Message>
    Message ask(const std::function<void(Message&)>& fill = {}) {
        Message request;
        if (fill) fill(request);
        const auto reply = exchange(request);
        if (!reply) throw std::runtime_error("no reply");
        return dynamic_cast<Message&>(*reply);
    }

    GM_Store buy(int type, int id) {
        return ask<GM_Store>([&](auto& request) {
            request.send_type = static_cast<std::int8_t>(type);
            request.send_uid = id;
        });
    }

private:
    // Sends the reply through its encoded form, so a field that is lost in encoding or decoding
    // shows up in the tests.
    void packetHandleFK(int /*packetType*/, zqLib::PacketClass::RRDataHeader* reply) override {
        reply_ = decodeMessage(encodePacket(*reply));
    }

    zqLib::ZQPtr<GameDataHeader> reply_;
};

TEST_F(FakeAnswersTest, TheAccountChoosesAPlayerAndMayChangeIt) {
    using Player = FKDBPlayerData;
    // Digits before the E are a value and those after it the player: BOQY500E7 gives player 7 500
    // cookies. A plain number is held within 0 and 20, so 35 becomes 20 and -4 becomes 0. The
    // member pointer names the field to compare.
    const struct {
        const char* account;
        int uid;
        int Player::*field;
        int value;
    } cases[] = {
        {"7", 7, &Player::cookies, 1000},       {"35", 20, &Player::cookies, 1000},
        {"-4", 0, &Player::cookies, 1000},      {"BOQY500E7", 7, &Player::cookies, 500},
        {"MADW10E7", 7, &Player::level, 10},    {"MADW0E7", 7, &Player::level, 1},
        {"MADW10E", 0, &Player::level, 1},      {"JIXT77E3", 3, &Player::pcoins, 77},
        {"FLUNZ9E3", 3, &Player::pointID, 9},   {"KUVOE8", 8, &Player::tutorialStep, -1},
        {"GEWY0E7", 7, &Player::cookies, 1000},
    };
    // Both values differ from what the rows leave behind, so the resets can be seen.
    fakeStore().getPlayer(8)->tutorialStep = 5;
    fakeStore().getPlayerDress(7, GameDefine::ItemTire, 3)->addCount(1);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.account);
        const auto reply = ask<GM_Login>([&](auto& request) { request.account = row.account; });
        EXPECT_EQ(reply.result, 0);
        EXPECT_EQ(reply.userUID, row.uid);
        EXPECT_EQ(me().*row.field, row.value);
    }
    EXPECT_EQ(fakeStore().getPlayerDress(7, GameDefine::ItemTire, 3)->count, 0);
}

TEST_F(FakeAnswersTest, EveryTypeIsAnsweredOrDroppedForPlayersAndStrangersAlike) {
    std::vector<int> unanswered;
    for (const int uid : {0, 500}) {
        for (int type = 1; type <= packet_type::kUIBuilder; ++type) {
            const auto request = makeMessage(type);
            // Set anew for each type, because a login among the requests changes the client's
            // user. For the stranger 500 the replies are not compared; the requests just have to
            // be survived.
            client().setUserUID(uid);
            if (request && !exchange(*request) && uid == 0) unanswered.push_back(type);
        }
    }
    // A blank sale names no part, and a blank draw no capsule.
    EXPECT_THAT(unanswered, ElementsAre(1, 13, 14, 26, 34, 35, 37, 38, 39, 40, 41, 42));
    EXPECT_TRUE(logged("沒Handle 處理訊息"));
    // Requests of an unknown player must not create a file for that player.
    EXPECT_FALSE(writable().contains("FKDBPlayerDress500.resdb"));
}

TEST_F(FakeAnswersTest, TheRecordAndTheRankingCarryThePlayer) {
    client().setUserUID(4);
    // The body needs one piece to count: with a single piece its value is the row's plain bonus.
    // Head 999 and the pair {9, 9} name nothing in the tables, and the head's value stays 0.
    fakeStore().getPlayerDress(4, GameDefine::ItemBody, 2)->addCount(1);
    ask<GM_UpdateDress>([](auto& request) {
        request.carBodyID = 2;
        request.carHeadID = 999;
        request.dressPairs = {{GameDefine::ItemBody, 2}, {9, 9}};
    });
    EXPECT_FALSE(fakeStore().getPlayerDress(4, GameDefine::ItemBody, 2)->isNew);

    const auto ranking = ask<GM_RaceRank>([](auto& request) { request.raceID = 1; });
    for (const PlayerData& record : {ask<GM_InitData>().playerData, ranking.playerData}) {
        EXPECT_EQ(record.nickname, "Player4");
        EXPECT_EQ(record.cookie, 1000);
        EXPECT_EQ(record.carBodyAttrValue, store().getCarBodyInfo(2)->stabilityBonus);
        EXPECT_EQ(record.carHeadAttrValue, 0);
        EXPECT_EQ(record.ticketMap.at(GameDefine::ItemAreaTicket), 3);
    }
    EXPECT_THAT(ranking.ranks, Contains(testing::Field(&RaceRankData::player_uid, 4)));
}

TEST_F(FakeAnswersTest, AWinBringsExperienceARecordAndTheOpponentsSpeed) {
    const auto win = [](GM_Result& request) {
        request.raceID = 1;
        request.raceType = 1;
        request.isWin = request.isRankFirst = true;
        request.runTime = 61.5F;
        request.gameMoney = 7;
        request.statistics.emplace().addData(33);
    };
    // One point short of level 2, so that this win is sure to raise the level.
    me().experience = store().getUpgradeExp(1) - 1;
    const auto first = ask<GM_Result>(win);
    EXPECT_TRUE(first.isLevelUp && first.isNewRecord);
    EXPECT_EQ(first.newLV, 2);
    // The 7 coins of the race are paid out threefold.
    EXPECT_EQ(first.money, 21);
    EXPECT_EQ(first.ticketType, GameDefine::ItemAreaTicket);
    EXPECT_EQ(me().pointID, 2);

    // The level has to be set first, as the next line reads it. The second win repeats the time of
    // 61.5, and a tie is no new record.
    me().level = store().getMaxLV() - 1;
    me().experience = store().getUpgradeExp(me().level);
    const auto second = ask<GM_Result>(win);
    EXPECT_FALSE(second.isLevelUp || second.isNewRecord);
    EXPECT_EQ(second.newLV, store().getMaxLV());

    const auto battle = ask<GM_BattleData>([](auto& request) {
        request.race_id = 1;
        request.gamePlayerNumber = 4;
        // These ids get seats after the player. 500 belongs to nobody, so the four seats asked for
        // yield three players: the player, 30 and one drawn.
        request.excludeIDs = {30, 500};
    });
    ASSERT_EQ(battle.players.size(), 3U);
    // The best time of 61.5 is passed on as a whole number, cut to 61.
    EXPECT_EQ(battle.players[0].bestRecord, 61);
    EXPECT_EQ(battle.players[1].nickname, "Player30");
    EXPECT_EQ(battle.players[2].statistics->getAvgSpeed(), 33);
}

TEST_F(FakeAnswersTest, ARivalIsDrawnForAStageRaceEvenWithoutTheRivalsRecord) {
    constexpr int kRivalUID = 2;
    constexpr int kRaces = 30;
    // Hides the rival: a search for uid 2 no longer finds this record, so the reply has to do
    // without it.
    fakeStore().getPlayer(kRivalUID)->uid = -kRivalUID;
    const auto rivals = [&](int raceID) {
        int drawn = 0;
        for (int race = 0; race < kRaces; ++race) {
            const auto reply = ask<GM_Result>([&](GM_Result& request) { request.raceID = raceID; });
            drawn += reply.hasRival ? 1 : 0;
            EXPECT_NE(reply.rivalData.uid, kRivalUID);
        }
        return drawn;
    };
    EXPECT_EQ(rivals(0), 0);
    const int drawn = rivals(1);
    // The rival is a matter of chance: among 30 races there must be some with and some without
    // one.
    EXPECT_GT(drawn, 0);
    EXPECT_LT(drawn, kRaces);
}

TEST_F(FakeAnswersTest, KeysAreSpentBoughtRefilledAndMailed) {
    const auto keys = [this](std::int16_t kind) {
        return ask<GM_updateAct>([kind](auto& request) {
            request.kind = kind;
            request.price = 15;
        });
    };
    EXPECT_EQ(keys(GM_updateAct::kAskState).nextTime, -1);
    me().keys = 0;
    // Spending at zero leaves zero keys instead of going below.
    EXPECT_EQ(keys(GM_updateAct::kSpendKey).actValue, 0);
    EXPECT_EQ(keys(GM_updateAct::kAskState).nextTime, 300);
    // Sixty clock units make one unit of nextTime, so this goes one past the 300 announced and
    // brings a single key.
    engine::Clock::shared().advance(301 * 60);
    EXPECT_EQ(keys(GM_updateAct::kAskState).actValue, 1);
    // Five keys are added to the one, which makes 6. The 5 left of the money do not cover the
    // price of 15, so the second purchase changes nothing.
    EXPECT_EQ(keys(GM_updateAct::kBuyKeys).pmoney, 5);
    EXPECT_EQ(keys(GM_updateAct::kBuyKeys).actValue, 6);

    const auto mails =
        ask<GM_MailSystem>([](auto& request) { request.mode = GM_MailSystem::kListMails; }).mails;
    ASSERT_EQ(mails.size(), 26U);
    EXPECT_EQ(mails[1].senderName, "Player21");
    ask<GM_MailSystem>([&](auto& request) {
        request.mode = GM_MailSystem::kTakeMails;
        // The doubled id counts once: 26 mails become 24, and the 6 keys become 8.
        request.mailIDs = {mails[0].mailID, mails[1].mailID, mails[1].mailID};
    });
    EXPECT_EQ(me().mails.size(), 24U);
    EXPECT_EQ(me().keys, 8);
}

TEST_F(FakeAnswersTest, RewardsAreGivenOnce) {
    const auto teach = [this](int step) {
        return ask<GM_Teaching>([step](auto& request) { request.step = step; });
    };
    for (const int step : {13, 20}) {
        EXPECT_EQ(teach(step).grants.size(), 1U);
        EXPECT_TRUE(teach(step).grants.empty());
    }
    // An earlier step does not take the progress back from 20.
    EXPECT_EQ(teach(0).step, 20);
    EXPECT_EQ(fakeStore().getPlayerDress(0, GameDefine::ItemTire, 2)->count, 1);
    for (const int state : {0, 1, 50})
        ask<GM_DailyMission>([state](auto& request) { request.dailyState = state; });
    // All rewards so far add 59 to the 1000 that the player starts with.
    EXPECT_EQ(me().cookies, 1059);

    EXPECT_FALSE(ask<GM_DayLogin>().isReceived);
    EXPECT_TRUE(ask<GM_DayLogin>().isReceived);
}

TEST_F(FakeAnswersTest, PropsAreTakenFromTheBagAndThenPaidFor) {
    const int price = store().getSpecialInfo(13)->money;
    me().cookies = price;
    // Two come from the bag and the third takes all the cookies; the fourth cannot be paid for and
    // is left out, as is the unknown 99.
    const auto used = ask<GM_UseTools>([](auto& request) { request.toolIDs = {13, 13, 99, 13, 13}; });
    EXPECT_THAT(used.toolIDs, ElementsAre(13, 13, 13));
    EXPECT_EQ(used.costCookie, price);

    // Bought during a race, a prop is charged even at zero cookies, which leaves the balance
    // negative.
    ask<GM_BuySpecialInGame>([](auto& request) { request.specialID = 13; });
    EXPECT_EQ(me().cookies, -price);
}

TEST_F(FakeAnswersTest, ThePacksPartsAndCapsulesOfTheShop) {
    const int amount = store().getShopInfo(1)->money;
    fakeStore().shopBonus[1] = 50;
    // The first purchase of a pack triples it and later ones add the bonus: a pack of 100 would
    // give 300 and then, at 50 percent, 150.
    EXPECT_EQ(buy(GameDefine::ItemShopPack, 1).getAmount, 3 * amount);
    EXPECT_EQ(buy(GameDefine::ItemShopPack, 1).getAmount, amount * 3 / 2);
    // An unknown pack gets no reply at all, which ask turns into this exception.
    EXPECT_THROW(buy(GameDefine::ItemShopPack, 999), std::runtime_error);

    const auto price = static_cast<int>(store().getCarTireInfo(7)->sale);
    me().cookies = price;
    EXPECT_TRUE(buy(GameDefine::ItemTire, 7).isBuy);
    EXPECT_FALSE(buy(GameDefine::ItemTire, 7).isBuy);
    EXPECT_EQ(ask<GM_SellItem>([](auto& request) { request.sellID = 7; }).resultValue, price);
    EXPECT_EQ(me().cookies, price);

    const auto drawn = ask<GM_TurnEgg>([](auto& request) {
        request.partType = GameDefine::ItemHead;
        request.gachaID = 2;
        request.drawCount = 3;
    });
    ASSERT_EQ(drawn.partIDs.size(), 3U);
    EXPECT_EQ(drawn.getCount,
              fakeStore().getPlayerDress(0, GameDefine::ItemHead, drawn.partIDs.back())->count);
    // The machine's price is taken once for the three parts together.
    EXPECT_EQ(me().cookies, price - store().getGachaInfo(2)->money);
}

TEST_F(FakeAnswersTest, FriendsAreAddedFoundAtTheirStageAndSentKeys) {
    EXPECT_EQ(ask<GM_AddFriend>([](auto& request) { request.friendID = 60; }).friendData->nickname,
              "Player60");
    EXPECT_FALSE(ask<GM_AddFriend>([](auto& request) { request.friendID = 600; }).friendData);

    for (const int uid : {21, 22, 23, 24, 60})
        fakeStore().getPlayer(uid)->pointID = 20;
    const auto there = ask<GM_GetPointFriendInfo>([](auto& request) {
        request.pointID = 20;
        request.queryKind = 2;
    });
    // Five friends stand at point 20, but this kind of query returns just the last two.
    EXPECT_THAT(there.pointFriends, ElementsAre(testing::Field(&PointPlayerData::uid, 24),
                                                testing::Field(&PointPlayerData::uid, 60)));

    ask<GM_GiftList>([](auto& request) {
        request.mode = GM_GiftList::kSendKey;
        request.friendUID = 60;
    });
    EXPECT_EQ(fakeStore().getPlayer(60)->keys, 6);
    // Two equal requests with different answers: the first list after the gift leaves out 60 and
    // the next has it again. They cannot be merged or swapped.
    EXPECT_THAT(ask<GM_GiftList>().friendIDs, Not(Contains(60)));
    EXPECT_THAT(ask<GM_GiftList>().friendIDs, Contains(60));
}

}  // namespace
