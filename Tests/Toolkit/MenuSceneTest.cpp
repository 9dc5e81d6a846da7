/*
 * Looks at single pixels and real taps to check how the menu scene deals with covers, its top bar
 * and the money shown there. The colours are sampled first with the document hidden, so that later
 * ones can be told apart as background, bar or panel.
 */
#include "Engine/Nodes/ColorLayer.h"
#include "Tests/Toolkit/SampleScreen.h"

namespace {

using MenuScene = SampleScreenTest;

TEST_F(MenuScene, ACoverHidesAllButTheBackgroundAndTheTopBar) {
    screen->document->setVisible(false);
    const engine::Color background = pixel(320, 480);
    const engine::Color badge = pixel(46, 884);
    screen->document->setVisible(true);
    const engine::Color panel = pixel(320, 480);
    // If the two colours were the same, the checks below could not tell a hidden panel from a
    // visible one.
    ASSERT_NE(panel, background);

    auto* cover = engine::make<engine::Node>();
    screen->addChildTopAndHideConver(cover);
    EXPECT_EQ(pixel(320, 480), background);
    EXPECT_EQ(pixel(46, 884), badge);
    // A cover that is there but invisible must not hide anything.
    cover->setVisible(false);
    EXPECT_EQ(pixel(320, 480), panel);
    cover->setVisible(true);
    cover->removeFromParent();
    EXPECT_EQ(pixel(320, 480), panel);
    EXPECT_FALSE(screen->hasCoveringNodes());
}

TEST_F(MenuScene, TheTopBarShieldsWhatLiesUnderItWhileItTakesTouches) {
    screen->document->setPositionY(1054);  // its buttons stand level with the bar
    EXPECT_TRUE(reaches("left"));
    screen->setMyDataPanelTouchedEnable(true);
    screen->document->setSymbolActionListener(screen);  // and it is asked before the bar
    EXPECT_FALSE(reaches("left"));
    EXPECT_TRUE(reaches("buy1"));
    screen->setMyDataPanelTouchedEnable(false);
    EXPECT_FALSE(reaches("buy1"));
}

TEST_F(MenuScene, APopupRefreshesTheMoneyThroughItsAncestors) {
    // The amount is changed behind the bar's back. The refresh starts at a button deep in the
    // document and has to find the screen among its ancestors.
    player().cookie = 7;
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(part("left"));
    EXPECT_EQ(text("gamemoney"), "7");
}

}  // namespace
