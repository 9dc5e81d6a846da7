/*
 * Plays the garage: paging through the parts, choosing and comparing them, and keeping the
 * equipped set when the scene is left. The fixture gives the player a known set of parts and opens
 * the garage from a lobby, so that closing has a scene to return to. A choice lives in the scene
 * until it is closed, which is why the tests look at the scene for what is chosen and at the
 * server or the player's data for what is equipped. The last test checks the choice of terrain
 * icons without opening a scene.
 */
#include "Screens/Capsule/PopupTurnEgg3.h"
#include "Screens/Garage/EquipScene.h"
#include "Screens/Shop/PopupShop2.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/Support/Game/OnlineTest.h"
#include "flash/FlashItem.h"

namespace {

using enum GameDefine::ITEM_TYPE;

class Garage : public support::OnlineTest {
protected:
    Garage() {
        standIn({GotoScene::CountryMap, GotoScene::PointLobby, GotoScene::EventLobby});
        open(GotoScene::EventLobby);
    }

    // Pairs of part and number of copies. With eight parts to a page, tires 13 and 17 lie on the
    // second and third pages, at 8 + 5 and 16 + 1.
    void ownSomeParts() {
        give([](auto& player) {
            player.parts[ItemTire] = {{1, 1}, {2, 1}, {7, 2}, {13, 1}, {17, 3}};
            player.parts[ItemBody] = {{1, 1}, {4, 2}, {8, 1}};
            player.parts[ItemHead] = {{1, 1}, {7, 1}, {10, 2}};
        });
    }

    void enter() {
        open(GotoScene::Garage);
        waitFor("cell0");
        play(1.5);
    }

    // 1 moves the finger from x 520 to 120 and brings in the next page; -1 goes the other way. The
    // wait lets the page come to rest.
    void swipe(int direction) {
        drag({320.0F + 200.0F * static_cast<float>(direction), 200},
             {320.0F - 200.0F * static_cast<float>(direction), 200});
        play(1.5);
    }

    // The cast is to a reference, so a part of another kind throws and fails the test instead of
    // giving a wrong frame.
    static int frameOf(const std::string& path) {
        return dynamic_cast<flash::SymbolItem&>(*part(path)).getCurrentFrame();
    }
    static std::string nameOf(int type, int id) { return store().getDressInfo(type, id)->getName(); }
    static int chosen(int type) { return find<EquipScene>()->getChosenID(type); }

    /// The frame of the part's picture in a slot.
    static int pictureIn(const std::string& slot) {
        return dynamic_cast<flash::FlashItem&>(*part(slot + "/pos")->getChildren().at(0)).getCurrentFrame();
    }

