/*
 * Pins the byte layout of the records and what copying them keeps or drops. readInto decodes bytes
 * into a record and wireForm gives the bytes a record writes, so field order, widths and defaults
 * can be checked without a connection. Numbers on the wire are big-endian, and the spaces in the
 * hex strings only group digits for the reader. The tests share no state.
 */
#include <gtest/gtest.h>

#include "Server/Records/BattlePlayerData.h"
#include "Server/Records/FeaturedRaceData.h"
#include "Server/Records/MailData.h"
#include "Server/Records/PlayerData.h"
#include "Server/Records/PlayerRaceData.h"
#include "Server/Records/RaceRankData.h"
#include "Tests/Server/WireBytes.h"

namespace {

TEST(PlayerRecord, ReadsEachFieldFromItsPlace) {
    PlayerData player;
    // A leftover entry, which reading has to clear: the last check of this test expects the list
    // to be empty.
    player.extraIDs = {99};
    // Text is a four-byte length and then its characters, as in 00000002 4A6F for "Jo". A map is a
    // four-byte count and then pairs, but finishedSteps has a two-byte count. The part IDs come
    // body first (17, 18, 19), the attribute values head first (1, 2, 3). Prop 11 stands twice,
    // with 1 and then 9, and the first value is kept.
    ASSERT_TRUE(readInto(player, hex("00000007 00000002 4A6F 00000064 00000001 0000000A 00000004"
                                     "00000011 00000012 00000013 0005 03 00000000 0000000100000000"
                                     "0000001E 00000002"
                                     "00000002 0000000B00000001 0000000B00000009"  // a repeated prop
                                     "3F800000 40000000 40400000 0000 00000006 00000001 0000000C00000002"
                                     "01 00000032 00000001 0000000100000014 00000001 000000020000001E"
                                     "00000001 58 00000000 00000000 0001 0000002A")));
    using Map = std::map<int, int>;
    EXPECT_EQ(std::tuple(player.uid, player.nickname, player.cookie, player.pmoney, player.playCount),
              std::tuple(7, "Jo", 100, 10, 4));
    EXPECT_EQ(std::tuple(player.carBodyID, player.carHeadID, player.carTireID), std::tuple(17, 18, 19));
    EXPECT_EQ(std::tuple(player.carHeadAttrValue, player.carBodyAttrValue, player.carTireAttrValue),
              std::tuple(1.0F, 2.0F, 3.0F));
    // 1LL << 32 has only zeros in its lower half, so an fbID cut to 32 bits would read as 0 and
    // fail.
    EXPECT_EQ(std::tuple(player.actValue, player.accountType, player.fbID), std::tuple(5, 3, 1LL << 32));
    EXPECT_EQ(std::tuple(player.exp, player.lv, player.pointID, player.shopBonus), std::tuple(30, 2, 6, 50));
    EXPECT_EQ(player.ToolData, (Map{{11, 1}}));
    EXPECT_EQ(player.ticketMap, (Map{{12, 2}}));
    EXPECT_EQ(player.pcoinBonusMap, (Map{{1, 20}}));
    EXPECT_EQ(player.starBonusMap, (Map{{2, 30}}));
    EXPECT_EQ(player.extraText, "X");
    EXPECT_EQ(player.finishedSteps, std::vector{42});
    EXPECT_TRUE(player.extraIDs.empty());
}

TEST(PlayerRecord, ACopyKeepsTheCollectionsAndLittleOfEachFriend) {
    PlayerData player;
    player.updatePartDatas(4, 2);
    player.updateTreasureDatas(5, 0.5F);
    auto& buddy = player.friendList.emplace_back();
    buddy.nickname = "Mo";
    buddy.eqCarTireID = 3;
    buddy.fbID = 77;

    // A copy drops each friend's fbID, as shown below, so copying a record onto itself has to
    // leave it alone for the 77 to survive.
    player.copyData(&player);
    EXPECT_EQ(player.friendList.at(0).fbID, 77) << "copying onto itself loses nothing";

    const PlayerData copy(player);
    // Asking for an ID that was not stored gives 0, here part 5 and treasure 4.
    EXPECT_EQ(std::tuple(copy.getPartStar(4), copy.getPartStar(5)), std::tuple(2, 0));
    EXPECT_EQ(std::tuple(copy.getTreasureAttr(5), copy.getTreasureAttr(4)), std::tuple(0.5F, 0.0F));
    const auto& copied = copy.friendList.at(0);
    EXPECT_EQ(std::tuple(copied.nickname, copied.eqCarTireID, copied.fbID), std::tuple("Mo", 3, 0));
}

TEST(Records, AFriendsOpenIdTypeSurvivesAGrowingListButNotACopy) {
    std::vector<FriendBaseData> friends(1);
    friends[0].openIDtype = "web";
    // One element more than the capacity forces a reallocation. A vector moves its elements then
    // only if their move constructor cannot throw, and otherwise copies them, which would lose
    // openIDtype as the last line shows. The move constructor therefore has to stay noexcept.
    friends.resize(friends.capacity() + 1);
    EXPECT_EQ(friends[0].openIDtype, "web");
    EXPECT_EQ(FriendBaseData(friends[0]).openIDtype, "");
}

TEST(Records, WideFieldsNarrowOnReading) {
    FeaturedRaceData race;
    // Two eight-byte fields keep only their low 32 bits, read as a signed number: 00000001FFFFFFFE
    // becomes -2 and is written back as FFFFFFFFFFFFFFFE, and 0000000200000003 becomes 3.
    ASSERT_TRUE(
        readInto(race, hex("00000001 000007EA 05 1C 00000001FFFFFFFE 000007EA 06 04 0000000200000003")));
    EXPECT_EQ(wireForm(race),
              hex("00000001 000007EA 05 1C FFFFFFFFFFFFFFFE 000007EA 06 04 0000000000000003"));

    PlayerRaceData progress;
    // The four-byte 00000500 counts as true although its lowest byte is zero, so the whole value
    // has to be tested before it is narrowed to a flag.
    ASSERT_TRUE(readInto(progress, hex("00000001 00000002 00000003 00000004 0000000000000005 03"
                                       "00000500 00000000 00000006 0000000000000007")));
    EXPECT_EQ(std::tuple(progress.raceUID, progress.recordTime, progress.star), std::tuple(2, 5, 3));
    EXPECT_TRUE(progress.isBuy && !progress.isNew);
}

TEST(Records, ARacerKeepsItsStatisticsWhenTheNextReadHasNone) {
    BattlePlayerData racer;
    racer.statistics.emplace().addData(30);
    ASSERT_TRUE(
        readInto(racer, hex("00000001 00000002 00000000 00 00000003 00000004 00000005 0000000000000006"
                            "00000000 0007 0008 0009 000A 0000 00 0000000000000000")));
    // Had the read discarded the statistics, value_or would supply an empty set with an average of
    // 0, and the check would fail without touching an empty optional.
    EXPECT_EQ(racer.statistics.value_or(NewPlayStatistics()).getAvgSpeed(), 30);
    EXPECT_EQ(std::tuple(racer.eqCarHead, racer.eqCarBody, racer.eqCarTire), std::tuple(3, 4, 5));
    EXPECT_EQ(std::tuple(racer.eqHeadAttrValue, racer.eqBodyAttrValue, racer.eqTireAttrValue, racer.lv),
              std::tuple(7, 8, 9, 10));
}

TEST(Records, MailAndRankingRowsMatchTheirBytes) {
    MailData mail;
    // Each field gets its own number, so two fields written in the wrong order change the bytes.
    // The state and the item type take one byte each, the mail ID eight.
    mail.mailID = 1;
    mail.mailState = 2;
    mail.senderUID = 3;
    mail.itemType = 4;
    mail.itemID = 5;
    mail.itemCount = 6;
    EXPECT_EQ(wireForm(mail), hex("0000000000000001 00000000 02 00000003 04 00000005 00000006"
                                  "0000000000000000 00 00000000 0000000000000000"));
    RaceRankData row;
    row.player_uid = 1;
    row.rank = 2;
    row.eqCarHeadID = 3;
    row.eqCarBodyID = 4;
    // Fields the test leaves alone are written with their defaults: some are -1, seen as a run of
    // F digits, and the others 0.
    EXPECT_EQ(wireForm(row), hex("FFFFFFFF 00000001 00000002 00000000 FFFFFFFFFFFFFFFF 00000003 00000004"
                                 "FFFFFFFF 00 00 00000000 0000000000000000"));
}

}  // namespace
