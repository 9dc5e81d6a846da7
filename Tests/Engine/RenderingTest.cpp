/*
 * Renders small scenes and compares the pixels read back, or the number of draw calls, with values
 * worked out by hand. The fixture's helpers build textures, layers, sprites and clips; a test
 * hands them to show(), then calls draw() for the call count or picture() and pixel() for the
 * colours. Painter lets a test talk to the renderer directly or record when a node is drawn. Scene
 * coordinates run upwards from the lower left, while image rows run from the top. A node stays
 * shown after a check, so later checks in a test build on what earlier ones left.
 */
#include <array>
#include <map>
#include <string>
#include <utility>

#include "Engine/App/Director.h"
#include "Engine/Nodes/ClippingNode.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/DrawNode.h"
#include "Engine/Nodes/FrameAnimation.h"
#include "Engine/Nodes/NineSliceSprite.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Nodes/SpriteBatch.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/ShaderProgram.h"
#include "Engine/Render/TextureCache.h"
#include "Tests/Support/EngineTest.h"

using namespace engine;
using support::filledImage;
using support::looksLike;

namespace {

constexpr Color kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255};

/// Draws whatever a test tells it to.
class Painter : public Node {
public:
    explicit Painter(std::function<void(Renderer&)> paint) : paint_(std::move(paint)) {}
    void draw(Renderer& renderer) override { paint_(renderer); }

private:
    std::function<void(Renderer&)> paint_;
};

class Rendering : public support::EngineTest {
protected:
    /// 2 x 2 texels: red and green above blue and white.
    static Texture* quarters() {
        auto* texture =
            make<Texture>(Image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}});
        // Without smoothing the enlarged texels keep hard edges, which the exact colour
        // comparisons rely on.
        texture->setSmooth(false);
        return texture;
    }

    // The area's origin is the lower left corner of the layer, whereas a sprite is placed by its
    // centre.
    static ColorLayer* box(const Rect& area, ColorAlpha color = {}) {
        auto* layer = make<ColorLayer>(color, area.size);
        layer->setPosition(area.origin);
        return layer;
    }

    static Sprite* sprite(Texture* texture, Point place, float scale = 1) {
        Sprite* result = Sprite::create(texture);
        result->setPosition(place);
        result->setScale(scale);
        return result;
    }

    // Stencil and content both lie in the clip's own coordinates, so moving the clip moves the two
    // together.
    static ClippingNode* clipped(Node* stencil, Node* content, bool inverted = false) {
        auto* clip = make<ClippingNode>(stencil);
        clip->setInverted(inverted);
        clip->addChild(content);
        return clip;
    }

    static ColorLayer* everywhere(ColorAlpha color = {}) { return make<ColorLayer>(color); }
};

TEST_F(Rendering, SpritesAreUprightTurnClockwiseAndFlip) {
    // A quarter turn clockwise brings the lower left texel, blue, to the upper left and the red
    // one to the upper right.
    const struct {
        float rotation;
        bool flipX, flipY;
        Color upperLeft, upperRight;
    } cases[] = {{0, false, false, kRed, kGreen},
                 {90, false, false, kBlue, kRed},
                 {0, true, false, kGreen, kRed},
                 {0, false, true, kBlue, kWhite}};
    Sprite* shown = show(sprite(quarters(), {100, 200}, 20));
    for (const auto& row : cases) {
        shown->setRotation(row.rotation);
        shown->setFlippedX(row.flipX);
        shown->setFlippedY(row.flipY);
        const auto frame = picture();
        EXPECT_EQ(frame.at(90, 210), row.upperLeft);
        EXPECT_EQ(frame.at(110, 210), row.upperRight);
        // Two texels at scale 20 make 40 units a side, centred on (100, 200), so every case must
        // fill 80 to 120 by 180 to 220.
        EXPECT_EQ(frame.inkBounds(), Rect(80, 180, 40, 40));
    }
}

TEST_F(Rendering, TransformsComposeThroughParents) {
    auto* parent = show(make<Node>());
    parent->setPosition(300, 400);
    parent->setRotation(90);
    parent->setScale(2);
    // Scaled by 2 the box spans x 20 to 80 and y 0 to 10. Turned clockwise, its x runs downwards
    // and its y to the right, which gives 300 to 310 across and 320 to 380 upwards.
    parent->addChild(box({10, 0, 30, 5}));
    EXPECT_EQ(picture().inkBounds(), Rect(300, 320, 10, 60));
}

