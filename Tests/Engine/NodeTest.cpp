/*
 * Tests the rules of the node tree: how spaces are joined, how visibility, order and opacity are
 * settled, and when timers, updates and actions run. Small trees are built under one root, where
 * onEnter() and onExit() stand for going on and off the scene and tick() lets one second pass.
 * Nodes from make() stay with the pool until it is drained, so a test can take one out of the tree
 * and go on using it.
 */
#include "Engine/Scene/Node.h"

#include <gtest/gtest.h>

#include <functional>

#include "Engine/Actions/Actions.h"
#include "Engine/Base/AutoreleasePool.h"
#include "Engine/Scene/Stage.h"

namespace engine {
namespace {

class NodeRules : public testing::Test {
protected:
    Node* addTo(Node* parent, int zOrder = 0, int tag = Node::kNoTag) {
        Node* child = make<Node>();
        parent->addChild(child, zOrder, tag);
        return child;
    }
    void tick() { Stage::shared().scheduler().tick(1); }

    // Stands before `root`, so it exists when the root is made and goes after it.
    AutoreleasePool pool;
    Ref<Node> root = make<Node>();
};

TEST_F(NodeRules, SpacesFollowAnchorScaleAndClockwiseRotation) {
    root->setPosition(100, 200);
    root->setRotation(90);
    Node* child = addTo(root);
    child->setContentSize({10, 10});
    child->setAnchorPoint({-1, 0});
    child->setScale(2);

    // The anchor lies at (-10, 0), so the point (0, 5) is (10, 5) from it, and (20, 10) once
    // scaled. Turned 90 degrees clockwise that is (10, -20), which from the root's place at (100,
    // 200) comes to (110, 180).
    const Point world = child->toWorld({0, 5});
    EXPECT_LT(world.distanceTo({110, 180}), 1e-3f);
    EXPECT_LT(child->toLocal(world).distanceTo({0, 5}), 1e-3f);

    // A scale of zero has no inverse. The point found must still lie outside the content, or a
    // vanished node would be hit.
    child->setScale(0);
    EXPECT_FALSE(Rect(0, 0, 10, 10).contains(child->toLocal({100, 200})));
}

TEST_F(NodeRules, AnUprightNodeHasExactlyItsScaleAndPlaceAlsoAfterATurn) {
    root->setPosition(30, 40);
    root->setScaleX(2);
    root->setScaleY(3);
    for (const float upright : {0.F, -0.F}) {
        root->setRotation(90);
        const Transform turned = root->toParentTransform();
        EXPECT_NEAR(turned.b, -2, 1e-6F);
        EXPECT_NEAR(turned.c, 3, 1e-6F);
        root->setRotation(upright);
        // Compared exactly, so no trace of the turn before may remain, for either sign of zero.
        EXPECT_EQ(root->toParentTransform(), (Transform{2, 0, 0, 3, 30, 40})) << upright;
    }
}

/// A node that a flag of its own can hide, as timelines, shapes and text fields are.
struct Hideable : Node {
    bool shown = true;
    bool isVisible() const override { return shown && Node::isVisible(); }
    // isVisible() changes its answer here without setVisible(), so the change has to be announced
    // for the nodes below.
    void setShown(bool value) {
        shown = value;
        visibilityChanged();
    }
};

/// Counts its updates while it is visible in the tree, and rests while it is not.
struct RestsWhileHidden : Node {
    int updates = 0;
    void update(float) override {
        if (!isVisibleInTree()) return restUpdateWhileHidden();
        ++updates;
    }
};

TEST_F(NodeRules, VisibilityInTheTreeFollowsEveryChangeAboveTheNodeAndWakesItsUpdate) {
    auto* middle = make<Hideable>();
    root->addChild(middle);
    auto* leaf = make<RestsWhileHidden>();
    middle->addChild(leaf);
    leaf->scheduleUpdate();
    leaf->resumeTimersAndActions();  // the tree is not on a scene
    // Adopted rather than made, so this reference is the only one, and clearing it in the last
    // step ends the node at once. Its child lives on in the pool.
    Ref<Node> elsewhere = Ref<Node>::adopt(new Node);
    elsewhere->setVisible(false);
    const std::pair<std::function<void()>, bool> steps[] = {
        {[] {}, true},
        {[&] { root->setVisible(false); }, false},
        {[] {}, false},
        {[&] { root->setVisible(true); }, true},
        {[&] { middle->setShown(false); }, false},
        {[&] { root->setVisible(false); }, false},
        {[&] { middle->setShown(true); }, false},
        {[&] { root->setVisible(true); }, true},
        {[&] { leaf->setVisible(false); }, false},
        {[&] { leaf->setVisible(true); }, true},
        {[&] { middle->setShown(false); }, false},
        {[&] { leaf->removeFromParent(false); }, true},
        {[&] { elsewhere->addChild(leaf); }, false},
        {[&] { elsewhere = nullptr; }, true},  // the parent dies before its child
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step].first();
        EXPECT_EQ(leaf->isVisibleInTree(), steps[step].second) << "step " << step;
        EXPECT_EQ(leaf->isVisibleInTree(), steps[step].second) << "step " << step << ", asked again";
        const int before = leaf->updates;
        tick();
        tick();
        // A woken update has to run in the very next tick, so both ticks count.
        EXPECT_EQ(leaf->updates - before, steps[step].second ? 2 : 0) << "step " << step << ", updates";
    }
}

TEST_F(NodeRules, EqualZOrdersKeepTheirOrderOfArrival) {
    Node* first = addTo(root, 0, 1);
    addTo(root, 5, 2);
    addTo(root, 0, 3);
    addTo(root, 0, 4);
    addTo(root, -1, 5);
    // Setting the same order again counts as a new arrival: tag 1 goes behind 3 and 4, which share
    // its order of 0.
    first->setZOrder(0);
    root->sortAllChildren();
    std::vector<int> tags;
    for (Node* child : root->getChildren())
        tags.push_back(child->getTag());
    EXPECT_EQ(tags, (std::vector{5, 3, 4, 1, 2}));
}

TEST_F(NodeRules, OpacityCascadesOnlyWhereAskedAlsoToLateChildren) {
    root->setCascadeOpacityEnabled(true);
    root->setOpacity(51);
    Node* child = addTo(root);
    EXPECT_EQ(child->getDisplayedOpacity(), 51);
    // The child does not cascade in its turn, so its own child keeps 255.
    EXPECT_EQ(addTo(child)->getDisplayedOpacity(), 255);
    child->removeFromParent();
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
}

TEST_F(NodeRules, TimersWaitOffSceneAndEndOnlyWithCleanup) {
    int runs = 0;
    Node* child = addTo(root);
    child->schedule("count", 1, [&](float) { ++runs; });
    tick();
    EXPECT_EQ(runs, 0);
    root->onEnter();
    tick();
    child->removeFromParent(false);
    tick();
    EXPECT_EQ(runs, 1);
    root->addChild(child);
    tick();
    child->removeFromParent();
    root->addChild(child);
    tick();
    EXPECT_EQ(runs, 2);
}

TEST_F(NodeRules, UpdatesAndActionsRestOffSceneMoveWithTheNodeAndEndWithCleanup) {
    struct Counting : Node {
        void update(float) override { ++updates; }
        int updates = 0;
    };
    auto* busy = make<Counting>();
    root->addChild(busy);
    const Node* idle = addTo(root);  // asks nothing of either, as most nodes
    busy->scheduleUpdate();
    busy->runAction(act::moveBy(10, {10, 0}));
    const auto state = [busy] { return std::pair(busy->updates, busy->getPositionX()); };

    root->onEnter();
    tick();
    EXPECT_EQ(state(), std::pair(1, 1.0f));
    root->onExit();
    tick();
    EXPECT_EQ(state(), std::pair(1, 1.0f)) << "off the scene";
    Scheduler other;
    // Only the update changes schedulers. The action still moves with the shared one, 1 point a
    // second, so both have to tick to reach (2, 2).
    busy->setScheduler(&other);
    root->onEnter();
    tick();
    other.tick(1);
    EXPECT_EQ(state(), std::pair(2, 2.0f)) << "the update went along, the action stayed";
    root->onExit();
    root->cleanup();
    root->onEnter();
    tick();
    other.tick(1);
    EXPECT_EQ(state(), std::pair(2, 2.0f)) << "cleaned up";
    EXPECT_EQ(idle->runningActionCount(), 0);
    EXPECT_FALSE(idle->isScheduled("any"));
    busy->setScheduler(nullptr);  // before `other` goes
}

TEST_F(NodeRules, ANodeThatRemovesItselfLivesUntilTheFrameEnds) {
    root->onEnter();
    const WeakRef<Node> child = addTo(root);
    // Takes away the pool's first hold, so the tree alone keeps the child. Otherwise it would
    // survive its removal whatever removeFromParent() does.
    pool.drain();
    child->scheduleOnce("leave", 0, [&](float) { child->removeFromParent(); });
    tick();
    EXPECT_NE(child.get(), nullptr);
    pool.drain();
    EXPECT_EQ(child.get(), nullptr);
}

TEST_F(NodeRules, ChildrenAddedWhileEnteringEnterOnce) {
    struct Counting : Node {
        void onEnter() override {
            // Only the outer node, whose parent is the root, adds a child; the inner one has a
            // grandparent and stops, or the adding would not end. The child is there before
            // Node::onEnter() runs, so adding and entering could each enter it.
            if (++entries == 1 && !getParent()->getParent()) addChild(make<Counting>());
            Node::onEnter();
        }
        int entries = 0;
    };
    auto* outer = make<Counting>();
    root->addChild(outer);
    root->onEnter();
    EXPECT_EQ(static_cast<Counting*>(outer->getChildren().at(0).get())->entries, 1);
}

}  // namespace
}  // namespace engine
