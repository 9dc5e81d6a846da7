/*
 * Checks the helpers that place things: movers, zooming about a point, changes of parent, and
 * geometry in whole units. The tests share no state beyond the LibraryTest fixture. The movers are
 * driven by pathOf(), which collects one position per second until the mover ends.
 */
#include "Engine/Files/Settings.h"
#include "Engine/Scene/Layer.h"
#include "Tests/Support/TemporaryFolder.h"
#include "Tests/ZQLib/LibraryTest.h"
#include "ZQLib/CommonFunc.h"
#include "ZQLib/Motion/ZQMove.h"
#include "ZQLib/Motion/ZQZoomNode.h"
#include "ZQLib/OtherUtil/GeometryUtil.h"

namespace zqLib {
namespace {

using engine::Node;
using engine::Point;
using Placement = LibraryTest;
using Points = std::vector<Point>;

Points pathOf(ZQMoveIF& mover) {
    Points points;
    // The cap of 20 points lets a mover that never ends fail the comparison instead of hanging the
    // test.
    while (!mover.bEnd() && points.size() < 20)
        points.push_back(mover.calTargetPos(1));
    return points;
}

TEST_F(Placement, MoversTakeWholeStepsAndStopOnTheTarget) {
    ZQMoveEaseIn eased;
    eased.setMoveBy({0, 1}, {10, -2.5F}, 0.1F);
    // Each step is half the distance left, cut to a whole number but at least 1, and stops at the
    // target: x has 10 to go and moves 5, 2, 1, 1, 1.
    EXPECT_EQ(pathOf(eased), (Points{{5, 0}, {7, -1}, {8, -1.5F}, {9, -1.5F}, {10, -1.5F}}));

    ZQNormalMove even;
    even.setMoveTo({1, 0}, {10, -4}, 2.5F);
    // The speed is 3.6 and -1.6 a second. After one second the exact place is (4.6, -1.6), which
    // is cut toward zero.
    EXPECT_EQ(pathOf(even), (Points{{4, -1}, {8, -3}, {10, -4}}));
    even.setMoveBy({}, {3, 3}, 0);
    even.setTranslation({1, 0});
    EXPECT_EQ(pathOf(even), (Points{{4, 3}}));
}

TEST_F(Placement, ZoomingKeepsTheCentreInPlaceHoweverOften) {
    for (Node* node : std::initializer_list<Node*>{NEW<Node>(), NEW<engine::Layer>()}) {
        node->setPosition(10, 20);
        node->setScale(2);
        const Point centre(30, 40);
        const Point place = node->toWorld(centre);

        ZQZoomNode zoom;
        zoom.init(node, centre);
        // Factors apply to the scale found by init(), not to the current one, so the second 2.0
        // changes nothing.
        for (const float factor : {1.0F, 2.0F, 2.0F, 0.5F}) {
            zoom.zoomByScale(factor);
            EXPECT_EQ(node->getScale(), 2 * factor);
            EXPECT_EQ(node->toWorld(centre), place);
        }
        zoom.reset();
        EXPECT_EQ(node->getPosition(), Point(10, 20));
    }
}

TEST_F(Placement, NodesMoveBetweenParentsWithTheirTimers) {
    Node* from = NEW<Node>();
    Node* to = NEW<Node>();
    to->setPosition(100, 0);
    to->setScale(2);
    to->addChild(NEW<Node>(), -4);
    Node* node = NEW<Node>();
    node->schedule("timer", 1, [](float) {});

    CommonFunc::safeAddChild(from, node, 3);
    CommonFunc::safeAddChild(from, node, 9);
    EXPECT_EQ(node->getZOrder(), 9);

    CommonFunc::addToParentTop(node, to);
    EXPECT_TRUE(from->getChildren().empty());
    EXPECT_TRUE(node->isScheduled("timer"));
    // The only other child has order -4, yet the new top is 1 and not -3.
    EXPECT_EQ(node->getZOrder(), 1);
    EXPECT_EQ(CommonFunc::getWorldPosition(node), Point(320, 480));

    CommonFunc::setWorldPosition(node, {120, 20});
    // The parent stands at (100, 0) with scale 2, so x is (120 - 100) / 2 = 10.
    EXPECT_EQ(node->getPosition(), Point(10, 10));
    node->setContentSize({10, 5});
    zoomNodeToSpecifyContentSize(20, 100, node);
    // A width of 10, doubled by the zoom and again by the parent, covers x from 120 to 160.
    EXPECT_TRUE(bTouchInNode(node, {159, 39}));
    EXPECT_FALSE(bTouchInNode(node, {161, 39}));
}

TEST_F(Placement, CurvesTilesAndStoredRectanglesAreInWholeUnits) {
    EXPECT_EQ(getPointByBezier({0, 0}, {5, 9}, {10, 0}, 2, 1), Point(5, 4));
    EXPECT_EQ(getPointByBezier({0, 0}, {5, 9}, {10, 0}, 7, 7), Point(10, 0));
    EXPECT_EQ(get45TilePoByPoint(10, 10, 20, 10), Point(-1, 1));

    const support::TemporaryWritableDirectory folder;
    engine::Settings settings;
    save_Rect(settings, {1.9F, -2.9F, 3, 4}, "box");
    EXPECT_EQ(load_Rect(settings, "box"), engine::Rect(1, -2, 3, 4));
}

}  // namespace
}  // namespace zqLib