TEST_F(Rendering, ChildrenAreDrawnByZOrderAroundTheirParentAndHiddenOnesWithAllBelowThemAreSkipped) {
    std::string order;
    const auto marker = [&order](char name) {
        return make<Painter>([&order, name](Renderer&) { order += name; });
    };
    Node* parent = show(marker('P'));
    std::map<char, Node*> children;
    const std::pair<char, int> placed[] = {{'a', 2}, {'b', -1}, {'c', 0}, {'d', -3}, {'e', 0}, {'h', 1}};
    for (const auto& [name, zOrder] : placed) {
        children[name] = marker(name);
        parent->addChild(children[name], zOrder);
    }
    // The hidden node has a child of its own, to show that the whole branch is left out and not
    // just its top.
    children['h']->addChild(marker('x'));
    children['h']->setVisible(false);
    const auto drawn = [&] {
        order.clear();
        draw();
        return order;
    };
    // Negative orders come before the parent, the others after it; 'c' and 'e' share order 0 and
    // keep the order in which they were added.
    EXPECT_EQ(drawn(), "dbPcea");

    children['c']->setZOrder(-2);
    children['h']->setVisible(true);
    EXPECT_EQ(drawn(), "dcbPehxa");
    // A second frame without changes must give the same order, so sorting may not disturb what is
    // already sorted.
    EXPECT_EQ(drawn(), "dcbPehxa");
}

TEST_F(Rendering, BlendFunctionsWorkOnPremultipliedColour) {
    // The sprite's premultiplied colour is (128, 0, 0) at alpha 128, which lets about half of the
    // background through. Normal red is 128 + 100 * 0.498 = 178, while Multiply gives 128 * 100 /
    // 255 + 50 = 100.
    const struct {
        BlendFunc blend;
        Color result;
    } cases[] = {{kBlendNormal, {178, 50, 100}},
                 {kBlendAdd, {228, 100, 200}},
                 {kBlendMultiply, {100, 50, 100}},
                 {kBlendScreen, {178, 100, 200}}};
    show(everywhere({100, 100, 200}));
    Sprite* halfRed = show(sprite(make<Texture>(filledImage(8, 8, {255, 0, 0, 128})), {50, 50}));
    for (const auto& [blend, result] : cases) {
        halfRed->setBlendFunc(blend);
        EXPECT_TRUE(looksLike(pixel(50, 50), result));
    }

    // Opacity and tint multiply into the texel: alpha falls to about 0.25 and red to 128 * 0.5 *
    // 0.5 = 32. Over the background that makes red 32 + 75 = 107, with green and blue at three
    // quarters of 100 and 200.
    halfRed->setBlendFunc(kBlendNormal);
    halfRed->setOpacity(128);
    halfRed->setColor({128, 255, 255});
    EXPECT_TRUE(looksLike(pixel(50, 50), {107, 75, 150}));
}

TEST_F(Rendering, ConsecutiveQuadsWithEqualStateShareADrawCall) {
    Texture* first = quarters();
    Texture* second = quarters();
    // Position and opacity differ from sprite to sprite, yet neither may end the shared call.
    for (int i = 0; i < 20; ++i)
        show(sprite(first, {10.f * i + 5, 10}))->setOpacity(100 + i);
    EXPECT_EQ(draw(), 1);

    // One sprite lies off the screen and the next is fully transparent. If either reached the
    // renderer, its other texture would split the run of the first one.
    show(sprite(second, {-50, 10}));
    show(sprite(second, {50, 10}))->setOpacity(0);
    show(sprite(first, {50, 10}));
    EXPECT_EQ(draw(), 1) << "what cannot be seen does not split the call";

    // The change of texture starts a second call, and the change of blend function on that same
    // texture a third.
    show(sprite(second, {50, 10}));
    show(sprite(second, {50, 10}))->setBlendFunc(kBlendAdd);
    EXPECT_EQ(draw(), 3);
}