    void tapMessage() {
        play(1);
        tap("explanation");
        play(1);
    }
};

TEST_F(Garage, PagesThroughEveryPartAndIgnoresThoseNotOwned) {
    ownSomeParts();
    enter();
    savePicture("garage");
    EXPECT_EQ(text("name"), player().nickname);
    EXPECT_EQ(text("select_name"), nameOf(ItemTire, 1));
    EXPECT_EQ(text("cell0/item7/count"), "2");
    EXPECT_EQ(pictureIn("cell0/item2"), 0);
    // Tire 3 is not owned and shows frame 4, unlike the owned tire 2 with frame 0. Tapping it must
    // leave tire 1 chosen.
    EXPECT_EQ(pictureIn("cell0/item3"), 4);

    tap("cell0/item3");
    EXPECT_EQ(chosen(ItemTire), 1);

    swipe(1);
    // The marker of the page in view stands at frame 0, the others at 1.
    EXPECT_EQ(frameOf("page2"), 0);
    tap("cell1/item5");
    EXPECT_EQ(chosen(ItemTire), 13);

    swipe(1);
    EXPECT_EQ(frameOf("page3"), 0);
    // The last page holds the tires left after two full pages, 17 and 18. Tire 18 is shown
    // although the player does not own it, and the slots after it stay hidden.
    EXPECT_TRUE(shows("cell2/item2"));
    EXPECT_FALSE(shows("cell2/item3"));
    tap("cell2/item1");
    EXPECT_EQ(text("select_name"), nameOf(ItemTire, 17));
    savePicture("garage_last_page");

    swipe(-1);
    swipe(-1);
    EXPECT_TRUE(shows("cell0/item8"));
    // Coming back to a tab starts at its first page, but the tire chosen on the third page stays
    // chosen.
    tap("tab3");
    tap("tab1");
    EXPECT_EQ(frameOf("page1"), 0);
    EXPECT_EQ(text("select_name"), nameOf(ItemTire, 17));
}

TEST_F(Garage, AScrollFillsThePageInViewAnew) {
    ownSomeParts();
    enter();
    ASSERT_EQ(text("cell0/item7/count"), "2");

    // A nudge that falls back onto the same page still shows what changed on it meanwhile.
    EquipScene::getDressData(ItemTire, 7)->getCount = 3;
    EquipScene::getDressData(ItemTire, 2)->isNew = 1;
    // 30 units are too short a way to turn the page, so it slides back, and the first page's
    // marker must still be the active one.
    drag({320, 200}, {290, 200});
    play(1.5);
    EXPECT_EQ(text("cell0/item7/count"), "3");
    EXPECT_TRUE(shows("cell0/item2/newon"));
    EXPECT_EQ(frameOf("page1"), 0);
    EXPECT_EQ(frameOf("page2"), 1);
}

TEST_F(Garage, ComparesTheChoiceWithTheEquippedSet) {
    ownSomeParts();
    // The set is listed as tire, body, head.
    give([](auto& player) { player.equipped = {2, 4, 1}; });
    enter();
    // Gives one mark for each attribute row: + for better, - for worse, = for the same. A row has
    // three labels, and the one that applies is recognised by its text "a".
    const auto arrows = [] {
        std::string marks;
        for (const char* row : {"car_attr_var1", "car_attr_var2", "car_attr_var3"}) {
            const auto& labels = part(row)->getChildren();  // up, down, same
            const auto isSet = [&](int style) {
                return support::textsIn(*labels.at(style)) == std::vector<std::string>{"a"};
            };
            marks += isSet(0) ? '+' : isSet(1) ? '-' : '=';
        }
        return marks;
    };
    EXPECT_EQ(arrows(), "===");

    tap("cell0/item1");
    tap("tab3");
    tap("cell0/item7");
    // Tire 1 is weaker than the equipped tire 2 in the first row, head 7 is better than head 1 in
    // the third, and the untouched body leaves the second row even.
    EXPECT_EQ(arrows(), "-=+");
    play(1);
    savePicture("garage_heads");

    tap("cell0/item1");
    tap("tab1");
    tap("cell0/item2");
    EXPECT_EQ(arrows(), "===");
    tap("close");
    waitForScene(GotoScene::EventLobby);
    // The choice is back at the equipped set, so closing has nothing to save and must send no
    // request.
    EXPECT_EQ(local.served<GM_UpdateDress>(), 0);
}

TEST_F(Garage, AnEquippedPartSurvivesARestart) {
    ownSomeParts();
    enter();
    tap("cell0/item7");
    tap("tab2");
    tap("cell0/item8");
    play(1);
    savePicture("garage_bodies");
    // Sends the player to the map on closing instead of back to the lobby. It works once: the
    // garage sets it back to 0.
    store().mapAfterEquip = 1;
    tap("close");
    waitForScene(GotoScene::CountryMap);
    EXPECT_EQ(store().mapAfterEquip, 0);
    expectBalancesMatch();
    const PlayerData beforeRestart = player();

    PowerClientClass::share()->rr_disconnect(false);
    local.restart();
    // The client's data is overwritten with the sample player and the parts are marked as not
    // loaded. What is equipped afterwards can then have come only from the restarted server.
    store().setPlayerData(support::samplePlayer());
    store().isMyDressLoaded = false;
    local.fillStore();
    EXPECT_EQ(ownedParts::equipped(), (std::array{7, 8, 1}));
    EXPECT_FLOAT_EQ(player().carTireAttrValue, beforeRestart.carTireAttrValue);
    EXPECT_FLOAT_EQ(player().carBodyAttrValue, beforeRestart.carBodyAttrValue);
    enter();
    EXPECT_EQ(text("select_name"), nameOf(ItemTire, 7));
}

TEST_F(Garage, ACopyThatCameByMailImprovesThePartOnTheCar) {
    const float before = player().carTireAttrValue;
    // The new copies are known to the server alone. Marking the parts as not loaded makes the
    // garage fetch the list, and the equipped tire's value must rise with it.
    local.edit([](auto& player) { player.parts[ItemTire][1] = 3; });
    store().isMyDressLoaded = false;
    enter();
    EXPECT_GT(player().carTireAttrValue, before);
}

TEST_F(Garage, TheListFromTheServerIsCheckedAndCompleted) {
    // The first part arrives without a value, and two rows name a part or a type that does not
    // exist. The list must drop the unknown tire, add the tires not owned so that its length
    // equals the number of known tires, and show 3 in place of the missing value.
    local.onReply<GM_PlayerDressList>([](GM_PlayerDressList& reply) {
        reply.dresses.at(0).attrValue = 0;
        for (const auto& [type, id] : {std::pair{0, 999}, {9, 1}}) {
            PlayerDressData& unknown = reply.dresses.emplace_back();
            unknown.dressType = type;
            unknown.dressUID = id;
        }
    });
    enter();
    EXPECT_EQ(std::ssize(store().myTires), store().getCarTireInfoCount());
    EXPECT_EQ(text("item_attr"), "3");

    tap("close");
    waitForScene(GotoScene::EventLobby);
    enter();
    // The second visit uses the list already loaded.
    EXPECT_EQ(local.served<GM_PlayerDressList>(), 1);
}

TEST_F(Garage, ADrawnPartCanBeChosenAtOnce) {
    give([](auto& player) { player.pcoins = 15; });
    enter();
    tap("btn_shop");
    tap("advanced");
    tap("yes");
    waitFor("ok");
    play(2);
    const int id = find<PopupTurnEgg3>()->getItemID();
    EXPECT_EQ(text("pmoney"), "0");
    tap("ok");
    play(0.5);
    tap("btn_shop");
    play(0.5);

    // Pages count from 0 but parts and slots from 1. Part 13 lies on page (13 - 1) / 8 = 1, in
    // slot 13 - 8 = 5; part 8 is still on page 0, in slot 8.
    const int page = (id - 1) / PanelEquipView::kPartsPerPage;
    for (int i = 0; i < page; ++i)
        swipe(1);
    tap("cell" + std::to_string(page) + "/item" + std::to_string(id - page * PanelEquipView::kPartsPerPage));
    EXPECT_EQ(chosen(ItemTire), id);
}

TEST_F(Garage, TheTutorialDrawsATireAndPutsItOn) {
    give([](auto& player) { player.tutorialStep = 17; });
    setTutorialStep(18);
    enter();
    savePicture("garage_step18");
    // Neither tap is what this step asks for, so both must be ignored. The button tapped next
    // still works and moves the tutorial on to step 19.
    tap("close");
    tap("tab2");
    tap("btn_shop");
    EXPECT_EQ(tutorialStep(), 19);
    tap("advanced");
    tapMessage();
    EXPECT_EQ(tutorialStep(), 20);
    savePicture("garage_step20");
    // The hole around the free draw also uncovers the price's "+". A shop opened here would be held by the
    // mask.
    for (std::size_t index = 0; index < support::partsOnScreen("buy2").size(); ++index)
        tap("buy2", index);
    EXPECT_FALSE(find<PopupShop2>());
    // The way out is blocked as well: the free draw can still be tapped right after it.
    tap("btn_shop");
    tap("general");
    waitFor("ok");
    play(2);
    savePicture("garage_step21");
    tap("again");
    tap("ok");
    play(1.5);

    EXPECT_EQ(tutorialStep(), 22);
    savePicture("garage_step22");
    // Neither a swipe nor the old tire moves the tutorial on. The first page is still in view, and
    // the step waits for the drawn tire in slot 2.
    swipe(1);
    tap("cell0/item1");
    EXPECT_EQ(tutorialStep(), 22);
    tap("cell0/item2");
    EXPECT_TRUE(shows("item_attr_1"));
    play(0.5);
    savePicture("garage_step23");
    tapMessage();
    tapMessage();
    waitForScene(GotoScene::PointLobby);
    EXPECT_EQ(tutorialStep(), 25);
    EXPECT_EQ(player().carTireID, 2);
    // The tutorial's draw is free and sends no draw request, yet client and server must end up
    // with matching balances.
    EXPECT_EQ(local.served<GM_TurnEgg>(), 0);
    expectBalancesMatch();
}

TEST_F(Garage, APartTappedWhileItsPageSlidesInIsChosen) {
    ownSomeParts();
    enter();
    // The page in view is filled anew on every step of the slide; a finger that lands on a card meanwhile
    // must still pick it.
    drag({520, 200}, {120, 200});
    // Just long enough for the slide to begin. The tap goes to the place where the card is at that
    // moment.
    play(0.05);
    const engine::Point card = support::middleOf(*part("cell1/item5"));
    GameTest::tap(card);
    play(0.5);
    EXPECT_EQ(chosen(ItemTire), 13);
    // Guards the test itself: if the card had not moved since, the tap would not have hit a
    // sliding page.
    EXPECT_NE(support::middleOf(*part("cell1/item5")), card) << "the page had already come to rest";
}

// For a tire, scales above 1 count, the highest first: sand 1.4, ice 1.3 and grass 1.2 give icons
// 4, 0 and 2, while road 1.1 is left out as the fourth. For a head, scales below 1 count, the
// lowest first: mud 0.8 and road 0.9 give 3 and 1. An equal advantage on all five terrains is
// shown by the single icon 5, and scales of 1 give none.
TEST(TerrainIcons, ShowTheThreeStrongestAdvantages) {
    const struct {
        int type;
        std::array<float, 5> scales;  // road, grass, sand, mud, ice
        std::vector<int> icons;
    } cases[] = {
        {ItemTire, {1, 1, 1, 1, 1}, {}},
        {ItemTire, {1.1F, 1.2F, 1.4F, 1, 1.3F}, {4, 0, 2}},
        {ItemTire, {1.1F, 1.1F, 1.1F, 1.1F, 1.1F}, {5}},
        {ItemTire, {0.9F, 1, 1, 1.1F, 1}, {3}},
        {ItemHead, {0.9F, 1, 1.2F, 0.8F, 1}, {3, 1}},
        {ItemHead, {0.9F, 0.9F, 0.9F, 0.9F, 0.9F}, {5}},
    };
    for (const auto& [type, scales, icons] : cases) {
        DressInfo part;
        part.type = type;
        // The array is turned into a tuple so that its five values can be assigned to the five
        // separate fields at once.
        std::tie(part.terrainScale1, part.terrainScale2, part.terrainScale3, part.terrainScale4,
                 part.terrainScale5) = std::tuple_cat(scales);
        EXPECT_EQ(SelectedPartPanel::terrainIcons(part), icons);
    }
}

}  // namespace
