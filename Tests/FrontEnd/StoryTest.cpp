/*
 * Taps through the story scene one act at a time and checks that each act's watched pictures are
 * gone and its loops run once it is over. The previous act's node must be gone after the next
 * pass's first tap.
 */
#include <algorithm>

#include "FrontEnd/Story/StartAnimationScene.h"
#include "FrontEnd/Story/StoryActs.h"
#include "Tests/Support/Game/GameTest.h"

namespace {

using Story = support::GameTest;

constexpr int kStoryStep = 40;
constexpr engine::Point kAnywhere{320, 480};

TEST_F(Story, EachActPlaysToItsEndBeforeATapMovesOn) {
    standIn({GotoScene::Race});
    setTutorialStep(kStoryStep);
    open(GotoScene::Story);
    auto* story = find<StartAnimationScene>();

    for (int act = 1; act <= StoryAct::kCount; ++act) {
        tap(kAnywhere);
        EXPECT_EQ(story->getAct(), act);
        EXPECT_EQ(story->getChildByTag(act - 1), nullptr);

        waitUntil([&] { return story->isActOver(); });
        play(1.5);
        for (const StoryAct::Turn& turn : StoryAct::number(act).turns) {
            EXPECT_FALSE(shows(turn.watched)) << turn.watched;
            EXPECT_TRUE(std::ranges::all_of(turn.loopsAfter, shows)) << turn.picture;
        }
        savePicture("story" + std::to_string(act));

        // The step is still the old one after every act, the last included; it may change only
        // once the story is left for the race.
        EXPECT_EQ(tutorialStep(), kStoryStep);
        tap(kAnywhere);
        EXPECT_NE(story->getChildByTag(act), nullptr) << "it stays to fade out";
    }
    tap(kAnywhere);
    waitForScene(GotoScene::Race);
    // The stack must not list the race that is now open.
    EXPECT_EQ(std::ranges::count(GotoScene::gPrexSceneTagStack, GotoScene::Race), 0);
    EXPECT_NE(tutorialStep(), kStoryStep);
}

}  // namespace