TEST_F(Rendering, ABatchLongerThanTheIndexRangeIsDrawnWhole) {
    auto* batch = show(make<SpriteBatch>(quarters()));
    // With the one added below there are 17001 quads, or 68004 corners, more than a 16-bit index
    // can tell apart, so the batch has to go out in two calls.
    batch->atlas().assign(17000, Quad::of({0, 0, 1, 1}, {}));
    // Only this last quad reaches (100, 100), so the ink bounds show whether the tail of the batch
    // was drawn.
    batch->atlas().push_back(Quad::of({98, 98, 2, 2}, {}));
    EXPECT_EQ(draw(), 2);
    EXPECT_EQ(picture().inkBounds(), Rect(0, 0, 100, 100));
}

TEST_F(Rendering, ColorTransformsShareADrawCallWithPlainQuads) {
    // The references are copied into the painter's callback, which keeps the texture and the
    // shader alive for as long as the node is.
    const Ref<Texture> texture = make<Texture>(filledImage(4, 4, {200, 200, 200, 128}));
    const Ref<ShaderProgram> tint = ShaderProgram::createColorTransform("u_times", "u_plus");
    show(make<Painter>([=](Renderer& renderer) {
        tint->setUniform("u_times", {0.5f, 1, 1, 1});
        tint->setUniform("u_plus", {0, 0.2f, -0.4f, 0});
        renderer.drawQuad(Quad::of({0, 0, 10, 10}, {}), {}, {texture, {}, tint});
        renderer.drawQuad(Quad::of({10, 0, 10, 10}, {}), {}, {texture});
        // The quads drawn before this must keep the values set when they were drawn, even though
        // they share a call with this one. The offsets in u_plus stay in force.
        tint->setUniform("u_times", {0, 0, 0, 1});
        renderer.drawQuad(Quad::of({20, 0, 10, 10}, {}), {}, {texture, {}, tint});
    }));
    EXPECT_EQ(draw(), 1);
    const auto frame = picture();
    // The transform works on the colour before alpha is multiplied in: 200 * 0.5 = 100, 200 + 51 =
    // 251 and 200 - 102 = 98, then halved by the alpha.
    EXPECT_TRUE(looksLike(frame.at(5, 5), {50, 126, 49}));
    EXPECT_TRUE(looksLike(frame.at(15, 5), {100, 100, 100}));
    // Blue would be -102 here and is held at 0; green is the offset alone, 51 halved.
    EXPECT_TRUE(looksLike(frame.at(25, 5), {0, 26, 0}));
}

TEST_F(Rendering, ScissorRectanglesNestAndFollowTheViewport) {
    Director::shared().setFrameSize({600, 480});
    show(make<Painter>([](Renderer& renderer) {
        // The quads are far larger than the scissors, so the scissors alone decide the shape of
        // what is drawn.
        const Rect all(-500, -500, 2000, 2000);
        renderer.pushScissor({100, 100, 200, 200});
        renderer.drawQuad(Quad::of(all, {1, 0, 0, 1}), {});
        renderer.pushScissor({200, 200, 400, 400});
        renderer.drawQuad(Quad::of(all, {0, 1, 0, 1}), {});
        // This rectangle does not meet the two around it, so the white quad must leave no trace.
        renderer.pushScissor({0, 0, 50, 50});
        renderer.drawQuad(Quad::of(all, {}), {});
        for (int i = 0; i < 3; ++i)
            renderer.popScissor();
    }));
    const auto frame = picture();
    EXPECT_EQ(frame.inkBounds(), Rect(100, 100, 200, 200));
    // The second scissor meets the first from x = 200 on; the two samples lie just either side of
    // that edge.
    EXPECT_EQ(frame.at(198, 250), kRed);
    EXPECT_EQ(frame.at(202, 250), kGreen);
}

TEST_F(Rendering, NestedClipsShowOnlyWhereAllStencilsAgree) {
    // Seen from the outer clip the stencils overlap from 50 to 100 both ways, which its position
    // moves to (250, 350).
    ClippingNode* inner = clipped(box({50, 50, 100, 100}), everywhere());
    show(clipped(box({0, 0, 100, 100}), inner))->setPosition(200, 300);
    EXPECT_EQ(picture().inkBounds(), Rect(250, 350, 50, 50));

    // Inverting cuts the overlap out of the outer square. The bounds remain those of the full
    // square, so a pixel inside the hole has to be checked as well.
    inner->setInverted(true);
    const auto frame = picture();
    EXPECT_EQ(frame.inkBounds(), Rect(200, 300, 100, 100));
    EXPECT_EQ(frame.at(275, 375), kBlack);

    // A hidden stencil covers nothing: the inverted clip then shows its whole content, and the
    // plain one shows none.
    inner->getStencil()->setVisible(false);
    EXPECT_EQ(pixel(275, 375), kWhite);
    inner->setInverted(false);
    EXPECT_EQ(picture().inkBounds(), Rect());
}

