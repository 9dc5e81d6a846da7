/*
 * Checks the rules for keys, race results, rankings and event tickets through the requests that a
 * game sends, and compares the replies with the saved player. A race is a key spent and then a
 * result reported, and the tests leave out or repeat steps to see that nothing is paid without a
 * key or a ticket. A new player's 5 keys, 1000 stars and 100 pcoins are the base of the expected
 * sums.
 */
#include <cmath>
#include <set>

#include "Tests/LocalServer/ServerFixture.h"

namespace localserver {
namespace {

class RaceRules : public RulesFixture {
protected:
    GM_BattleData enter(int raceID) {
        return ask<GM_BattleData>([&](auto& request) {
            request.raceType = 1;
            request.race_id = raceID;
            request.gamePlayerNumber = 2;
        });
    }

    // Goes the way of a real event race. The key has to be spent before the report, or the result
    // would earn nothing.
    GM_Result raceEvent(int raceID, float seconds, bool won = true) {
        enter(raceID);
        actOnKeys(GM_updateAct::kSpendKey);
        return report(1, raceID, seconds, won);
    }
};

TEST_F(RaceRules, KeysRefillToFiveWithTimeAndCanBeBought) {
    EXPECT_LE(actOnKeys(GM_updateAct::kAskState).nextTime, 0);
    pass(1000);  // time spent with full keys earns nothing
    EXPECT_EQ(actOnKeys(GM_updateAct::kSpendKey).nextTime, 300);
    actOnKeys(GM_updateAct::kSpendKey);

    // Two keys were spent, leaving 3. Of the 400 seconds, 300 bring the fourth key and 100 count
    // towards the fifth, so about 200 remain; the margin leaves room for the seconds that the test
    // itself takes.
    pass(400);
    const auto refilled = actOnKeys(GM_updateAct::kAskState);
    EXPECT_EQ(refilled.actValue, 4);
    EXPECT_NEAR(refilled.nextTime, 198, 3);
    pass(kDay);
    EXPECT_EQ(actOnKeys(GM_updateAct::kAskState).actValue, 5);

    // Keys cost 10, so 19 pays for one purchase. The second changes nothing and reports the same
    // 10 keys and 9 pcoins.
    server.edit([](Player& player) { player.pcoins = 19; });
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto bought = actOnKeys(GM_updateAct::kBuyKeys);
        EXPECT_EQ(bought.actValue, 10);
        EXPECT_EQ(bought.pmoney, 9);
    }
}

TEST_F(RaceRules, AWinPaysOncePerKeyAndOpensTheNextStage) {
    const auto won = raceStage(1, 59.5F, true, 25);
    EXPECT_EQ(won.moneyType, ItemStars);
    EXPECT_GT(won.money, 25);
    EXPECT_TRUE(won.isNewRecord);
    EXPECT_TRUE(won.isLevelUp);
    EXPECT_EQ(won.newLV, 2);
    EXPECT_TRUE(won.hasRival);
    EXPECT_TRUE(saved().friends.contains(won.rivalData.uid));

    // The same race is reported again without a new key: it pays nothing, and its faster time of
    // 50 seconds does not become the record below.
    EXPECT_EQ(report(0, 1, 50, true, 25).money, 0);
    const Player player = saved();
    EXPECT_EQ(player.stars, 1000 + won.money);
    EXPECT_EQ(player.pcoins, 100 + won.rankValue1);
    EXPECT_EQ(player.keys, 5) << "a new level fills the keys";
    EXPECT_EQ(player.exp, 0);
    EXPECT_EQ(player.pointID, 2);

    EXPECT_FALSE(raceStage(1, 70).isNewRecord);
    const auto record = ask<GM_PlayerRaceData>([](auto& request) { request.raceID = 1; }).raceData.value();
    // Records are in milliseconds: 59.5 seconds make 59500, and the later 70 seconds leave that
    // alone.
    EXPECT_EQ(record.recordTime, 59500);
    EXPECT_EQ(record.star, 3);
    // The races of 59.5 and 70 seconds count, the report without a key does not.
    EXPECT_EQ(record.playCount, 2);
    EXPECT_EQ(saved().pointID, 2);
}

TEST_F(RaceRules, ClaimsAreBounded) {
    EXPECT_EQ(raceStage(2, 60).money, 0) << "a locked stage";
    EXPECT_EQ(raceStage(999, 60).money, 0);
    // Comparisons with NaN are false, so a plain check for a slower time would let it through.
    EXPECT_FALSE(raceStage(1, std::nanf("")).isNewRecord);
    // A lost race still pays for what was picked up, but at most 500 and, as the next line shows,
    // not less than 0.
    EXPECT_EQ(raceStage(1, 70, false, 2'000'000'000).money, 500);
    EXPECT_EQ(raceStage(1, 70, false, -5).money, 0);
    // The five races so far took a key each, even those that paid nothing.
    EXPECT_EQ(saved().keys, 0);
    EXPECT_EQ(raceStage(1, 60).money, 0) << "no key";
    // The 1000 stars of the start and the 500 of the capped claim.
    EXPECT_EQ(saved().stars, 1500);
    EXPECT_EQ(saved().pointID, 1);
}

TEST_F(RaceRules, EveryStageHasARecordAndARankingThatCountsFromOne) {
    for (const int stage : {1, 24}) {
        EXPECT_EQ(
            ask<GM_PlayerRaceData>([&](auto& request) { request.raceID = stage; }).raceData.value().raceUID,
            stage);
        const auto ranking = ask<GM_RaceRank>([&](auto& request) { request.raceID = stage; });
        ASSERT_GE(ranking.ranks.size(), 5U);
        EXPECT_EQ(ranking.ranks.front().rank, 1);
        EXPECT_TRUE(std::ranges::is_sorted(ranking.ranks, {}, &RaceRankData::bestRecordTime));
        EXPECT_EQ(ranking.playerData.cookie, 1000);
    }
    // Thirty seconds beat every computer player, so Pip must also head the list that is asked for
    // next.
    EXPECT_EQ(raceStage(1, 30).pvpRank, 1);
    EXPECT_EQ(ask<GM_RaceRank>([](auto& request) { request.raceID = 1; }).ranks.front().nickname, "Pip");
}

// The game draws a player without a picture of their own by one of four portraits, chosen by the id modulo
// four. Players' friends, keys and mail name computer players by id, so the ids stay as they are.
TEST_F(RaceRules, ComputerPlayersKeepTheirIdsAndWearEveryPortraitInEachEventsRanking) {
    constexpr int kPortraits = 4;
    for (const FeaturedRaceData& race : ask<GM_FeaturedRace>().featuredRaces) {
        const auto ranking = ask<GM_RaceRank>([&](auto& request) {
            request.raceType = 1;
            request.raceID = race.race_uid;
        });
        std::set<int> portraits;
        for (const RaceRankData& row : ranking.ranks) {
            // Checked where the row appears, as a ranking need not contain this player.
            if (row.player_uid == 1) {
                EXPECT_EQ(row.nickname, "Wobbles");
            }
            // The player's own row is left out, or it could stand in for a portrait that the
            // computer players lack.
            if (row.player_uid != saved().id) portraits.insert(row.player_uid % kPortraits);
        }
        EXPECT_EQ(portraits.size(), kPortraits) << "race " << race.race_uid;
    }
}

TEST_F(RaceRules, EventRacesTakeAndGiveTickets) {
    server.edit([](Player& player) { player.level = 19; });
    const auto featured = ask<GM_FeaturedRace>().featuredRaces;
    ASSERT_EQ(featured.size(), 3U);
    const int open = featured[0].race_uid;
    const int area = featured[1].race_uid;

    const auto racers = enter(open).players;
    ASSERT_EQ(racers.size(), 2U);
    EXPECT_EQ(racers[0].uid, saved().id);
    EXPECT_NE(racers[1].uid, saved().id);
    EXPECT_NEAR(racers[1].statistics.value().getAvgSpeed(), 6, 1.5) << "a distance per second";

    // Without a ticket the area race gives no racers, and a result reported for it all the same
    // pays nothing.
    EXPECT_TRUE(enter(area).players.empty());
    EXPECT_EQ(raceEvent(area, 60).money, 0) << "no ticket";
    // A lost race gives no ticket; the win after it gives the one that opens the area race.
    EXPECT_EQ(raceEvent(open, 80, false).ticketType, 0);
    const auto first = raceEvent(open, 60);
    EXPECT_EQ(first.ticketType, ItemAreaTicket);
    EXPECT_GT(first.pvpRank, 1);
    // In milliseconds: the rival took longer than the winner's 60 seconds.
    EXPECT_GT(first.rivalValue, 60000);
    EXPECT_EQ(raceEvent(area, 60).ticketType, ItemNationTicket);

    // The area ticket was won and then used up, so its entry stays at 0; winning the area race
    // gave the nation ticket.
    EXPECT_EQ(saved().tickets, (std::map<int, int>{{ItemAreaTicket, 0}, {ItemNationTicket, 1}}));
    EXPECT_EQ(saved().pcoins, 102);
    // Won events open no stage.
    EXPECT_EQ(saved().pointID, 1);
}

}  // namespace
}  // namespace localserver
