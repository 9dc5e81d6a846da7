/*
 * Tests how parts and their stars turn into treasures: the bonuses, the draw after a race, and the
 * two popups that show the result. The fixture writes its rows to table files and has the game's
 * own tables read them. The popups are then driven by taps and drags, and both are given one
 * dialog whose callback counts the closings.
 */
#include "Screens/Treasure/PopupGetPart.h"
#include "Screens/Treasure/PopupTreasure.h"
#include "Server/Messages/ItemMessages.h"
#include "Tests/DataBase/StoreTest.h"
#include "Tests/Screens/TestMenu.h"
#include "Tests/Support/Game/GameTest.h"

namespace {

/// Three treasures, of which the first two are made of the same three parts.
class Treasures : public support::GameTest {
protected:
    Treasures() {
        load(store().partTable, {{1, "whisk", "{100,0,0,0}", "{0,0,100,0}", "{0,0,0,100}"},
                                 {2, "rolling_pin", "{}", "{}", "{}"},
                                 {3, "cutter", "{}", "{}", "{}"}});
        load(store().treasureTable,
             {{1, 1, 2, 3, "{7,8}", "{10,50}"}, {2, 1, 2, 0, "{7}", "{200}"}, {3, 3, 0, 0, "{}", "{}"}});
    }

    void load(DataTableBaseClass& table, const std::vector<StoreTest::Row>& rows) {
        const std::string file = "table" + std::to_string(++tables_);
        writable().write(file, StoreTest::tableBytes(rows, static_cast<int>(rows.size())));
        table.readFromStorage(0, engine::files::writableDirectory() + file);
    }

    // Adds up frame numbers, so a lit star counts as frame 1 and an unlit one as frame 0. Names
    // below ten carry a leading zero, as in st_09.
    static int litStars(int first, int last) {
        int lit = 0;
        for (int mark = first; mark <= last; ++mark) {
            const std::string name = (mark < 10 ? "st_0" : "st_") + std::to_string(mark);
            lit += dynamic_cast<flash::SymbolItem&>(*part(name)).getCurrentFrame();
        }
        return lit;
    }

    TestMenu* menu = show(engine::make<TestMenu>());
    int closings = 0;
    // Has to stay below menu, since members are initialised in the order of their declaration.
    zqLib::ZQPtr<PopupMessageDlg> closed = PopupMessageDlg::create(menu, [this](void*) { ++closings; });

private:
    int tables_ = 0;
};

TEST_F(Treasures, BonusesAreWeightedByTheStarsCollected) {
    CollectionSystem collection;
    collection.fetchTreasureData({{1, 3}, {2, 3}, {3, 3}});
    EXPECT_EQ(collection.getTreasures().at(1).getTreatureScore(), 100);
    // Treasure 2 has two of its three places filled with three stars: 6 of 9 is 66 percent, cut to
    // a whole number, and 66 percent of 200 is 132. Treasure 1 is full and adds its whole 10.
    EXPECT_FLOAT_EQ(collection.getTotalFuncValueFromFetchData(7), 10 + 132);

    // New data replaces the old: just part 3's stars remain, so 3 of 9 is 33 percent, and that of
    // 50 is 16.5.
    collection.fetchTreasureData({{3, 3}, {2, 0}});
    EXPECT_EQ(collection.getTreasures().at(1).getTreatureScore(), 33);
    EXPECT_FLOAT_EQ(collection.getTotalFuncValueFromFetchData(8), 16.5);
}

TEST_F(Treasures, APartIsDrawnByTheChancesOfTheRacesResult) {
    // Chances of 100 make the draw certain. The race's stars pick the column, and the place in its
    // list is the stars won: two stars read {0,0,100,0} and give part 1 with 2 stars. Place 0
    // means no part.
    const struct {
        int stage, gameStars, part, stars;
    } cases[] = {{1, 1, 0, 0}, {1, 2, 1, 2}, {1, 3, 1, 3}, {1, 0, 0, 0}, {999, 3, 0, 0}};
    for (const auto& expected : cases) {
        int partID = -1, stars = -1;
        CollectionSystem::getRandPart(expected.stage, expected.gameStars, partID, stars);
        EXPECT_EQ(std::pair(partID, stars), std::pair(expected.part, expected.stars)) << expected.gameStars;
    }
}

TEST_F(Treasures, TheAlbumOpensOnlyTheBoxOfThePageThatItRestsOn) {
    for (const std::int16_t id : {1, 2, 3})
        player().updatePartDatas(id, static_cast<std::int8_t>(id));
    player().updateTreasureDatas(1, 12);
    std::vector<int> toOpen{3, 2, 1}, opened;
    PopupTreasure::create(menu, closed, toOpen, opened);
    play(1.4);
    savePicture("treasure_opening");
    play(2);
    savePicture("treasure_collected");
    EXPECT_EQ(opened, std::vector{1});
    EXPECT_NE(text("txt_2"), "");
    EXPECT_EQ(text("pe"), "12%");
    // Parts 1, 2 and 3 hold 1, 2 and 3 stars, so this page lights 6.
    EXPECT_EQ(litStars(1, 9), 6);
    EXPECT_EQ(litStars(13, 15), 2);

    drag({540, 600}, {100, 600});
    play(4);
    savePicture("treasure_missing");
    EXPECT_EQ(toOpen, std::vector{3});
    EXPECT_EQ(opened, (std::vector{1, 2}));
    EXPECT_EQ(text("txt_2"), "");
    // The marks 1 to 9 now stand for treasure 2, whose two parts give 1 + 2.
    EXPECT_EQ(litStars(1, 9), 3);
    EXPECT_FALSE(shows("st_16"));

    tap("close");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(find<PopupTreasure>());
}

TEST_F(Treasures, TheAlbumOpensWithoutATable) {
    store().treasureTable.clearMapDatas();
    std::vector<int> toOpen{1}, opened;
    server();
    PopupTreasure::create(menu, closed, toOpen, opened);
    play(2);
    EXPECT_EQ(requests<GM_UnpackageTreasures>().size(), 1U);
    tap("close");
    EXPECT_EQ(closings, 1);
}

TEST_F(Treasures, AFoundPartShowsItsStarsAndEitherButtonCloses) {
    // Part 99 has no row in the table, yet its popup has to open and close like the other.
    for (const auto& [partID, button] : {std::pair{99, "no"}, {1, "yes"}}) {
        PopupGetPart::create(menu, partID, 2, closed);
        play();
        savePicture("treasure_part");
        EXPECT_EQ(litStars(1, 3), 2);
        tap(button);
        EXPECT_FALSE(find<PopupGetPart>());
    }
    EXPECT_EQ(closings, 2);
}

}  // namespace
