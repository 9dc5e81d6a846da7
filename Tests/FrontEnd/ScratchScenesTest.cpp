/*
 * Runs the developer scenes in the real director: a menu, a picture loaded over HTTP and a sample
 * scene that gives way to an empty one. The menu is touched at screen positions instead of named
 * parts, so moving its entries breaks the test. The picture comes from a small web server inside
 * the test.
 */
#include "FrontEnd/Developer/ScratchScenes.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/Image.h"
#include "Tests/Support/Game/GameTest.h"
#include "Tests/Support/LoopbackHttpServer.h"

namespace {

using ScratchScenesTest = support::GameTest;

TEST_F(ScratchScenesTest, TheMenuSwitchesTheStatisticsAndTakesANumber) {
    engine::Director& director = engine::Director::shared();
    director.setShowsStatistics(true);
    director.runScene(TestSelectScene::scene());
    step();
    tap(engine::Point{320, 100});
    EXPECT_FALSE(director.showsStatistics());

    tap(engine::Point{320, 720});
    // The field takes digits only, so the x is dropped and 42 remains.
    type("4x2");
    tap(engine::Point{320, 200});
    EXPECT_EQ(find<engine::EditBox>()->getText(), "42");
    EXPECT_TRUE(director.showsStatistics() && showsText("關閉顯示FPS"));
    savePicture("developer_menu");
    tap(engine::Point{320, 200});
    EXPECT_FALSE(director.showsStatistics() || showsText("關閉"));
}

TEST_F(ScratchScenesTest, APictureIsFetchedWithAPost) {
    support::LoopbackHttpServer web;
    // Two pixels of four bytes each make the eight bytes.
    const auto png = engine::Image{2, 1, std::vector<std::uint8_t>(8, 255)}.encodePng();
    web.serve("/picture", {png.begin(), png.end()});
    const engine::Sprite* sprite = TestSelectScene::getSprite(web.url("/picture"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize().width, 2);
    EXPECT_EQ(web.requests().at(0).method, "POST");
    EXPECT_EQ(TestSelectScene::getSprite(web.unreachableUrl()), nullptr);
}

TEST_F(ScratchScenesTest, TheSampleOpensDrawsAndCloses) {
    engine::Director::shared().runScene(SampleScene::scene());
    // A weak reference doesn't keep the scene alive, so it turns empty once the scene is really
    // destroyed after the switch.
    const engine::WeakRef<SampleScene> sample = waitFor<SampleScene>();
    play(1);
    EXPECT_TRUE(shows("baseframe"));
    savePicture("developer_sample");

    engine::Director::shared().runScene(FastToGameScene::scene());
    step(3);
    EXPECT_FALSE(sample);
    EXPECT_EQ(draw(), 0);
}

}  // namespace
