/*
 * Tests the fake server's store directly, without requests or a running thread. Some tests start a
 * store over the files in the writable directory, change or damage those files and start another,
 * which shows what outlives a restart. Others fill an empty store by hand, so that ranks and
 * statistics follow from known numbers. The last two check the draw of parts and the deletion of
 * table rows.
 */
#include <gmock/gmock.h>

#include <set>

#include "DataBase/ParameterInfo.h"
#include "Server/Fake/Handlers/GachaUnit.h"
#include "Server/Fake/Store/FKDBTable.h"
#include "Tests/Server/Fake/FakeServerFixture.h"

namespace {

using testing::ElementsAre;

class FakeStoreTest : public FakeServerFixture {
protected:
    /// A store as a start of the program makes it.
    static std::unique_ptr<FKServerDBCenter> startStore() {
        // Not the shared store but a new one each time. The path has to be set before the data is
        // created, since that step reads and writes the files.
        auto fresh = std::make_unique<FKServerDBCenter>();
        fresh->initStoragePath();
        fresh->createFKData();
        return fresh;
    }
};

TEST_F(FakeStoreTest, TheFirstPlayersHaveFilesThatSurviveARestart) {
    const auto first = startStore();
    const int parts =
        store().getCarTireInfoCount() + store().getCarBodyInfoCount() + store().getCarHeadInfoCount();
    for (int uid = 0; uid <= 20; ++uid) {
        EXPECT_EQ(writable().read("FKDBPlayer" + std::to_string(uid) + ".resdb").size(), 62U) << uid;
        // Four bytes in front and then 30 for each part in the tables, whether the player owns it
        // or not.
        EXPECT_EQ(writable().read("FKDBPlayerDress" + std::to_string(uid) + ".resdb").size(),
                  4U + 30U * parts)
            << uid;
    }
    EXPECT_FALSE(writable().contains("FKDBPlayer21.resdb"));

    FKDBPlayerData& saved = *first->getPlayer(7);
    saved.cookies = 0x0201;
    saved.socialID = 1LL << 40;
    saved.hasTutorialTire = true;
    saved.keys = 1;
    saved.writeToStorage();
    // Changes the count in memory alone; the next call puts it into the file.
    first->getPlayerDress(7, GameDefine::ItemHead, 4)->addCount(2);
    first->writePlayerDressFromStorage(7);
    // The cookies start at byte 15, lowest byte first, so 0x0201 becomes 1, 2, 0, 0. The length is
    // given because the string holds zero bytes.
    EXPECT_EQ(writable().read("FKDBPlayer7.resdb").substr(15, 4), std::string("\1\2\0\0", 4));

    const auto second = startStore();
    const FKDBPlayerData& loaded = *second->getPlayer(7);
    EXPECT_EQ(loaded.cookies, 0x0201);
    EXPECT_EQ(loaded.socialID, 1LL << 40);
    EXPECT_TRUE(loaded.hasTutorialTire);
    // Keys are not restored: the 1 that was saved comes back as the full 5.
    EXPECT_EQ(loaded.keys, 5);
    EXPECT_EQ(second->getPlayerDress(7, GameDefine::ItemHead, 4)->count, 2);
}

TEST_F(FakeStoreTest, DamagedFilesLeaveTheDefaults) {
    startStore();
    // Cuts the file inside the cookies, which take up the bytes 15 to 18.
    writable().write("FKDBPlayer1.resdb", writable().read("FKDBPlayer1.resdb").substr(0, 17));
    // The file now holds another player's data, yet player 2 must still be found under the old
    // uid.
    writable().write("FKDBPlayer2.resdb", writable().read("FKDBPlayer3.resdb"));
    // Claims 0x7fffffff rows but carries 22 bytes, less than a single row. The loader must not
    // rely on the number.
    writable().write("FKDBPlayerDress1.resdb",
                     "\xff\xff\xff\x7f" + writable().read("FKDBPlayerDress1.resdb").substr(4, 22));

    const auto restarted = startStore();
    EXPECT_EQ(restarted->getPlayer(1)->level, 1);
    EXPECT_NE(restarted->getPlayer(2), nullptr);
    EXPECT_EQ(restarted->getPlayerDress(1, GameDefine::ItemTire, 1)->count, 1);
}

TEST_F(FakeStoreTest, FindsFriendsStrangersAndOpponents) {
    const auto db = startStore();
    std::set<int> strangers;
    for (const FKDBPlayerData* other : db->searchPlayersByRand(0)) {
        EXPECT_FALSE(db->getPlayer(0)->isFriend(other->uid));
        strangers.insert(other->uid);
    }
    EXPECT_EQ(strangers.size(), 20U);
    // The name is matched by its beginning: Player9 and Player90 to Player99 make 11, less player
    // 9, who is searching.
    EXPECT_EQ(db->searchPlayerByNickname(9, "Player9").size(), 10U);

    // Only 6 is added, and once: the player's own id, the repeated one and the unknown 500 change
    // nothing, so 25 friends become 26. Friendship goes one way.
    for (const int other : {5, 6, 6, 500})
        db->addFriend(5, other);
    EXPECT_EQ(db->getMyFriends(5).size(), 26U);
    EXPECT_EQ(db->getPlayer(5)->friends.size(), 26U);
    EXPECT_FALSE(db->getPlayer(6)->isFriend(5));

    EXPECT_THAT(db->getBattlePlayerIDs(3, 4, {8, 9}),
                ElementsAre(3, 8, 9, testing::Not(testing::AnyOf(3, 8, 9))));
    EXPECT_EQ(db->getBattlePlayerIDs(3, 1000, {}).size(), 100U);
    EXPECT_TRUE(db->getMyFriends(500).empty() && db->searchPlayersByRand(500).empty() &&
                db->getRaceRankByPlayer(1, 500).empty());
}

TEST_F(FakeStoreTest, RanksByTimeAndMakesUpTheRanksThatItShows) {
    FKServerDBCenter db;
    for (int uid = 0; uid < 10; ++uid) {
        db.addPlayer({}).uid = uid;
        // A higher uid is faster: player 9 needs 91 and player 0 needs 100.
        db.addPlayerRace({.playerUID = uid, .raceID = 1, .playCount = 1, .bestTime = 100 - uid});
        if (uid < 5) db.addFriend(0, uid);
    }
    db.addPlayerRace({.raceID = 2, .playCount = 11});
    // Ranks exist only after this call, so it has to follow the last race added.
    db.updateRankForAll();

    std::vector<int> uids;
    std::vector<int> ranks;
    for (const FKDBPlayerRaceData* race : db.getRaceRankByPlayer(1, 0)) {
        uids.push_back(race->playerUID);
        ranks.push_back(race->rank);
    }
    // Shown are the three fastest, the friends 1 to 4 and player 0; 6 and 5 are neither and drop
    // out. From the fifth line on, the rank shown is far above the real place.
    EXPECT_THAT(uids, ElementsAre(9, 8, 7, 4, 3, 2, 1, 0));
    EXPECT_THAT(ranks, ElementsAre(1, 2, 3, 4, 1005, 1006, 10007, 100014));
    // Race 2 has 11 plays in one record and race 1 has ten records of one play, so the sum decides
    // and not the number of records.
    EXPECT_THAT(db.getHotRaceIDs(), ElementsAre(2, 1));
}

TEST_F(FakeStoreTest, APartGrowsWithItsPiecesUpToItsLimit) {
    const DressInfo& row = *store().getCarTireInfo(2);
    FKDBPlayerDressData part{.type = GameDefine::ItemTire, .partID = 2};
    // Pieces beyond maxUpgrade add nothing: with a limit of 10, the value would be the bonus plus
    // nine steps of equiprepeat.
    part.addCount(50);
    EXPECT_FLOAT_EQ(part.attrValue,
                    row.speedBonus * (1 + (row.maxUpgrade - 1) * ParameterInfo::shared()->equiprepeat));
    part.addCount(-53);
    EXPECT_EQ(part.count, 0);
    EXPECT_EQ(part.attrValue, 0);
}

TEST_F(FakeStoreTest, StatisticsComeFromFilesOrDefaults) {
    FKServerDBCenter db;
    db.initStoragePath();
    db.readRecordStatistics();
    EXPECT_EQ(db.raceStatistics->links.getLinkData(5)->count, 26);
    db.readRecordNewStatistics();
    EXPECT_FALSE(db.raceStatistics->speed);

    // Laid out as the file is read: the number of links, one link, the number of combos, one
    // combo. The members are four bytes wide and leave no gaps, so the order must not change.
    const struct {
        int links = 1, size = 4;
        float minimum = 1, average = 2;
        int count = 3, combos = 1, length = 6, times = 7;
    } file;
    writable().write("racedata.resdb", {reinterpret_cast<const char*>(&file), sizeof file});
    db.readRecordStatistics();
    EXPECT_EQ(db.raceStatistics->links.getLinkData(4)->average, 2);
    EXPECT_EQ(db.raceStatistics->links.getComboData(6), 7);

    NewPlayStatistics speed;
    speed.addData(40);
    speed.writeToStorage(writable().path("newracedata.resdb"));
    db.readRecordNewStatistics();
    EXPECT_EQ(db.raceStatistics->speed->getAvgSpeed(), 40);

    EXPECT_FALSE(db.readVirtualTutorail());
    db.writeVirtualTutorial();
    EXPECT_TRUE(db.readVirtualTutorail());
}

TEST_F(FakeStoreTest, TheDrawTriesTheGradesFromTheTop) {
    auto& rates = const_cast<GachaInfo*>(store().getGachaInfo(1))->starRates;
    const GachaUnit::GachaMode machine(1, GameDefine::ItemBody);
    for (const int grade : {3, 1, 0}) {
        rates = {};
        // Grade 1 is made certain as well, so a draw that began at the bottom would never reach
        // grade 3. With no rates at all the draw ends at the lowest grade, and stars are one above
        // the grade.
        if (grade > 0) rates[grade] = rates[1] = {100, 1};
        for (int turn = 0; turn < 20; ++turn)
            EXPECT_EQ(store().getCarBodyInfo(machine.getCardID(machine.getGachaStar()))->star, grade + 1);
    }
    // A machine without a row draws card 0, which stands for none.
    const GachaUnit::GachaMode unknown(99, GameDefine::ItemBody);
    EXPECT_EQ(unknown.getCardID(unknown.getGachaStar()), 0);
}

TEST(FakeTableTest, DeletesOnlyARowThatIsThere) {
    // Derives from the table to reach its rows and put one in without a file.
    struct Table : FKDBTable {
        Table() { rows_.emplace_back(std::make_unique<FKDBTableRow>())->id = 4; }
    } table;
    table.deleteRow(5);
    EXPECT_NE(table.getRow(4), nullptr);
    table.deleteRow(4);
    EXPECT_EQ(table.getRow(4), nullptr);
}

}  // namespace