TEST_F(Rendering, AClipLeavesNothingBehindForTheNext) {
    show(clipped(box({0, 0, 50, 50}), everywhere({255, 0, 0})));
    // The stencil is fully transparent but still lets the content through, since no alpha
    // threshold is set and its shape alone counts.
    show(clipped(box({100, 0, 50, 50}, {0, 0, 0, 0}), everywhere({0, 255, 0})));
    // Drawn after both clips and outside their stencils, this box would be missing if clipping
    // stayed switched on.
    show(box({200, 0, 50, 50}, {0, 0, 255}));
    const auto frame = picture();
    EXPECT_EQ(frame.at(25, 25), kRed);
    EXPECT_EQ(frame.at(75, 25), kBlack);
    EXPECT_EQ(frame.at(125, 25), kGreen);
    EXPECT_EQ(frame.at(225, 25), kBlue);
}

TEST_F(Rendering, AnAlphaThresholdCutsAlongThePicture) {
    auto* mask = make<Texture>(Image{2, 1, {5, 5, 5, 5, 40, 40, 40, 40}});
    mask->setSmooth(false);
    ClippingNode* clip = show(clipped(sprite(mask, {100, 100}, 20), everywhere()));
    EXPECT_EQ(picture().inkBounds(), Rect(80, 90, 40, 20));
    // 0.06 of 255 is about 15, between the alphas 5 and 40 of the two texels, so only the right
    // half still lets the content through.
    clip->setAlphaThreshold(0.06f);
    EXPECT_EQ(picture().inkBounds(), Rect(100, 90, 20, 20));
}

TEST_F(Rendering, ClipsBeyondTheStencilBitsDrawUnclipped) {
    // Eight more clips are wrapped around this one, making nine levels. The innermost finds no bit
    // left, so its 10 x 10 stencil is ignored and the narrowest of the others, 20 x 30, sets the
    // bounds.
    Node* nest = clipped(box({0, 0, 10, 10}), everywhere());
    for (int depth = 0; depth < 8; ++depth)
        nest = clipped(box({0, 0, 20.f + depth, 30}), nest);
    show(nest);
    // With picture() below, two frames are drawn, yet the message may appear only once.
    draw();
    EXPECT_EQ(picture().inkBounds(), Rect(0, 0, 20, 30));
    EXPECT_EQ(timesLogged("No stencil bit"), 1);
}

TEST_F(Rendering, GradientsRunAlongTheirDirection) {
    // Only the direction of the vector counts: at length 0.1 the gradient still runs over the full
    // height, and the x of a sample makes no difference.
    show(make<GradientLayer>(ColorAlpha{255, 0, 0}, ColorAlpha{0, 0, 255}, Point(0, 0.1f)));
    const auto frame = picture();
    EXPECT_TRUE(looksLike(frame.at(600, 0), kRed));
    EXPECT_TRUE(looksLike(frame.at(10, 480), {127, 0, 127}));
    EXPECT_TRUE(looksLike(frame.at(10, 959), kBlue));
}

TEST_F(Rendering, DrawNodesFillPolygonsAndLines) {
    auto* node = show(make<DrawNode>());
    // Red is held to 1 before alpha is applied, giving 128; 2 * 0.5 would give full red. The
    // slanted edge runs along x + y = 100, between the two samples.
    node->addPolygon(std::array<Point, 3>{{{0, 0}, {100, 0}, {0, 100}}}, {2, 0, 0, 0.5f});
    auto frame = picture();
    EXPECT_TRUE(looksLike(frame.at(40, 40), {128, 0, 0}));
    EXPECT_EQ(frame.at(60, 60), kBlack);

    node->clear();
    // The repeated point makes a segment of no length, which has no direction and must add
    // nothing. Width 4 reaches 2 to either side of y = 20, and the ends are not extended.
    node->addLine(std::array<Point, 3>{{{10, 20}, {50, 20}, {50, 20}}}, 4, {});
    EXPECT_EQ(picture().inkBounds(), Rect(10, 18, 40, 4));
}

