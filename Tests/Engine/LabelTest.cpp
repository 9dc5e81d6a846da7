/*
 * Tests text labels by the ink they leave in the picture and by the textures they hold. The
 * fixture shows one label at a time with its corner at a fixed place, so the expected bounds can
 * be worked out by hand. The painting tests compare texture ids, pointers and widths between
 * frames, which tells a texture that was kept from one painted anew.
 */
#include "Engine/Text/Label.h"

#include "Engine/Render/TextureCache.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Text/BitmapLabel.h"
#include "Tests/Support/EngineTest.h"

namespace engine {
namespace {

using support::looksLike;

class Labels : public support::EngineTest {
protected:
    /// The ink of a label that is shown alone, with its lower left corner at (100, 100).
    Rect inkOf(Node* label) {
        scene()->removeAllChildren();
        show(label)->setAnchorPoint({});
        label->setPosition(100, 100);
        return picture().inkBounds();
    }
    Rect inkOf(const std::string& text) { return inkOf(Label::create(text, "Arial", 80)); }
};

TEST_F(Labels, ThaiMarksStackAboveAndBelowTheirConsonant) {
    // Y grows upwards, so a mark above raises maxY and one below lowers minY. The other checks on
    // the tone hold the consonant still: marks neither push it down nor take width of their own.
    const Rect bare = inkOf("ท"), vowel = inkOf("ที"), tone = inkOf("ที่"), below = inkOf("ทุ");
    EXPECT_GT(vowel.maxY(), bare.maxY() + 8);
    EXPECT_GT(tone.maxY(), vowel.maxY() + 8);
    EXPECT_LT(below.minY(), bare.minY() - 8);
    EXPECT_NEAR(tone.minY(), bare.minY(), 1);
    EXPECT_NEAR(tone.maxX(), bare.maxX(), 4);
    // Boxes for missing glyphs would be equally wide.
    EXPECT_GT(inkOf("ณ").size.width, 2 * inkOf("เ").size.width);
}

TEST_F(Labels, TextHangsFromTheTopOfItsBoxInItsColour) {
    // The box spans 100 to 400 across and 100 to 300 up, so its middle is at 250 and its top at
    // 300. The foot of the letter is expected one font size, 80, below that top.
    Label* label = Label::create("l", "Marker Felt", 80, {300, 200}, TextAlignment::Center);
    label->setColor({200, 100, 0});
    label->setOpacity(128);
    const Rect ink = inkOf(label);
    EXPECT_EQ(label->getContentSize(), Size(300, 200));
    EXPECT_NEAR(ink.center().x, 250, 2);
    EXPECT_NEAR(ink.minY(), 300 - 80, 2);
    EXPECT_TRUE(looksLike(picture().at(ink.center()), {100, 50, 0}));

    label->setString("");
    EXPECT_EQ(picture().inkBounds().size, Size());
}

TEST_F(Labels, ArePaintedAnewOnlyForAnotherTextOrARestingScale) {
    Label* label = show(Label::create("Lap 1", "Arial", 40));
    // Painting happens in a draw, so a frame is drawn before the id is read. An equal id means
    // that the texture was kept.
    const auto textureId = [&] {
        draw();
        return label->getTexture()->objectId();
    };
    const auto first = textureId();
    const int width = label->getTexture()->width();
    label->setString("Lap 1");
    label->setColor({1, 2, 3});
    for (const float scale : {1.2f, 1.5f, 2.0f}) {
        label->setScale(scale);
        EXPECT_EQ(textureId(), first);
    }
    for (int frame = 0; frame < 10; ++frame)
        draw();
    EXPECT_NEAR(label->getTexture()->width(), 2 * width, 8);

    // Half the frame size undoes the scale of 2, so the text needs its first width again. One draw
    // is enough here, without a row of still frames.
    Director::shared().setFrameSize({320, 480});
    const auto small = textureId();
    EXPECT_NEAR(label->getTexture()->width(), width, 2);
    label->setString("Lap 2");
    EXPECT_NE(textureId(), small);
}

TEST_F(Labels, PaintedAheadTheyAreDrawnAsTheyWouldHaveBeenAndOnlyWhatWouldShowIsPainted) {
    // Built off the scene, inside a part that doubles them, as a screen made ahead holds its texts.
    const auto build = [](const char* text) {
        const Ref<Node> part = make<Node>();
        part->setScale(2);
        part->setPosition(100, 100);
        part->addChild(Label::create(text, "Arial", 30));
        return part;
    };
    const auto labelOf = [](const Ref<Node>& part) {
        return static_cast<Label*>(part->getChildren()[0].get());
    };
    const Ref<Node> fresh = build("Sprinkle"), ahead = build("Sprinkle"), hidden = build("Meadows");
    hidden->setVisible(false);
    Label::paintAllAhead(*ahead);
    Label::paintAllAhead(*hidden);
    ASSERT_TRUE(labelOf(ahead)->getTexture());
    EXPECT_FALSE(labelOf(hidden)->getTexture());
    const Texture* painted = labelOf(ahead)->getTexture();
    // The part is not on the scene, so this frame sends the texture only because it was painted
    // ahead.
    draw();
    EXPECT_TRUE(painted->isOnTheCard()) << "the frames before it is shown send it";

    show(fresh.get());
    const support::Picture drawnFresh = picture();
    scene()->removeAllChildren();
    show(ahead.get());
    const support::Picture drawnAhead = picture();
    EXPECT_EQ(labelOf(ahead)->getTexture(), painted) << "not painted again";
    EXPECT_EQ(drawnAhead.inkBounds(), drawnFresh.inkBounds());
    EXPECT_EQ(labelOf(ahead)->getTexture()->width(), labelOf(fresh)->getTexture()->width());

    // Shown at another size than it was painted for, it is painted for the size it is shown at.
    const Ref<Node> moved = build("Meadows");
    moved->setScale(1);
    Label::paintAllAhead(*moved);
    const int paintedWidth = labelOf(moved)->getTexture()->width();
    scene()->removeAllChildren();
    show(make<Node>())->addChild(moved.get());
    moved->getParent()->setScale(2);
    draw();
    EXPECT_NEAR(labelOf(moved)->getTexture()->width(), 2 * paintedWidth, 8);
}

TEST_F(Labels, BitmapGlyphsFollowTheirFontFile) {
    TextureCache::shared().add("fonts/tiny page.png", support::filledImage(32, 32, {}));
    writable().write("fonts/tiny.fnt",
                     "common lineHeight=20 base=16\r\npage id=0 file=\"tiny page.png\"\r\n"
                     "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5\r\n"
                     "char id=3585 x=2 y=2 width=8 height=10 xoffset=1 yoffset=4 xadvance=12\r\n"
                     "kerning first=3585 second=3585 amount=-2");
    // The question mark has no glyph, takes no room and lets the kerning join its neighbours. The
    // second glyph starts at 12 - 2 + 1 = 11, so the ink runs from 1 to 19. Its foot is 20 - 4 -
    // 10 = 6 above the bottom, and the width is 12 - 2 + 12 = 22.
    BitmapLabel* label = BitmapLabel::create("ก?ก", "fonts/tiny.fnt", 30);
    EXPECT_EQ(inkOf(label), Rect(101, 106, 18, 10));
    EXPECT_EQ(label->getContentSize(), Size(22, 20));
    // Two glyphs and a space take 12 + 5 + 12 = 29 of the 30 allowed; a third would need 46 and
    // wraps. With the line break that makes three lines of 20.
    label->setString("ก ก ก\nก");
    EXPECT_EQ(label->getContentSize(), Size(29, 60));

    expectError("no bitmap font");
    EXPECT_EQ(BitmapLabel::create("0", writable().write("broken.fnt", "char id=48")), nullptr);
}

}  // namespace
}  // namespace engine
