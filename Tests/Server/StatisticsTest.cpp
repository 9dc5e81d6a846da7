/*
 * Checks two kinds of race statistics. The speed statistics keep a sum and a count, can be merged,
 * and are stored in an eight-byte file. The board statistics keep figures by link and combo size
 * and travel as two arrays, each with its length in bytes in front.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Engine/Files/Files.h"
#include "Server/Records/NewPlayStatistics.h"
#include "Server/Records/PlayStatistics.h"
#include "Tests/Server/WireBytes.h"
#include "Tests/Support/TemporaryFolder.h"

namespace {

TEST(SpeedStatistics, AverageOnlyRacesThatTookTime) {
    NewPlayStatistics statistics;
    using Limits = std::numeric_limits<float>;
    // Infinite, undefined and negative speeds are not counted. The average of no races is 0, not a
    // division by zero.
    for (const float speed : {Limits::infinity(), Limits::quiet_NaN(), -3.0F})
        statistics.addData(speed);
    EXPECT_EQ(statistics.count, 0);
    EXPECT_EQ(statistics.getAvgSpeed(), 0);

    statistics.addData(30);
    NewPlayStatistics earlier;
    earlier.addData(10);
    earlier.addData(20);
    // Merging adds sums and counts: (30 + 10 + 20) / 3 = 20. Averaging the two averages, 30 and
    // 15, would give 22.5.
    statistics.addStatistics(&earlier);
    EXPECT_EQ(statistics.count, 3);
    EXPECT_EQ(statistics.getAvgSpeed(), 20);
}

TEST(SpeedStatistics, AreSavedAndAShortOrMissingFileChangesNothing) {
    const support::TemporaryFolder folder;
    const std::string path = folder.path("newracedata.resdb");
    NewPlayStatistics loaded;
    EXPECT_FALSE(loaded.readFromStorage(path));

    NewPlayStatistics saved;
    saved.setDefaultData();
    ASSERT_TRUE(saved.writeToStorage(path));
    // The file is little-endian, unlike the wire: 0000C841 is the float 25, followed by a count of
    // 1.
    EXPECT_EQ(engine::files::read(path), hex("0000C841 01000000"));
    ASSERT_TRUE(loaded.readFromStorage(path));

    // Six bytes hold a whole sum of 4 but half a count. Neither may be taken over, so 25 and 1
    // remain.
    ASSERT_TRUE(engine::files::saveAtomically(path, hex("00008040 0200")));
    EXPECT_FALSE(loaded.readFromStorage(path));
    EXPECT_EQ(std::tuple(loaded.sum, loaded.count), std::tuple(25.0F, 1));
}

TEST(BoardStatistics, KeepTheLatestFiguresOfEachSizeAndTravelAsTwoArrays) {
    PlayStatistics statistics;
    statistics.addLink(2, 9, 9, 9);
    statistics.addLink(4, 1.5F, 1, 3);
    statistics.addLink(4, 2, 0.5F, 5);
    statistics.addCombo(6, 1);
    statistics.addCombo(2, 7);
    statistics.noComboCount = 3;
    // The link array has 14 bytes: one record of size 4 with the later figures 2, 0.5 and 5, while
    // the link of size 2 is not kept. The combo array has 12: noComboCount 3, two entries, then
    // sizes 2 and 6 in ascending order although 6 was added first.
    const Bytes bytes =
        hex("0000000E 0001 0004 40000000 3F000000 0005  0000000C 0003 0002 00020007 00060001");
    EXPECT_EQ(wireForm(statistics), bytes);

    PlayStatistics received;
    ASSERT_TRUE(readInto(received, bytes));
    EXPECT_EQ(wireForm(received), bytes);
    EXPECT_FALSE(readInto(received, hex("00000004 0001 0004 00000000"))) << "a link record cut short";

    // The copy takes over links and combos but starts with a noComboCount of 0. An unknown combo
    // size reads as 0, an unknown link size as null.
    const PlayStatistics copy(&statistics);
    EXPECT_EQ(std::tuple(copy.getComboData(2), copy.getComboData(3), copy.noComboCount), std::tuple(7, 0, 0));
    EXPECT_EQ(copy.getLinkData(4)->count, 5);
    EXPECT_EQ(copy.getLinkData(2), nullptr);
}

}  // namespace
