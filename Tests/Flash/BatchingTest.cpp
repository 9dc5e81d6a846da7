/*
 * Checks which node draws a bitmap when batching documents and symbols are nested, and that the
 * picture is right whoever does. The nested document has two candidates, itself and "outer", with
 * the bitmap two levels below in "inner". Tests change the tree or a transform, then compare the
 * batch node or the bounds of what is drawn.
 */
#include "Tests/Flash/FlashTest.h"
#include "flash/Elements/BmpItem.h"
#include "flash/Elements/Shape.h"

namespace flash {
namespace {

using engine::Rect;

struct Batching : FlashTest {
    /// A batching document that holds the batching symbol "outer", which holds "inner", which is a bitmap.
    FlashItem* openNested() {
        return show(load(document(
            {atlasPicture(), clip(still({bitmap(0)})), clip(still({instance(1, {"inner"})}), 2, "atlas")},
            still({instance(2, {"outer"})}), "atlas")));
    }
};

TEST_F(Batching, ABitmapJoinsTheOutermostBatchUntilThatHandsItDown) {
    FlashItem* doc = openNested();
    SymbolItem* outer = doc->findSymbol("outer");
    const BmpItem* square = nodesOf<BmpItem>(*doc).at(0);
    EXPECT_EQ(square->getBatchNode(), doc);
    EXPECT_FALSE(outer->isbatch());

    // A shape is not in the atlas, so the document stops batching and "outer" takes the bitmap
    // over.
    doc->addChild(Shape::createRectShape({200, 0, 100, 100}, {0, 255, 0, 255}));
    EXPECT_EQ(doc->getBatchTextureName(), "null");
    EXPECT_EQ(square->getBatchNode(), outer);
    outer->setPosition(0, 50);
    // The square now covers y 50 to 150 and the shape x 200 to 300, y 0 to 100; together they span
    // 300 x 150.
    EXPECT_EQ(picture().inkBounds(), Rect(0, 0, 300, 150));

    doc->findSymbol("inner")->removeFromParent();
    EXPECT_FALSE(outer->isbatch());
}

TEST_F(Batching, ABatchedBitmapFollowsEveryChangeAboveIt) {
    FlashItem* doc = openNested();
    SymbolItem* outer = doc->findSymbol("outer");
    SymbolItem* inner = doc->findSymbol("inner");
    BmpItem* square = nodesOf<BmpItem>(*doc).at(0);
    // The changes add up. Turning "inner" by 90 degrees swings the square below its origin, to y
    // 100 to 200. Moving the square up by 10 then moves it right, doubled by the scale of "outer":
    // 200 + 2 * 10 = 220.
    const std::pair<std::function<void()>, Rect> changes[] = {
        {[] {}, {0, 0, 100, 100}},
        {[&] { outer->setPosition(200, 200); }, {200, 200, 100, 100}},
        {[&] { outer->setScaleX(2); }, {200, 200, 200, 100}},
        {[&] { inner->setRotation(90); }, {200, 100, 200, 100}},
        {[&] { square->setPosition(0, 10); }, {220, 100, 200, 100}},
        {[&] { doc->setPosition(0, 5); }, {220, 105, 200, 100}},
    };
    for (const auto& [change, ink] : changes) {
        change();
        EXPECT_EQ(picture().inkBounds(), ink);
    }

    outer->setShow(false);
    draw();
    // Hidden bitmaps stay in the batch with their corners collapsed into one point. The corners
    // are brought up to date by drawing, hence the draw before.
    EXPECT_THAT(square->getBatchCorners(), testing::Each(Point()));
    outer->setShow(true);
    EXPECT_EQ(picture().inkBounds(), Rect(220, 105, 200, 100));
}

TEST_F(Batching, WhatIsNotInTheAtlasKeepsItsPlaceAmongTheBitmaps) {
    FlashItem* doc = show(load(document(
        {atlasPicture(), clip(still({bitmap(0)})),
         clip(still({box({0, 0, 100, 100}, solid({255, 0, 0, 255}))}))},
        still({instance(1), instance(2, {.at = {50, 0}}), instance(1, {.at = {100, 0}})}), "atlas")));
    EXPECT_TRUE(doc->isbatch());
    // The red box covers x 50 to 150: it hides the first bitmap at 75 and is hidden by the second
    // at 125.
    EXPECT_TRUE(looksLike(pixel(75, 50), {255, 0, 0}));
    EXPECT_TRUE(looksLike(pixel(125, 50), engine::kWhite));
}

}  // namespace
}  // namespace flash
