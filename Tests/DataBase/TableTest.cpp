/*
 * Feeds hand-made binary tables to the store and checks what the loaders make of odd numbers,
 * repeated ids, short files, range filters and missing parts. Each test writes its files, loads
 * them through init or a reader of its own, and then asks the getters. Errors that a test provokes
 * are announced with expectError before the load that reports them.
 */
#include <climits>
#include <cmath>

#include "DataBase/ParameterInfo.h"
#include "DataBase/Rows/PropInfo.h"
#include "DataBase/Tables/Cells.h"
#include "Tests/DataBase/StoreTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Without the package, so that only the test's own files are found.
class Tables : public StoreTest {
protected:
    // The cells follow the column order of the stage table, so their places matter more than their
    // values; the tests vary the id, country, number and tire picture.
    static Row stage(int id, int country, int number, const std::string& tire = "car01_12") {
        return {id, country, number, 0, "{}",    62,   1,        1,    1,      2,  10,
                40, "{}",    "{}",   0, "a.png", tire, "car02_", "ab", "goal", 56, 52};
    }

    support::TemporaryPackage package_;
};

TEST_F(Tables, WholeColumnsAreCutTowardZeroAndSurviveWildFloats) {
    // 2.99 becomes 2 and -0.5 becomes 0; NaN gives 0, and values too large for an int stop at its
    // limits.
    writeTable("data/playerinfo", {{1.9, 2.99, -0.5}, {2, NAN, 1e30}, {3, -INFINITY, -1.5}});
    writeTable("data/cash_android", {{1, "pack", 300, 5, NAN, "id"}});
    store.init();
    // Levels outside the table use the nearest row: -4 reads level 1 and 999 reads level 3.
    const struct {
        int level, speed, exp;
    } cases[] = {{-4, 2, 0}, {1, 2, 0}, {2, 0, INT_MAX}, {3, INT_MIN, -1}, {999, INT_MIN, -1}};
    for (const auto& [level, speed, exp] : cases) {
        EXPECT_EQ(store.getBaseSpeed(level), speed) << level;
        EXPECT_EQ(store.getUpgradeExp(level), exp) << level;
    }
    // The money type keeps one byte of the 300 in the row: 300 - 256 = 44.
    EXPECT_EQ(store.getShopInfo(1)->moneyType, 44);
    EXPECT_EQ(store.getShopInfo(1)->NTMoney, 0);
}

TEST_F(Tables, TheFirstRowOfAnIdWinsAndLoadingGoesOn) {
    expectError("data/gift 有誤12編號重覆");
    // Id 3 stands after the repeated row, so finding it shows that loading did not stop there.
    writeTable("data/gift", {{12, 0, 1, "first"}, {12, 0, 1, "second"}, {3, 0, 1, "third"}});
    store.init();
    EXPECT_THAT(idsOf(store.giftTable), ElementsAre(3, 12));
    EXPECT_EQ(store.getGiftInfo(12)->text, "first");
    EXPECT_EQ(store.giftTable.getTableName(), "gift");
}

TEST_F(Tables, AFileThatEndsEarlyKeepsOnlyItsWholeRows) {
    expectError("data/x ends before its last row");
    const Row first = {1, "{1,2}", "one"};
    // The claimed count is far beyond the two rows, so the end of the data has to stop the reader,
    // even for the full file.
    const std::string bytes = tableBytes({first, {2, "{3}", "two"}}, INT_MAX);
    for (std::size_t size = 1; size <= bytes.size(); ++size) {
        writeFile("data/x", bytes.substr(0, size));
        // A new table for each length, so that rows of an earlier pass cannot be counted.
        DataTableTemplate<DailyInfo> table;
        table.readFromStorage(0, "data/x");
        EXPECT_EQ(table.size(), size == bytes.size()                    ? 2
                                : size >= tableBytes({first}, 1).size() ? 1
                                                                        : 0)
            << size;
    }
}

