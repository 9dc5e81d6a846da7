/*
 * Tests how the shared store keeps lists that came from the server: when they go stale, how they
 * are replaced, and how local changes such as a race result, a friend or a deleted mail alter
 * them. It also tests the file of hidden adverts. The fixture freezes the clock one second before
 * its 32-bit milliseconds turn negative, so a test that advances time crosses that point at once.
 * Times given to advance are in seconds.
 */
#include "Engine/Base/Clock.h"
#include "Server/Records/FeaturedRaceData.h"
#include "Server/Records/FriendBaseData.h"
#include "Server/Records/MailData.h"
#include "Server/Records/PlayerData.h"
#include "Server/Records/PlayerRaceData.h"
#include "Server/Records/RaceRankData.h"
#include "Tests/DataBase/StoreTest.h"

namespace {

using testing::ElementsAre;
using testing::Key;
using testing::Pair;

constexpr int kMe = 7;
constexpr int kRace = 5;
constexpr double kDay = 86400;
constexpr const char* kAdvertFile = "hideADIDs.resdb";

/// A second before the 32-bit millisecond clock turns negative.
constexpr std::int64_t kJustBeforeTheWrap = (std::int64_t{414} << 32) + (std::int64_t{1} << 31) - 1000;

// Makes one default record for each value and sets the given field in it. The type_identity_t
// keeps the values out of type deduction, so a braced list converts to whatever type the field
// has.
template <class Record, class Value>
std::vector<Record> recordsWith(Value Record::*field,
                                const std::vector<std::type_identity_t<Value>>& values) {
    std::vector<Record> records(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        records[i].*field = values[i];
    return records;
}

class Caches : public StoreTest {
protected:
    // The player's uid is set so that the ranking test can recognise the player's own entry.
    void SetUp() override {
        clock.freeze(kJustBeforeTheWrap);
        PlayerData player;
        player.uid = kMe;
        store.setPlayerData(player);
    }

    /// Each entry's time and rank.
    std::vector<std::pair<std::int64_t, int>> ranking() {
        std::vector<std::pair<std::int64_t, int>> entries;
        for (const RaceRankData* entry : store.getPVPRank(kRace)->datas)
            entries.emplace_back(entry->bestRecordTime, entry->rank);
        return entries;
    }

    // The map starts with an entry that no test writes. Were reading to add to the map instead of
    // replacing its content, that entry would show in the results.
    static DataBase::HiddenAdverts hiddenAdverts() {
        DataBase::HiddenAdverts adverts = {{-1, 0}};
        DataBase::readThreeDayHideADIDs(adverts);
        return adverts;
    }

    engine::Clock& clock = engine::Clock::shared();
};

// The first round starts before the wrap and ends after it, and the second lies wholly after. In
// both the list is fresh at 1019 seconds and stale at 1020.
TEST_F(Caches, AListIsFreshForItsIntervalOnEitherSideOfTheClocksWrap) {
    EXPECT_TRUE(store.myFriendCache.isStale());
    for (int round = 0; round < 2; ++round) {
        store.myFriendCache.updateDatas({});
        clock.advance(1019);
        EXPECT_FALSE(store.myFriendCache.isStale());
        clock.advance(1);
        EXPECT_TRUE(store.myFriendCache.isStale());
    }

    // An empty list of featured races is stale at once, while the empty friend list above counted
    // as fresh.
    store.featuredRaceCache.updateDatas({});
    EXPECT_TRUE(store.featuredRaceCache.isStale());
}

TEST_F(Caches, AStagesCacheAppearsWithItsFirstListAndStays) {
    EXPECT_TRUE(isMissingOrStale(store.getPointPlayerRaceDatas(3)));
    store.updatePointPlayerRaceDatas(3, recordsWith(&PlayerRaceData::rank, {1, 2}));
    auto* cache = store.getPointPlayerRaceDatas(3);
    // Keeps a record beyond the life of its list. It must still read rank 2 after the update
    // below, so an update may neither free nor overwrite records that someone holds.
    const zqLib::ZQPtr<PlayerRaceData> heldByAScreen = cache->datas[1];
    EXPECT_EQ(cache->getReloadByTime(), 600);
    // A failed load makes the cache count as stale whatever its age, until the next list arrives.
    // The cache object itself stays the same, so pointers to it remain good.
    cache->setIsLoadFromServerOK(false);
    EXPECT_TRUE(isMissingOrStale(cache));

    store.updatePointPlayerRaceDatas(3, recordsWith(&PlayerRaceData::rank, {9}));
    step();
    EXPECT_EQ(store.getPointPlayerRaceDatas(3), cache);
    EXPECT_FALSE(isMissingOrStale(cache));
    EXPECT_EQ(cache->datas.size(), 1u);
    EXPECT_EQ(heldByAScreen->rank, 2);
}

TEST_F(Caches, TicketsFollowThePlaceAmongTheFeaturedRaces) {
    EXPECT_EQ(store.getNeedPVPTicket(1), DataBase::kNoTicket);
    store.featuredRaceCache.updateDatas(recordsWith(&FeaturedRaceData::race_uid, {4, 3}));
    EXPECT_EQ(store.getNeedPVPTicket(2), DataBase::kNoTicket);

    // The place in the list decides, not the race's number: the second race needs ticket 11, the
    // third 12, and the first, the fourth and an unlisted race none.
    store.featuredRaceCache.updateDatas(recordsWith(&FeaturedRaceData::race_uid, {4, 3, 2, 1}));
    store.addPVPTicket(GameDefine::ItemAreaTicket, 1);
    // In the last column isPVPTicketEnough gives the ticket that is lacking, or -1 if none is. The
    // one ticket added covers race 3 but not race 2.
    const struct {
        int race, needed, lacking;
    } cases[] = {{4, -1, -1}, {3, 11, -1}, {2, 12, 12}, {1, -1, -1}, {9, -1, -1}};
    for (const auto& [race, needed, lacking] : cases) {
        EXPECT_EQ(store.getNeedPVPTicket(race), needed) << race;
        EXPECT_EQ(store.isPVPTicketEnough(race), lacking) << race;
    }
}

TEST_F(Caches, AnEventResultJoinsTheRankingWithTheServersRank) {
    store.updatePVPPlayerRaceDatas(kRace, {PlayerRaceData()});
    store.updatePVPRankDatas(kRace, recordsWith(&RaceRankData::bestRecordTime, {12, 10, 10}));
    const PlayerRaceData* record = store.getPVPPlayerRaceDatas(kRace)->datas[0];

    // Equal times share a rank and the next time takes the next number, so 10, 10, 11, 12 rank 1,
    // 1, 2, 3. The server's 40 then replaces the player's own 2 and leaves the others alone.
    store.updateMyPVPData(kRace, 40, true, 11, 3);
    EXPECT_THAT(ranking(), ElementsAre(Pair(10, 1), Pair(10, 1), Pair(11, 40), Pair(12, 3)));
    EXPECT_EQ(store.getPVPRank(kRace)->datas[2]->player_uid, kMe);

    // With false the time 5 and the single star are ignored and only the rank moves to 41, in the
    // ranking and in the player's record alike.
    store.updateMyPVPData(kRace, 41, false, 5, 1);
    EXPECT_THAT(ranking(), ElementsAre(Pair(10, 1), Pair(10, 1), Pair(11, 41), Pair(12, 3)));
    EXPECT_THAT((std::array<int, 3>{record->rank, record->recordTime, record->star}), ElementsAre(41, 11, 3));

    // A better time moves the player's entry instead of adding a second one, and the ranks behind
    // it are counted anew.
    store.updateMyPVPData(kRace, 1, true, 9, 3);
    EXPECT_THAT(ranking(), ElementsAre(Pair(9, 1), Pair(10, 2), Pair(10, 2), Pair(12, 3)));
}

TEST_F(Caches, FriendsMoveToTheEndAndMailsGoOneByOne) {
    store.myFriendCache.updateDatas(recordsWith(&FriendBaseData::uid, {1, 2}));
    step();
    // Adding a friend who is already listed must not double the entry: uid 1 moves behind uid 2
    // and the size stays two.
    store.addFriend(store.myFriendCache.datas[0]);
    ASSERT_EQ(store.myFriendCache.datas.size(), 2u);
    EXPECT_EQ(store.myFriendCache.datas[1]->uid, 1);

    // Cut to 32 bits this number would be 1, so a narrowed comparison would confuse the two mails.
    constexpr std::int64_t kWideID = (std::int64_t{1} << 32) + 1;
    store.mailCache.updateDatas(recordsWith(&MailData::mailID, {1, kWideID}));
    store.deleteMail(99);
    store.deleteMail(kWideID);
    EXPECT_NE(store.getMailByID(1), nullptr);
    EXPECT_EQ(store.getMailByID(kWideID), nullptr);
}

TEST_F(Caches, AnAdvertStaysHiddenForThreeDaysAcrossTheClocksWrap) {
    EXPECT_TRUE(hiddenAdverts().empty());
    EXPECT_FALSE(writable().contains(kAdvertFile));

    DataBase::writeThreeDayHideADID(2);
    // The length is given because the text holds zero bytes, at the first of which it would
    // otherwise end.
    EXPECT_EQ(writable().read(kAdvertFile), std::string("\1\0\0\0\2\0\0\0\x18\xFC\xFF\x7F", 12));
    clock.advance(3 * kDay);
    // Hiding advert 2 again does not renew its time. It is still hidden at exactly three days and
    // gone a second later, while advert 1, first hidden here, remains.
    DataBase::writeThreeDayHideADID(2);
    DataBase::writeThreeDayHideADID(1);
    EXPECT_THAT(hiddenAdverts(), ElementsAre(Key(1), Key(2)));
    clock.advance(1);
    EXPECT_THAT(hiddenAdverts(), ElementsAre(Key(1)));
    EXPECT_EQ(writable().read(kAdvertFile).size(), 12u);

    // Thirty days are 2,592,000,000 ms, more than a signed 32-bit number holds, so an age kept in
    // one would look negative and the advert still hidden.
    clock.advance(30 * kDay);
    EXPECT_TRUE(hiddenAdverts().empty());
    DataBase::clearThreeDayHideADIDs();
    EXPECT_FALSE(writable().contains(kAdvertFile));
}

TEST_F(Caches, ADamagedAdvertFileGivesItsWholeEntries) {
    DataBase::writeThreeDayHideADID(2);
    // Overwrites the first four bytes with a huge value and adds five stray bytes at the end.
    // Reading must neither trust the one nor make an entry of the other.
    writeFile(kAdvertFile, "\xFF\xFF\xFF\x7F" + writable().read(kAdvertFile).substr(4) + "\3\3\3\3\3");
    EXPECT_THAT(hiddenAdverts(), ElementsAre(Key(2)));
}

}  // namespace
