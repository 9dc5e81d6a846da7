/*
 * Draws a sprite's picture as a fan of triangles about the middle of its rectangle, up to the
 * angle that the percentage stands for. The sprite itself is not drawn: its texture area, colour,
 * opacity and material are read at each draw, so changes to them show at the next one. Its size,
 * however, is taken once, at construction.
 */
#include "Engine/Effects/RadialProgress.h"

#include <algorithm>
#include <cmath>

#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/Renderer.h"

namespace engine {
namespace {

/// Where the hand leaves the unit square after this share of a turn.
Point rimAt(float turn) {
    const Point hand(std::sin(2 * kPi * turn), std::cos(2 * kPi * turn));
    // Dividing by twice the larger component puts that one at half a unit from the middle, on an
    // edge. An eighth of a turn gives about (0.71, 0.71), which becomes (0.5, 0.5) and so the
    // corner (1, 1).
    return Point(0.5f, 0.5f) + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

RadialProgress::RadialProgress(Sprite* sprite) : sprite_(sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite->getContentSize());
}

RadialProgress::~RadialProgress() = default;

Sprite* RadialProgress::getSprite() const {
    return sprite_;
}

void RadialProgress::setPercentage(float percentage) {
    // Written so that NaN, which fails the comparison, becomes 0 as well.
    percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0;
}

ColorAlpha RadialProgress::barColor() const {
    const Color color = sprite_->getColor();
    return {color.r, color.g, color.b, sprite_->getOpacity()};
}

void RadialProgress::draw(Renderer& renderer) {
    if (!sprite_->getTexture()) return;
    const ColorAlpha bar = barColor();
    const Color tint = getDisplayedColor();
    const ColorFloat color = premultiplied(
        {multiplyChannels(bar.r, tint.r), multiplyChannels(bar.g, tint.g), multiplyChannels(bar.b, tint.b)},
        multiplyChannels(bar.a, getDisplayedOpacity()));
    const TextureArea area = sprite_->textureArea();
    const Size size = getContentSize();

    // One triangle for each eighth of the turn, since the square's corners lie on those.
    constexpr float kEighth = 0.125f;
    const float end = percentage_ / kFull;
    std::vector<Vertex> triangles;
    // At 30 percent the end is 0.3, which gives three triangles: to 0.125, to 0.25 and a narrow
    // one to 0.3. Zero gives none and 100 exactly eight.
    for (int eighth = 0; eighth * kEighth < end; ++eighth) {
        const float from = eighth * kEighth;
        for (const Point share : {Point(0.5f, 0.5f), rimAt(from), rimAt(std::min(from + kEighth, end))}) {
            triangles.push_back(
                {{share.x * size.width, share.y * size.height},
                 color,
                 {std::lerp(area.left, area.right, share.x), std::lerp(area.bottom, area.top, share.y)}});
        }
    }
    renderer.drawTriangles(triangles, drawTransform(), sprite_->material());
}

}  // namespace engine
