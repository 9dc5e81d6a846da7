/*
 * Checks the tutorial layer from outside, by touching the sample screen, reading its pixels and
 * letting time play. The fixture registers itself as the layer's delegate and gathers the
 * callbacks in one string, so a test sees their order as well as their number. A focus range
 * belongs to a step: a test either adds it before begin() opens that step, or sets it later and
 * reopens the step by its number.
 */
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Server/Messages/ProgressMessages.h"
#include "Tests/Toolkit/SampleScreen.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

using engine::Point;

constexpr auto kDim = _FocusMaskRange::DefaultMaskColor;

class Tutorial : public SampleScreenTest, public TutorialLayerDelegate {
protected:
    // The step and the delegate are set before the layer starts, because the first open event
    // comes from that start.
    void begin(int step, VontrelTutorial::Layer layer) {
        setTutorialStep(step);
        screen->setTutorialLayerDelegate(this);
        screen->TutorialInitWithLayerID(layer);
    }

    void dlgFuncOfOpenTutorial(int step) override { note("open", step); }
    void dlgFuncOfFinishTutorial(int step) override { note("finish", step); }
    void dlgFuncOfTutorialStartFinishDeley(int step) override { note("delay", step); }
    void note(const std::string& event, int step) { events += event + std::to_string(step) + " "; }

    std::string events;
};

TEST_F(Tutorial, TouchesPassOnlyThroughTheHole) {
    answer<GM_Teaching>();
    screen->addTutorialFocus(17, _FocusMaskRange::Rectangle, part("right"), true, {}, kDim);
    // Both colours are taken before the mask lies over the screen. The first point is outside the
    // hole, the second inside it.
    const engine::Color before = pixel(320, 640);
    const engine::Color inHole = pixel(434, 338);
    begin(17, VontrelTutorial::LayerPointLobby);

    EXPECT_FALSE(reaches("left"));
    EXPECT_TRUE(reaches("right"));
    EXPECT_NEAR(pixel(320, 640).r, before.r / 3.0, 3);
    EXPECT_TRUE(support::looksLike(pixel(434, 338), inHole));
    EXPECT_FALSE(shows("touch"));
    savePicture("tutorial_hole");

    // Finishing is refused for 16, which is not the open step, and accepted for 17. The store is
    // awaited, as its progress may arrive after the call returns.
    EXPECT_FALSE(TutorialLayer::isTutorialPass(17));
    EXPECT_FALSE(screen->setFinishIfOnTutorial(16));
    EXPECT_TRUE(screen->setFinishIfOnTutorial(17));
    EXPECT_TRUE(TutorialLayer::isTutorialPass(17));
    EXPECT_TRUE(reaches("left"));
    waitUntil([&] { return store().tutorialProgress == 17; });
}

TEST_F(Tutorial, TheHoleFollowsItsNodeAndSurvivesIt) {
    auto* target = show(engine::make<engine::Node>());
    target->setPosition(100, 700);
    screen->addTutorialFocus(17, _FocusMaskRange::Circle, target, {}, 120, 120, kDim);
    begin(17, VontrelTutorial::LayerPointLobby);
    EXPECT_FALSE(reaches("left"));

    // The hole starts away from the left part, follows the node onto it, and has to stay there
    // after the node is gone.
    target->setPosition(support::middleOf(*part("left")));
    play(0.2);
    target->removeFromParent();
    play(0.2);
    EXPECT_TRUE(reaches("left"));
    savePicture("tutorial_circle");
}

TEST_F(Tutorial, ACustomAreaDecidesByItself) {
    struct RightHalf : UserDefineTutorialFocusRange {
        bool isInUserDefineTutorialFocusRange(int /*step*/, Point point) override { return point.x > 320; }
    } area;
    screen->addTutorialUserDefFocus(17, &area);
    begin(17, VontrelTutorial::LayerPointLobby);
    EXPECT_FALSE(reaches("left"));
    EXPECT_TRUE(reaches("right"));
}