TEST_F(Tables, MissingFilesAndNegativeCountsGiveEmptyTablesSilently) {
    // The row itself is sound, but the count of -1 keeps it from being read, so level 1 has no
    // experience value.
    writeFile("data/playerinfo", tableBytes({{1, 10, 40}}, -1));
    store.init();
    EXPECT_EQ(store.getMaxLV(), 1);
    EXPECT_EQ(store.getUpgradeExp(1), 0);
    EXPECT_EQ(store.getSafePointID(5), -1);
    EXPECT_EQ(store.getEndPointInfo(), nullptr);
    EXPECT_EQ(store.getTipString(0), "");
}

TEST_F(Tables, ArrayCells) {
    expectError("excel 格式錯誤 1,2");
    // An empty pair of braces gives one zero, not an empty list, and a blank between commas counts
    // as zero. Text after the closing brace is ignored. Without braces only the first number is
    // kept, and the error is reported.
    const struct {
        std::string text;
        std::vector<int> numbers;
    } cases[] = {
        {"{3,5,8}", {3, 5, 8}}, {"{}", {0}},           {"{1,,2}", {1, 0, 2}}, {"{ 7 , -2}", {7, -2}},
        {"{1，2}", {1, 2}},     {"{4,5}junk", {4, 5}}, {"1,2", {1}},          {"{99999999999}", {INT_MAX}}};
    for (const auto& [text, numbers] : cases)
        EXPECT_EQ(DataBase::changeToArrayInt(text), numbers) << text;
}

TEST_F(Tables, RangesAreSortedPairedAndFilterEvenTheirOwnTable) {
    std::vector<Row> levels;
    for (const int id : {1, 5, 6, 9, 10, 20, 21})
        levels.push_back({id, 1, 1});
    writeTable("data/playerinfo", levels);
    writeTable("data/points", {stage(1, 1, 3)});
    writeTable("data/points1/points1_3",
               {{1, 9, "{}", "{}", 0}, {2, 9, "{}", "{}", 0}, {3, 9, "{}", "{}", 0}});
    // Bounds are sorted, then taken in pairs with both ends included: {20,1,5,10} keeps 1 to 5 and
    // 10 to 20, which drops 6, 9 and 21. {1,10,2} keeps 1 to 2 and ignores the leftover 10. The
    // first row drops itself, as 1 is not within 2 to 9, yet the other rows still apply.
    writeTable("data/tablerange",
               {{1, "tablerange", "{2,9}"}, {2, "playerinfo", "{20,1,5,10}"}, {3, "points1_3", "{1,10,2}"}});
    store.init();
    EXPECT_THAT(idsOf(store.tableRangeTable), ElementsAre(2, 3));
    EXPECT_THAT(idsOf(store.playerInfoTable), ElementsAre(1, 5, 10, 20));
    EXPECT_EQ(store.getPointInfo(1)->getRoundCount(), 2);
}

TEST_F(Tables, StagesFindTheirOwnRoundsAndRivals) {
    writeTable("data/points", {stage(1, 1, 3), stage(40, 2, 3)});
    // Country and number pick the file, so stage 40 has these rounds and stage 1 has none.
    writeTable("data/points2/points2_3", {{1, 45.7, "{203,204}", "{8,9}", 3}});
    store.init();

    const PointInfo* withRounds = store.getSafePointInfoByID(99);
    EXPECT_EQ(withRounds->pid, 40);
    // The stage gives whole seconds, while the round itself keeps the fraction.
    EXPECT_EQ(withRounds->getRoundSecond(1), 45);
    EXPECT_FLOAT_EQ(store.getPointRoundInfo(2, 3)->getRoundSecond(1), 45.7F);
    EXPECT_EQ(withRounds->getRoundBonusTime(1), 3);
    EXPECT_THAT(withRounds->getRoundConditionType(1), ElementsAre(203, 204));
    EXPECT_THAT(withRounds->getRoundConditionValue(1), ElementsAre(8, 9));

    const PointInfo* without = store.getSafePointInfoByID(-3);
    EXPECT_EQ(without->getRoundCount(), 0);
    EXPECT_EQ(without->getRoundSecond(1), 10);
    EXPECT_THAT(without->getRoundConditionType(1), IsEmpty());
    // The id is the number after the underscore: car01_12 gives 12, while a name without a number
    // gives 0.
    EXPECT_EQ(without->getAICarTireID(), 12);
    EXPECT_EQ(without->getAICarBodyID(), 0);
    EXPECT_EQ(without->getAICarHeadID(), 0);
    EXPECT_EQ(store.roundInfos.size(), 2u);
}

