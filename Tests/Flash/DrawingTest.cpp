/*
 * Draws small documents and compares pixels, the bounds of the ink or the count of draw calls with
 * values worked out by hand. It covers colour transforms, blend modes, masks, batching, shapes and
 * text. Documents are built from byte records, opened on the stage and, in several tests, changed
 * between two pictures. The bitmap and the default box are white, so a pixel shows directly what
 * the colour transforms did.
 */
#include "Engine/Text/Typesetter.h"
#include "Tests/Flash/FlashTest.h"
#include "flash/Elements/BmpItem.h"
#include "flash/Elements/Shape.h"
#include "flash/TextItem.h"

namespace flash {
namespace {

using Drawing = FlashTest;

TEST_F(Drawing, NestedColourTransformsCompose) {
    // Channels are alpha, red, green, blue, each a percentage and an offset. Red is 100 inside,
    // then 60 % + 20 = 80. Green is 40 % of 255 = 102, then 60 % = 61. Blue is 300 inside, then
    // 300 - 200 = 100; cutting it to 255 between the two steps would give 55.
    const Instance inner{.name = "inner", .color = {{}, {0, 100}, {40, 0}, {0, 300}}};
    const Instance outer{.name = "outer", .colorMode = 3, .color = {{}, {60, 20}, {60, 0}, {100, -200}}};
    FlashItem* doc = open({atlasPicture(), clip(still({bitmap(0), box({100, 0, 100, 100})})),
                           clip(still({instance(1, inner)}))},
                          still({instance(2, outer)}));
    // At 50 lies the bitmap and at 150 the polygon, and both must come out alike.
    for (const float x : {50.0F, 150.0F})
        EXPECT_TRUE(looksLike(pixel(x, 50), {80, 61, 100})) << x;

    doc->setOpacity(128);
    // 128 of 255 is 50.2 %; what reads back is 50 % of 255, rounded down. The colours below are
    // those above times 127 / 255: 80 becomes 39.
    EXPECT_EQ(doc->getOpacity(), 127);
    for (const float x : {50.0F, 150.0F})
        EXPECT_TRUE(looksLike(pixel(x, 50), {39, 30, 49})) << x;
}

TEST_F(Drawing, WithoutAColourModeOnlyTheMultipliersReachABitmap) {
    open({atlasPicture(), clip(still({bitmap(0)}))},
         still({instance(1, {.color = {{}, {0, 100}, {40, 0}}})}));
    // The offset of 100 on red is dropped, which leaves 0 % of 255. Green is 40 % of 255 = 102.
    EXPECT_TRUE(looksLike(pixel(50, 50), {0, 102, 255}));
}

TEST_F(Drawing, BlendModes) {
    // The bitmap is a grey of 102 over (200, 100, 0). Mode 0 covers, mode 2 multiplies: 200 * 102
    // / 255 = 80. Mode 5 screens: 200 + 102 - 80 = 222.
    const std::pair<int, engine::Color> cases[] = {
        {0, {102, 102, 102}}, {2, {80, 40, 0}}, {5, {222, 162, 102}}};
    for (const auto& [mode, expected] : cases) {
        const Instance grey{.blendMode = mode, .colorMode = 1, .color = {{}, {40, 0}, {40, 0}, {40, 0}}};
        open({atlasPicture(), clip(still({bitmap(0)}))},
             still({box({0, 0, 100, 100}, solid({200, 100, 0, 255})), instance(1, grey)}));
        EXPECT_TRUE(looksLike(pixel(50, 50), expected)) << "mode " << mode;
    }
}

TEST_F(Drawing, NestedMasksIntersectAndFollowTheirKeyFrames) {
    const auto masked = [](const List& masks, const Bytes& content) {
        return timeline(2, {layer(masks, kMask), layer({key(0, 2, {content})}, kMasked)});
    };
    FlashItem* doc = open({clip(masked({key(0, 2, {box({100, 100, 200, 200})})}, box({0, 0, 600, 600})))},
                          masked({key(0, 1, {box({200, 0, 300, 250})}), key(1, 1, {box({0, 0, 150, 150})})},
                                 instance(0, {"s", {10, 10}})));
    // The inner mask, moved by 10, leaves 110 to 310 both ways. The outer one covers x 200 to 500
    // and y 0 to 250, so x 200 to 310 and y 110 to 250 remain.
    EXPECT_EQ(picture().inkBounds(), engine::Rect(200, 110, 110, 140));
    EXPECT_TRUE(doc->isTouch({250, 200}));
    // Inside the masked content but outside both masks: touches obey masks as drawing does.
    EXPECT_FALSE(doc->isTouch({105, 105}));
    doc->setFrame(1);
    doc->setPosition(20, 0);
    // The outer mask of frame 1 ends at 150, which leaves 110 to 150 both ways; the document then
    // shifts x by 20.
    EXPECT_EQ(picture().inkBounds(), engine::Rect(130, 110, 40, 40));
    EXPECT_TRUE(doc->isTouch({165, 120}));
}

TEST_F(Drawing, EachMaskLayerMasksTheLayersThatFollowIt) {
    const Bytes everything = layer({key(0, 1, {box({0, 0, 600, 600})})}, kMasked);
    open({}, timeline(1, {layer({key(0, 1, {box({0, 0, 50, 50})})}, kMask), everything,
                          layer({key(0, 1, {box({100, 100, 50, 50})})}, kMask), everything}));
    // The bounds span both masked squares, 0 to 50 and 100 to 150. Had a mask been ignored, the
    // ink would reach 600.
    EXPECT_EQ(picture().inkBounds(), engine::Rect(0, 0, 150, 150));
}

TEST_F(Drawing, AHundredDocumentsOfOneAtlasTakeOneDrawCall) {
    const Bytes file =
        document({atlasPicture(), clip(still({bitmap(0)}))},
                 still({instance(1), instance(1, {.colorMode = 1, .color = {{}, {50, 40}}})}), "atlas");
    FlashItem* doc = nullptr;
    for (int i = 0; i < 100; ++i)
        doc = show(load(file));
    // 200 bitmaps in all, half of them with a colour transform, which must not split the batch.
    EXPECT_EQ(draw(), 1);
    EXPECT_TRUE(doc->isbatch());
}

TEST_F(Drawing, BitmapsAreInsetByHalfATexel) {
    const Ref<engine::Texture> texture = engine::make<engine::Texture>(support::filledImage(256, 256, {}));
    const auto [left, top, right, bottom] = BmpItem(texture, {0, 0, 64, 32}).textureArea();
    // Half a texel of 256 is 1 / 512 of the texture, so times 512 the edges are 0 + 1, 64 * 2 - 1
    // = 127 and 32 * 2 - 1 = 63.
    EXPECT_THAT((std::array{left * 512, top * 512, right * 512, bottom * 512}), ElementsAre(1, 1, 127, 63));
}

TEST_F(Drawing, RectanglesGradientsAndStrokes) {
    const auto gradient = [](const List& colors) {
        return i8(2) + i8(static_cast<int>(colors.size())) + joined(colors) + f32(1, 0, 0, 1, 0, 0) +
               f32(0, 1);
    };
    const auto rectangle = [](float x, const Bytes& fill) {
        // The position is the centre: x 50 with a width of 100 covers 0 to 100.
        return i8(0) + f32(x, 50, 100, 100) + i8(0) + f32(0, 0, 0, 0) + fill;
    };
    const Bytes red = rgba({255, 0, 0, 255});
    const Bytes line = i8(0) + f32(0, 0, 0, 0) + i8(2) + i32(1) + i8(0) +
                       counted({i8(1) + f32(0, -200, 100, -200) + i32(6) + i8(1) + red});
    open({}, still({rectangle(50, solid({0, 255, 0, 255})), line,
                    rectangle(150, gradient({red, rgba({0, 0, 255, 255})}) + f32(1, 0)),
                    rectangle(250, gradient({red}) + f32(1, 0))}));
    const support::Picture drawn = picture();
    EXPECT_TRUE(looksLike(drawn.at(5, 95), {0, 255, 0}));
    // Sampled just inside either end of the gradient, where the colours are already slightly
    // mixed, hence the tolerance of 8.
    EXPECT_TRUE(looksLike(drawn.at(101, 50), {255, 0, 0}, 8));
    EXPECT_TRUE(looksLike(drawn.at(198, 50), {0, 0, 255}, 8));
    // A gradient with a single colour leaves its place black.
    EXPECT_TRUE(looksLike(drawn.at(250, 50), engine::kBlack));
    // The line is written at y -200 and so lies at 200. The sample is one unit above it, where a
    // stroke needs some width to reach.
    EXPECT_TRUE(looksLike(drawn.at(50, 201), {255, 0, 0}));
}

TEST_F(Drawing, ChangingAShapeLeavesItsCopiesAlone) {
    Shape* shape = nodesOf<Shape>(*open({}, still({box({0, 0, 10, 10}, solid({200, 200, 200, 51}))}))).at(0);
    // Copied before the changes, so the copy must still cover x 0 to 10 while the mirrored shape
    // covers -10 to 0.
    const Shape copy(*shape);
    shape->mirroX();
    shape->initCC({.red = {50, 10}});
    EXPECT_TRUE(shape->isTouch({-5, 5}) && copy.isTouch({5, 5}) && !copy.isTouch({15, 5}));
    // 50 % of 200 plus 10, without the alpha. After the reset the colour is multiplied by it
    // again: 200 * 51 / 255 = 40.
    EXPECT_EQ(shape->getColorArray().at(0).r, 110);
    shape->resetColor();
    EXPECT_EQ(shape->getColorArray().at(0).r, 40);
}

TEST_F(Drawing, TextFieldsDrawInTheirBoxWithEitherKindOfFont) {
    writePicture("gui/fonts/digits.png", 32, 32);
    package.write("gui/fonts/digits.fnt",
                  "common lineHeight=32\npage id=0 file=\"digits.png\"\n"
                  "char id=49 x=0 y=0 width=20 height=32 xoffset=0 yoffset=0 xadvance=20\n");
    FlashItem* doc = open({clip(still({textField("word", {300, 300}),
                                       textField("number", {100, 100}, "11", 2, "digits.fnt")}))},
                          still({instance(0, {.colorMode = 2, .color = {{}, {0, 0}, {0, 128}}})}));
    // Hidden so that the bounds are those of the digits alone.
    doc->findTextItem("word")->setShow(false);
    // Two glyphs 20 wide and 32 high. The box is centred on (100, 100) and thus starts at x 50;
    // the line is centred in its height, 100 - 16 = 84.
    EXPECT_EQ(picture().inkBounds(), engine::Rect(50, 84, 40, 32));
    EXPECT_TRUE(looksLike(pixel(60, 100), {0, 128, 255}));

    doc->findTextItem("word")->setShow(true);
    doc->findTextItem("number")->setString("");
    const engine::Rect ink = picture().inkBounds();
    EXPECT_GT(ink.size.width, 10);
    // Equal to its own intersection with the box, so no ink lies outside; the width check before
    // rules out an empty picture.
    EXPECT_EQ(ink.intersection({250, 275, 100, 50}), ink);
}

TEST_F(Drawing, AFieldWhoseTextRunsOnBelowItsBoxGetsATallerBox) {
    // The boxes are 100 x 50. At 32 points a line is 40 high, and two lines shrink no further than 70 %.
    // The instance is a copy of the library's symbol, so its fields are copies too.
    FlashItem* doc =
        open({clip(still({textField("fits", {0, 0}, "Hi"), textField("tall", {0, 200}, "a\rb")}))},
             still({instance(0, {"s"})}));
    const auto boxOf = [doc](const std::string& field) {
        return doc->findSymbol("s")->findTextItem(field)->getLabel()->getContentSize();
    };
    EXPECT_EQ(boxOf("fits"), (engine::Size{100, 50}));
    EXPECT_EQ(boxOf("tall").width, 100);
    // Two lines at full size need 80, and at the 70 % limit still 56, more than the 50 of the box,
    // so the height grows while the width stays.
    EXPECT_FLOAT_EQ(boxOf("tall").height, 2 * 32 * 0.7F * engine::typesetter::kLineSpacing);
}

}  // namespace
}  // namespace flash