TEST_F(Tutorial, ATouchOnTheMessageFinishesOneStepHoweverManyDocumentsListen) {
    auto* second = flash::FlashItem::createItemFromApp("load", "iq_login_timeout.fl");
    second->setPosition(320, 480);
    screen->addChild(second);
    second->setSymbolActionListener(screen);
    screen->addTutorialNoFocusMask(30, kDim);
    begin(30, VontrelTutorial::LayerWorld);

    EXPECT_FALSE(reaches("left"));
    EXPECT_EQ(tutorialStep(), 30);
    savePicture("tutorial_message");
    // The screen listens to two documents here. Were the tap counted once per document, a finish31
    // would follow open31.
    tap("touch");
    EXPECT_EQ(events, "open30 finish30 open31 ");
}

TEST_F(Tutorial, TimersFinishStepsButStandStillUnderALock) {
    begin(1, VontrelTutorial::LayerRace);  // finishes after 2 s, with a delay of 0.1 s
    // The 5 s under the lock exceed the whole step and must not count. Afterwards 2.6 s cover the
    // 2.1 s of step 1 and end within step 2.
    screen->lock(this);
    play(5);
    EXPECT_EQ(tutorialStep(), 1);
    screen->unLock(this);
    play(2.6);
    EXPECT_EQ(events, "open1 delay1 finish1 open2 ");

    begin(3, VontrelTutorial::LayerRace);  // a delay of 1.5 s
    // With a delay the call returns false although the finish is under way: after 1.2 s the step
    // is still 3, after 1.8 s it is 4.
    EXPECT_FALSE(screen->setFinishIfOnTutorial(3));
    play(1.2);
    EXPECT_EQ(tutorialStep(), 3);
    play(0.6);
    EXPECT_EQ(tutorialStep(), 4);

    screen->closeTutorial();
    EXPECT_FALSE(shows("explanation"));
    play(0.2);
    EXPECT_TRUE(shows("explanation"));
}

TEST_F(Tutorial, TheHandStaysOnScreenBesideAHoleAtTheEdge) {
    begin(17, VontrelTutorial::LayerPointLobby);
    for (const float holeX : {20.F, 320.F, 630.F}) {
        screen->addTutorialFocus(17, _FocusMaskRange::Rectangle, Point(holeX, 400), {60, 60}, true, {40, 0},
                                 kDim);
        screen->openTutorialByID(17);
        play(1);
        const flash::FlashItem& hand = *screen->getTutorialMask()->getHand();
        const engine::Rect box{CommonFunc::getWorldPosition(&hand) - hand.getContentSize().center(),
                               hand.getContentSize()};
        EXPECT_GE(box.minX(), 0) << holeX;
        EXPECT_LE(box.maxX(), 640) << holeX;
        EXPECT_LT(box.minX(), holeX) << "the hand points from the left";
    }
}

TEST_F(Tutorial, TheMessageKeepsClearOfTheHole) {
    begin(17, VontrelTutorial::LayerPointLobby);
    const float half = screen->getTutorialMessage()->getContentSize().height / 2;
    // A hole at 800 spans 750 to 850 and leaves the message at the bottom, half its height up. One
    // from 10 to 110 puts it half its height below 480. One from 40 to 440 sends it to the bottom
    // again, and one from 180 to 300 puts it at 480.
    const struct {
        float holeY, holeHeight, messageY;
    } cases[] = {{800, 100, half}, {60, 100, 480 - half}, {240, 400, half}, {240, 120, 480}};
    for (const auto& [holeY, holeHeight, messageY] : cases) {
        screen->addTutorialFocus(17, _FocusMaskRange::Rectangle, Point(320, holeY), {100, holeHeight}, kDim);
        screen->openTutorialByID(17);
        EXPECT_EQ(screen->getTutorialMessage()->getWorldPosition(), Point(320, messageY)) << holeY;
    }
}

}  // namespace