TEST_F(Tables, CarPartsAddUpWithoutNegativeOrMissingOnes) {
    writeTable("data/car01", {{1, "t", 1, 1, 0, 3, 0, 0, 1, 1.1, 1.2, 1.3, 1.4, 1.5}});
    writeTable("data/car02", {{1, "a", 1, 1, 0, 0, 0, 0, 1}, {2, "b", 1, 1, 0, -2.5, 0, 0, 1}});
    writeTable("data/car03", {{1, "h", 1, 1, 0, 1.5, 0, 0, 1, 1, 1, 1, 1, 1}});
    store.init();
    // The arguments after the attribute are head, body and tire. The body's -2.5 counts as 0, so
    // the sum is 1.5 + 0 + 3 = 4.5.
    EXPECT_EQ(DressInfo::getSumAttr(0, 1, 2, 1), 4.5F);
    EXPECT_EQ(DressInfo::getSumAttr(0, 7, 7, 1), 3);
    EXPECT_EQ(DressInfo::getSumAttr(3, 1, 2, 1), 0);
    // Asked alone, the body does show its negative value, cut from -2.5 to -2.
    EXPECT_EQ(store.getCarBodyInfo(2)->getPlusNumByAttr(0), -2);
    EXPECT_EQ(store.getCarBodyInfo(2)->getTerrainScale(3), 1);
    EXPECT_EQ(store.getCarTireInfo(1)->getTerrainScale(5), 1.5F);
    EXPECT_EQ(store.getCarTireInfo(1)->getTerrainScale(6), 1);
    EXPECT_EQ(store.getDressInfo(3, 1), nullptr);
}

TEST_F(Tables, RowsWithoutAShippedFileStillRead) {
    writeTable("rows", {{1, "whisk", "{70,20,8,2}", "{50}", "{}"},
                        {2, 4, 5, 6, "{1}", "{15}"},
                        {3, "prop", 4, 10, 7, "text", 1.5, 2, 9}});
    zqLib::ZQDataInputStream stream;
    ASSERT_TRUE(stream.openFileByAp("rows"));
    stream.readInt();

    // Each constructor takes its own columns from the one stream, so the rows must be read in the
    // order written; one column too many or too few would shift the rows after it.
    const PartInfo part(&stream);
    EXPECT_EQ(part.get2StarProbByGameStar(1), 8);
    EXPECT_EQ(part.get3StarProbByGameStar(2), 0);
    EXPECT_EQ(part.getUnableGetProbByGameStar(4), 100);
    EXPECT_THAT(TreasureInfo(&stream).partIDs, ElementsAre(4, 5, 6));
    EXPECT_EQ(DountPropInfo(&stream).openPlayCount, 9);
    EXPECT_EQ(stream.unread(), 0);
}

TEST_F(Tables, ParameterDefaultsStandInOnlyForTheWholeFile) {
    bool found = true;
    EXPECT_EQ(ParameterInfo::shared()->tubo_parameter, 0.4F);
    // The defaults fill the fields but are not found by name.
    EXPECT_EQ(ParameterInfo::shared()->getValue("fuel_parameter", found), 0);
    EXPECT_FALSE(found);

    expectError("Parameter有誤，Type重覆");
    expectError("data/Parameter ends before");
    writeFile(
        "data/Parameter",
        tableBytes(
            {{"speed_addition", 2}, {"speed_addition", 9}, {"Tubo_parameter", 7}, {"halved_parameter"}}, 4));
    // Drops the instance made before the file existed, so that the next call reads the file.
    ParameterInfo::clearShared();
    const ParameterInfo* parameters = ParameterInfo::shared();
    EXPECT_EQ(parameters->speed_addition, 2);
    // Names are matched by case, so Tubo_parameter does not fill this field; as a file was read,
    // it is 0 and not the default 0.4.
    EXPECT_EQ(parameters->tubo_parameter, 0);
    EXPECT_EQ(parameters->getValue("Tubo_parameter"), 7);
    parameters->getValue("halved_parameter", found);
    EXPECT_FALSE(found);
}

}  // namespace
