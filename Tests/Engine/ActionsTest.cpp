/*
 * Checks the timing, order and end values of node actions. Some tests run an action on a node and
 * advance the shared scheduler; others start it by hand and set its progress, which needs no
 * clock. Calls that add a letter to a string show which parts ran and in what order.
 */
#include "Engine/Actions/Actions.h"

#include <gtest/gtest.h>

#include "Engine/Scene/Node.h"
#include "Engine/Scene/Stage.h"

namespace engine {
namespace {

class Actions : public testing::Test {
protected:
    Actions() {
        Stage::shared().reset();  // an action that an earlier test left running would call into its fixture
        root.onEnter();
        root.addChild(node);
    }

    // Steps of a sixtieth of a second, so 6 frames make 0.1 seconds.
    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            Stage::shared().scheduler().tick(1.0f / 60);
    }

    Action* note(char mark) {
        return act::call([this, mark] { notes += mark; });
    }

    Node root;
    Node* node = make<Node>();
    std::string notes;
};

TEST_F(Actions, ACallWaitsForTheNextStepAndRunsOnAHiddenNode) {
    node->setVisible(false);
    node->runAction(note('a'));
    EXPECT_EQ(notes, "");
    frames(2);
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Actions, ASequenceKeepsTimeAndSkipsNothingInALongFrame) {
    const auto make = [this] {
        return act::sequence({note('a'), act::moveBy(0.1f, {10, 0}), note('b'), act::hide(), act::delay(0.2f),
                              act::moveBy(0.2f, {0, 20}), note('c')});
    };
    node->runAction(make());
    // Five frames fall short of the 0.1 second move, and the sixth completes it. The delay and
    // second move then take 0.4 seconds, or 24 frames.
    frames(5);
    EXPECT_EQ(notes, "a");
    frames(1);
    EXPECT_EQ(notes, "ab");
    EXPECT_FALSE(node->isVisible());
    frames(24);
    EXPECT_EQ(notes, "abc");
    EXPECT_EQ(node->getPosition(), Point(10, 20));

    node->runAction(make());
    // One tick of 5 seconds outlasts the whole sequence, yet each call still runs once and both
    // moves arrive in full.
    Stage::shared().scheduler().tick(5);
    EXPECT_EQ(notes, "abcabc");
    EXPECT_EQ(node->getPosition(), Point(20, 40));
}

TEST_F(Actions, GoingBackAndForthGivesTheSameValues) {
    Action* action = act::spawn({act::sequence({act::moveTo(1, {10, 0}), act::moveBy(1, {0, 10})}),
                                 act::scaleTo(1, 3), act::tintTo(2, {55, 255, 155})});
    action->start(node);
    // The whole lasts 2 seconds, so 0.75 is 1.5 seconds in: the first move and the scaling are
    // over, the second move is half done, and red is 255 - 0.75 * 200 = 105.
    const struct {
        float progress;
        Point position;
        float scale;
        int red;
    } stops[] = {{0.75f, {10, 5}, 3, 105},
                 {0.25f, {5, 0}, 2, 205},
                 {1, {10, 10}, 3, 55},
                 {0, {}, 1, 255},
                 {0.75f, {10, 5}, 3, 105}};
    for (const auto& [progress, position, scale, red] : stops) {
        action->setProgress(progress);
        EXPECT_EQ(node->getPosition(), position) << progress;
        EXPECT_FLOAT_EQ(node->getScaleY(), scale) << progress;
        EXPECT_EQ(node->getColor().r, red) << progress;
    }
}

TEST_F(Actions, MovesByAddUp) {
    node->runAction(act::moveBy(0.5f, {30, 0}));
    node->runAction(act::moveBy(1, {6, 60}));
    // The curve adds its end point, so x comes to 30 + 6 + 4 = 40.
    node->runAction(act::bezierBy(0.25f, {{50, 50}, {-50, 50}, {4, 0}}));
    frames(60);
    EXPECT_NEAR(node->getPositionX(), 40, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 60, 1e-3);
}

TEST_F(Actions, RotateToShortensByAtMostOneTurn) {
    // The start is first brought within one turn, so 450 counts as 90. A turn is then taken off a
    // change of more than half a turn, but just once: 90 to 720 is 630, which becomes 270, and
    // half of that leads to 225.
    const struct {
        float from, to, halfway;
    } cases[] = {{0, 90, 45}, {10, 350, 0}, {350, 10, 360}, {90, 720, 225}, {450, 0, 45}, {0, -720, -180}};
    for (const auto& [from, to, halfway] : cases) {
        node->setRotation(from);
        Action* action = act::rotateTo(1, to);
        action->start(node);
        action->setProgress(0.5f);
        EXPECT_FLOAT_EQ(node->getRotation(), halfway) << from << " to " << to;
    }
}

TEST_F(Actions, EasingsChangeThePaceAndKeepTheEnds) {
    const auto move = [] { return act::moveTo(1, {100, 0}); };
    // A power of 2 squares the progress on the way in and takes its root on the way out: 0.5 gives
    // 25, and 0.25 gives 50. The elastic one swings below the start, and the bounce touches the
    // end early and falls back to 75.
    const struct {
        Action* action;
        float progress, x;
    } cases[] = {{act::easeIn(move(), 2), 0.5f, 25},
                 {act::easeOut(move(), 2), 0.25f, 50},
                 {act::easeElasticIn(move(), 0.2f), 0.9f, -50},
                 {act::easeBounceOut(move()), 1 / 2.75f, 100},
                 {act::easeBounceOut(move()), 1.5f / 2.75f, 75}};
    for (const auto& [action, progress, x] : cases) {
        // moveTo starts from where the node stands, so each case has to begin at the origin.
        node->setPosition({});
        action->start(node);
        action->setProgress(progress);
        EXPECT_NEAR(node->getPositionX(), x, 0.01);
        action->setProgress(1);
        EXPECT_EQ(node->getPositionX(), 100);
    }
}

TEST_F(Actions, RepeatsPlayEveryRoundAndForeverEndsByTag) {
    node->runAction(act::repeat(act::sequence({act::moveBy(0.1f, {1, 0}), note('r')}), 5));
    // Five rounds need 30 frames; the ten to spare show that no sixth begins.
    frames(40);
    EXPECT_EQ(notes, "rrrrr");
    EXPECT_FLOAT_EQ(node->getPositionX(), 5);

    notes.clear();
    node->runAction(act::tagged(35, act::forever(act::sequence({act::fadeOut(0.25f), note('f')}))));
    frames(60);
    node->stopActionByTag(35);
    frames(60);
    EXPECT_EQ(notes, "ffff");

    // A round without length runs once a frame, so it cannot hold a single tick forever.
    node->runAction(act::forever(note('0')));
    frames(2);
    EXPECT_EQ(notes, "ffff00");
}

TEST_F(Actions, APartMayRemoveTheNodeOrRestartItsOwnGroup) {
    // Declared before the sequence is built, because the call inside refers to the finished
    // sequence.
    Action* again = nullptr;
    again = act::sequence({note('a'), act::call([&] { node->runAction(again); }), note('b')});
    node->runAction(again);
    frames(2);
    EXPECT_EQ(notes, "aa");
    // The group restarts itself at each step, so it would go on adding marks below.
    node->stopAllActions();

    // Removing the node ends the whole group at once, so neither x nor y is noted.
    node->runAction(act::forever(act::spawn({act::sequence({act::removeSelf(), note('x')}), note('y')})));
    frames(2);
    EXPECT_EQ(notes, "aa");
    EXPECT_TRUE(root.getChildren().empty());
}

}  // namespace
}  // namespace engine
