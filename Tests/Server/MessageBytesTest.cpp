// Messages against bytes worked out by hand, which pins down which field goes where.

#include <gtest/gtest.h>

#include "DataBase/DataBase.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/ProgressMessages.h"
#include "Server/Messages/RaceMessages.h"
#include "Tests/Server/WireBytes.h"

namespace {

// Reads a body alone, without size, type or header, and tells whether the bytes sufficed. The
// buffer remembers a failed read, so one question at the end covers all fields. After a failure
// the message may be partly filled.
template <class Message>
bool readBody(Message& message, const Bytes& body) {
    auto* buffer = zqLib::ZQByteBuffer::copyOf(body);
    message.readDataByByteBuffer(buffer);
    return !buffer->failed();
}

TEST(MessageBytes, ALoginLeavesWithTheStoresVersions) {
    // A login takes both versions from the shared store when it is written, so they are set first.
    DataBase::share()->gameVersion = "1.2";
    DataBase::share()->dataVersion = "7";
    GM_Login login;
    login.accountType = account_kind::kQuickStart;
    login.account = "ab";
    login.password = "c";
    // Starts at the last byte of the type, 02 for a login. Its two account texts are empty, as a
    // login carries name and password in the body. The versions "1.2" and "7" follow, then the
    // account kind 3.
    const Bytes header =
        hex("02 00 00000000 00000000 00000000 00000000 FFFFFFFF 01 00000003 312E32 00000001 37 03 01");
    // 0x41 is the size of the whole packet, 65 bytes: 44 up to the end of the header and 21 of
    // body. The three zero bytes are the front of the type.
    Bytes expected = hex("00000041 000000");
    expected.insert(expected.end(), header.begin(), header.end());
    const Bytes body = hex("01 00000002 6162 00000001 63 00000000 00000001 30");
    expected.insert(expected.end(), body.begin(), body.end());
    EXPECT_EQ(encodePacket(login), expected);

    zqLib::ZQByteBuffer fixed(100);
    login.writeHeaderToByteBuffer(&fixed);
    // Skips the four bytes of size and the three leading zeros of the type, so that both sides
    // start at the 02.
    EXPECT_TRUE(std::ranges::equal(fixed.flip()->bytes().subspan(7), header));
}

TEST(MessageBytes, AResultRequestCarriesItsStatisticsBeforeTheRaceType) {
    NewPlayStatistics statistics;
    statistics.setDefaultData();
    GM_Result result;
    result.raceID = 258;
    result.runTime = 1;
    result.isWin = true;
    result.gameMoney = 9;
    result.raceType = 1;
    result.star = 3;
    result.setCopyStatistics(&statistics);
    // Here 258 is 0x102 and 3F800000 is 1.0. The statistics are a flag, their size of 8 bytes, a
    // float of 25.0 and an integer 1; race type 1 and star 3 come after them.
    EXPECT_EQ(wireForm(result),
              hex("01 00000102 3F800000 01 00 00000009 00 01 00000008 41C80000 00000001 01 03"));
}

TEST(MessageBytes, AResultReplyWithoutARival) {
    GM_Result result;
    // The first 00 marks a reply. Near the end, 01 00 00 are the new record, the rival and the
    // result flag: with no rival, his data is left out and the next flag follows at once. 3FC00000
    // is 1.5 and 40000000 is 2.0.
    ASSERT_TRUE(readBody(result, hex("00 03 00000064 00000014 01 00000005 01 0B 00000007 00000008 00000009"
                                     "01 00 00 3FC00000 40000000")));
    EXPECT_EQ(std::tuple(result.moneyType, result.money, result.exp, result.newLV),
              std::tuple(3, 100, 20, 5));
    EXPECT_EQ(std::tuple(result.raceType, result.ticketType, result.pvpRank), std::tuple(1, 11, 7));
    EXPECT_EQ(std::tuple(result.rankValue1, result.rankValue2), std::tuple(8, 9));
    EXPECT_TRUE(result.isLevelUp && result.isNewRecord && !result.hasRival && !result.resultFlag);
    EXPECT_EQ(std::tuple(result.resultValue1, result.resultValue2), std::tuple(1.5F, 2.0F));
}

TEST(MessageBytes, NewMessagesHoldTheirDefaults) {
    GM_Store store;
    // Fields that default to -1 show their width here: FFFFFFFF takes four bytes and FFFF two.
    EXPECT_EQ(wireForm(store), hex("01 01 00 00000000 00 FFFFFFFF 00 FFFFFFFF 00000000 FFFF 00 FFFF FFFF"
                                   "00000000 00000000 00 00000009 3132372E302E302E31"));
    GM_updateAct act;
    EXPECT_EQ(wireForm(act), hex("01 0000 00000000 00000000 0000 0000 FFFFFFFF"));
    GM_DayMission mission;
    mission.dayValues.back() = 5;
    EXPECT_EQ(wireForm(mission), hex("00 00000000 00000000 00000000 00000000 00000005"));
}

TEST(MessageBytes, CountsAreHeldAgainstTheBytesLeft) {
    GM_PlayerRaceList list;
    // The count asks for 2147483647 races with four bytes left, so the read fails before any race
    // is added. FFFFFFFB below is -5.
    EXPECT_FALSE(readBody(list, hex("00 00 7FFFFFFF 00000001")));
    EXPECT_TRUE(list.races.empty());
    EXPECT_TRUE(readBody(list, hex("00 00 FFFFFFFB"))) << "a negative count is an empty list";

    GM_Result result;
    EXPECT_FALSE(readBody(result, hex("01 00000001 00000000 00 00 00000000 00 01 00000004 41C80000 00 00")))
        << "statistics of half their size";
}

TEST(MessageBytes, ListsThatDoNotFitTheirFormStillGiveASoundBody) {
    GM_UseTools tools;
    // The count is a signed 16-bit number, so 32767 entries are written and the rest dropped.
    // Count and entries agree, which keeps the body readable.
    tools.toolIDs.assign(40000, 1);
    GM_UseTools received;
    ASSERT_TRUE(readBody(received, wireForm(tools)));
    EXPECT_EQ(received.toolIDs.size(), 32767U);

    GM_TurnEgg draw;
    draw.isRequest = false;
    draw.partIDs = {7};
    // Parts and values travel in pairs. There is one part and no value, so the part 7 is followed
    // by a float of 0.
    EXPECT_EQ(wireForm(draw), hex("00 00000000 00 0001 0007 00000000 00 0000 0000"));
}

}  // namespace