TEST_F(Rendering, NineSlicesKeepTheirCorners) {
    Image image = filledImage(3, 3, {0, 255, 0});
    // Turns the upper left pixel from green to yellow, so that one corner can be told from the
    // rest.
    image.rgba[0] = 255;
    auto* texture = make<Texture>(image);
    texture->setSmooth(false);
    auto* panel = show(make<NineSliceSprite>(texture));
    panel->setContentSize({100, 60});
    panel->setPosition(50, 30);
    const auto frame = picture();
    EXPECT_EQ(frame.inkBounds(), Rect(0, 0, 100, 60));
    // The corner stays one pixel in size; stretched along with the image it would cover a third of
    // the panel each way.
    EXPECT_EQ(frame.at(0, 59), (Color{255, 255, 0}));
    EXPECT_EQ(frame.at(1, 59), kGreen);
    EXPECT_EQ(frame.at(0, 58), kGreen);
}

TEST_F(Rendering, FrameAnimationsShowEachFrameInTurnAndStayOnTheLast) {
    Texture* texture = quarters();
    Sprite* shown = show(sprite(texture, {50, 50}, 10));
    shown->runAction(make<FrameAnimation>(
        std::vector<SpriteFrame>{{texture, {0, 0, 1, 1}}, {texture, {1, 0, 1, 1}}, {texture, {0, 1, 1, 1}}},
        0.5f));
    // Starting a quarter second in puts the samples in the middle of the frames, at 0.25, 0.75 and
    // 1.25 s. The fourth, at 1.75 s, comes after the animation has ended.
    stepSeconds(0.25);
    for (const Color color : {kRed, kGreen, kBlue, kBlue}) {
        EXPECT_EQ(pixel(50, 50), color);
        stepSeconds(0.5);
    }
}

TEST_F(Rendering, PicturesSurviveSavingAndAreCachedUntilUnused) {
    ASSERT_TRUE(filledImage(3, 2, {255, 0, 255, 51}).savePng("a.png"));
    TextureCache& cache = TextureCache::shared();
    Sprite* shown = show(Sprite::create("a.png"));
    shown->setScale(10);
    EXPECT_EQ(shown->getContentSize(), Size(3, 2));
    EXPECT_TRUE(looksLike(pixel(5, 5), {51, 0, 51}));
    // Loading the same name again must hand back the texture already in use.
    EXPECT_EQ(cache.load("a.png"), shown->getTexture());

    cache.removeUnused();
    EXPECT_NE(cache.find("a.png"), nullptr);
    shown->removeFromParent();
    step();
    cache.removeUnused();
    EXPECT_EQ(cache.find("a.png"), nullptr);
}

TEST_F(Rendering, PicturesThatOnlyALeavingSceneShowedAreDroppedFromTheCache) {
    for (const char* name : {"left.png", "kept.png"})
        ASSERT_TRUE(filledImage(2, 2, {0, 0, 255, 255}).savePng(name));
    show(Sprite::create("left.png"));
    show(Sprite::create("kept.png"));
    step();

    auto* next = make<Scene>();
    next->addChild(Sprite::create("kept.png"));
    // The fade takes one second, during which the old scene is still drawn and its pictures are
    // needed.
    Director::shared().replaceScene(next, 1);
    step();
    TextureCache& cache = TextureCache::shared();
    EXPECT_NE(cache.find("left.png"), nullptr) << "still shown while the fade lasts";
    // Once the fade is over the cache drops the picture without being asked; the other one stays
    // because the new scene shows it.
    stepSeconds(1.1);
    EXPECT_EQ(cache.find("left.png"), nullptr);
    EXPECT_NE(cache.find("kept.png"), nullptr);
}

TEST_F(Rendering, MissingAndCorruptPicturesAreLoggedAndDrawNothing) {
    const auto png = filledImage(40, 40, {}).encodePng();
    // Half a file still starts like a proper PNG, so the damage comes to light only while
    // decoding.
    writable().write("cut.png", std::string(png.begin(), png.begin() + png.size() / 2));
    writable().write("empty.png", "");
    writable().write("text.png", "not a picture");
    for (const char* name : {"missing.png", "cut.png", "empty.png", "text.png"}) {
        // The error has to be announced before the sprite is created, as that is when it is
        // logged. A sprite is still returned, only without a texture.
        expectError(name);
        EXPECT_EQ(show(Sprite::create(name))->getTexture(), nullptr);
    }
    EXPECT_EQ(draw(), 0);
}

}  // namespace
