/*
 * Plays the store where props are chosen before a race, mostly as a layer over a test menu and
 * once as a scene of its own. Choosing a prop that is not owned lowers just the stars shown; the
 * purchase is settled at the start of the race, and closing gives the shown stars back. The tests
 * read the slots, the star label and the reported selections, and compare them with the props
 * handed to the race. The tutorial, the mission of the day and empty slots are covered too.
 */
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Props/PropsScene.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Tests/Screens/TestMenu.h"
#include "Tests/Support/Game/OnlineTest.h"
#include "flash/SymbolItem.h"

namespace {

using IDs = std::vector<int>;

class PropsStore : public support::OnlineTest {
protected:
    void openStore() {
        auto* menu = show(engine::make<TestMenu>());
        menu->addChildTopAndHideConver(PropsScene::createLayer(
            PopupSelectDlg::create(menu, [this](void*, int selection) { selections.push_back(selection); })));
        play(2);
    }

    // Plays on before reading, so that the label has caught up with the last tap.
    std::string starsShown() {
        play();
        return text("gamemoney");
    }

    static int frameOf(const std::string& name) {
        return dynamic_cast<flash::SymbolItem&>(*part(name)).getCurrentFrame();
    }

    IDs selections;
};

TEST_F(PropsStore, OwnedPropsComeFirstAndTheRestOnlyLowersTheStarsShown) {
    // One copy of prop 12 is owned. Choosing it in slot 2 uses up that copy, so its number
    // disappears and the 1200 stars stay as they are.
    give([](auto& player) { player.props = {{12, 1}, {17, 12}}; });
    openStore();
    savePicture("props_empty");
    EXPECT_EQ(text("item2/num"), "1");
    tap("item2");
    EXPECT_FALSE(shows("item2/num"));
    EXPECT_EQ(starsShown(), "1200");
    tap("item3");
    tap("item1");
    tap("item4");
    // Slots 3, 1 and 4 cost 190 together. Giving slot 3 back returns its 60 and leads to 1070.
    EXPECT_EQ(starsShown(), "1010");
    EXPECT_EQ(text("name"), store().getSpecialInfo(14)->getName());
    savePicture("props_chosen");
    tap("item3");
    EXPECT_EQ(starsShown(), "1070");
    EXPECT_EQ(text("detail_pos"), GameDefine::getInfoStr(GameDefine::InfoPickProps));

    tap("btn_start");
    // The store is already starting the race, so these taps must neither change the choice nor
    // report a second selection.
    for (const char* whileBusy : {"btn_start", "item5", "close"})
        tap(whileBusy);
    // Prop 13 was given back and is missing, and the owned prop 12 stands first.
    EXPECT_EQ(PlaySetting::MyUseToolIDs, (IDs{12, 11, 14}));
    EXPECT_EQ(selections, IDs{PropsScene::Start});
    expectBalancesMatch();
}

TEST_F(PropsStore, ShortOfStarsItLeadsToTheShopAndClosingShowsTheRealStars) {
    // Exactly the price of the first two props, so the label falls to 0 and the third one cannot
    // be paid.
    give([](auto& player) { player.stars = 70; });
    openStore();
    tap("item1");
    tap("item2");
    EXPECT_EQ(starsShown(), "0");
    tap("item3");
    ASSERT_TRUE(find<PopupNoMoney>());
    tap("yes");
    tap("item1/item_buy_btn_p");
    waitUntil([] { return player().cookie > 70; });
    tap("yes");
    tap("close");
    // Going to the shop does not choose the prop that was too expensive; it has to be tapped
    // again.
    EXPECT_EQ(frameOf("item3"), 0);
    tap("item3");
    // 70 for the two props chosen before the visit to the shop, which are still chosen, and 60 for
    // the third.
    EXPECT_EQ(starsShown(), std::to_string(player().cookie - 130));

    tap("buy1");
    EXPECT_TRUE(shows("p_icon"));
    tap("close");
    tap("close");
    EXPECT_EQ(selections, IDs{PropsScene::Cancel});
    EXPECT_EQ(starsShown(), std::to_string(player().cookie));
    expectBalancesMatch();
}

TEST_F(PropsStore, TheTutorialGivesThreePropsAndAllowsNothingElse) {
    // Without stars, the props can only come from the tutorial itself.
    give([](auto& player) { player.stars = 0; });
    setTutorialStep(26);
    openStore();
    EXPECT_EQ(tutorialStep(), 27);
    // These are not the slot the tutorial asks for, so the taps must change nothing.
    for (const char* name : {"item4", "btn_start", "close", "item1", "item3"})
        tap(name);
    savePicture("props_tutorial");
    EXPECT_EQ(frameOf("item4"), 0);
    tap("item2");
    waitUntil([] { return tutorialStep() == 41; });
    // Tapping again must not give the prop back: the slot stays at its chosen frame 1.
    tap("item2");
    savePicture("props_tutorial_start");
    EXPECT_EQ(frameOf("item2"), 1);
    tap("btn_start");
    EXPECT_NE(tutorialStep(), 41);
    EXPECT_EQ(selections, IDs{PropsScene::Start});
    EXPECT_TRUE(PlaySetting::MyUseToolIDs.empty());
}

TEST_F(PropsStore, ShowsTheDaysMission) {
    openStore();
    EXPECT_NE(text("misson_name").find("\n0-"), std::string::npos);

    // The bar has 99 as its last frame and drops fractions: 1 of 3 gives 33, and 1 of 2 gives
    // 49.5, so 49. 3 of 2 stops at 99. With nothing wanted, the mission counts as complete but the
    // bar stays at 0.
    const struct {
        int mission, done, wanted, frame;
        const char* line;
    } cases[] = {{303, 1, 3, 33, "Finish 3 races\n1-3"},
                 {305, 0, 4, 0, "Earn 2 stars or more in 4 races\n0-4"},
                 {306, 1, 2, 49, "Race with Lightning x2\n1-2"},
                 {304, 0, 0, 0, "Today's mission is complete!"},
                 {304, 3, 2, 99, "Today's mission is complete!"}};
    for (const auto& [mission, done, wanted, frame, line] : cases) {
        find<PropsScene>()->rec_DailyData(0, mission, 7, 11, done, wanted, 0);
        EXPECT_EQ(text("misson_name"), line);
        EXPECT_EQ(frameOf("prbar"), frame) << line;
    }
}

TEST_F(PropsStore, AnEmptySlotLeavesItsTouchToWhatLiesBelow) {
    /// Counts the touches that reach it, from under the store.
    class Below : public engine::Layer {
    public:
        Below() { setTouchEnabled(true); }
        bool onTouchBegan(const engine::Touch& /*touch*/) override {
            ++touches;
            return true;
        }
        int touches = 0;
    };
    // Removed before the store is built, which leaves the eighth slot without a prop.
    store().specialTable.removeMapDataByID(20);
    openStore();
    auto* below = engine::make<Below>();
    find<TestMenu>()->addChild(below);
    // The empty slot must let the touch through to the layer below, which counts it. The filled
    // slot keeps its touch, so the count stays at 1.
    tap("item8");
    EXPECT_EQ(below->touches, 1);
    tap("item1");
    EXPECT_EQ(below->touches, 1) << "a slot with a prop keeps its touch";
}

TEST_F(PropsStore, AsASceneItGoesBackAndAnEmptySlotIsDead) {
    store().specialTable.removeMapDataByID(20);
    standIn({GotoScene::Garage});
    // The garage is opened first so that the store has a scene to go back to.
    open(GotoScene::Garage);
    open(GotoScene::Props);
    tap("item8");
    savePicture("props_scene");
    // Frame 2 marks the empty slot, and the tap has not changed it.
    EXPECT_EQ(frameOf("item8"), 2);
    tap("close");
    waitForScene(GotoScene::Garage);
}

}  // namespace
