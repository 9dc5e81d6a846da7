/*
 * Shows text that the typesetter paints into a texture belonging to the label. `layOut` measures
 * the text and sets `resolution_` to 0, which makes the next draw paint again. `drawText` first
 * lets `followScale` settle the scale to paint for, repaints if the texture's resolution differs
 * from it, and draws one quad. `paintAhead` does the painting before the first draw, at the
 * resolution that this draw is expected to choose.
 */
#include "Engine/Text/Label.h"

#include <algorithm>
#include <cmath>

#include "Engine/App/Director.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/TextureCache.h"
#include "Engine/Text/Typesetter.h"

namespace engine {
namespace {

/// A label that is being zoomed keeps its texture until its scale has stood still for this many frames.
constexpr int kDrawsToRest = 8;
constexpr float kSmallestScale = 0.25f;
constexpr float kLargestScale = 4;

bool isClose(float a, float b) {
    constexpr float kTolerance = 0.001f;
    // The tolerance is relative to `b`, so the order matters. A resolution of 0 is never close to
    // a positive one, which is what forces a repaint after `layOut`.
    return std::abs(a - b) <= kTolerance * b;
}

/// Moves an upright texture whose texels are as large as pixels onto the pixels, where it is sharpest.
Transform snapped(Transform toWorld, Point corner, float resolution, float pixelsPerUnit) {
    // A turned, skewed or mirrored label, or one whose texture is being stretched, is left where
    // it is.
    if (toWorld.b != 0 || toWorld.c != 0 || !isClose(toWorld.a * pixelsPerUnit, resolution) ||
        !isClose(toWorld.d * pixelsPerUnit, resolution))
        return toWorld;
    const Point pixel = toWorld.apply(corner) * pixelsPerUnit;
    // The shift is found in pixels and applied in world units: at 2 pixels a unit, a corner at
    // pixel 10.3 moves to 10, which is -0.15 units.
    toWorld.tx += (std::round(pixel.x) - pixel.x) / pixelsPerUnit;
    toWorld.ty += (std::round(pixel.y) - pixel.y) / pixelsPerUnit;
    return toWorld;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size box,
                     TextAlignment alignment, VerticalAlignment verticalAlignment) {
    return make<Label>(text,
                       TextStyle{fontName, fontSize, box.width, box.height, alignment, verticalAlignment});
}

Label::Label(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {
    setAnchorPoint({0.5f, 0.5f});
    layOut();
}

Label::~Label() = default;

const Texture* Label::getTexture() const {
    return texture_;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void Label::setStyle(const TextStyle& style) {
    if (style == style_) return;
    style_ = style;
    layOut();
}

// Changes a copy and passes it to `setStyle`, so an unchanged font costs no new layout.
void Label::setFont(const std::string& name, float size) {
    TextStyle style = style_;
    style.fontName = name;
    style.fontSize = size;
    setStyle(style);
}

void Label::setAlignment(TextAlignment alignment) {
    TextStyle style = style_;
    style.alignment = alignment;
    setStyle(style);
}

void Label::layOut() {
    // The old texture is kept until the next paint, but no longer counts as current.
    resolution_ = 0;
    Size size(style_.boxWidth, style_.boxHeight);
    // Each side of the box that is 0 or less is measured, and the other is kept: a box of 200 by 0
    // stays 200 wide and gets the height of the text.
    if (size.width <= 0 || size.height <= 0) {
        const typesetter::Metrics metrics = typesetter::measure(text_, style_);
        if (size.width <= 0) size.width = metrics.width;
        if (size.height <= 0) size.height = metrics.height;
    }
    setContentSize(size);
}

// The longer of the two axes decides, so a label stretched to 2 by 1 is painted for 2. Beyond the
// limits the texture is stretched instead of repainted.
float Label::worldScale(const Transform& toWorld) const {
    return std::clamp(std::max(std::hypot(toWorld.a, toWorld.b), std::hypot(toWorld.c, toWorld.d)),
                      kSmallestScale, kLargestScale);
}

void Label::paintAhead() {
    const float pixelsPerUnit = Director::shared().pixelsPerUnit();
    // Once drawn, the label paints as it is drawn.
    if (pixelsPerUnit <= 0 || restingScale_ != 0) return;
    // As the first draw will choose its size.
    const float resolution = pixelsPerUnit * std::max(worldScale(toWorldTransform()), 1.0f);
    if (isClose(resolution_, resolution)) return;
    paint(resolution);
    if (texture_) TextureCache::shared().uploadAhead(*texture_);
}

// A hidden node ends the search for its whole branch. The ancestors of `root` are not looked at.
void Label::paintAllAhead(Node& root) {
    if (!root.isVisible()) return;
    if (auto* label = dynamic_cast<Label*>(&root)) label->paintAhead();
    for (Node* child : root.getChildren())
        paintAllAhead(*child);
}

void Label::followScale() {
    const float scale = worldScale(drawTransform());
    // Something that first appears small is usually about to grow.
    if (restingScale_ == 0) restingScale_ = std::max(scale, 1.0f);
    // Counts the draws in a row whose scale is close to the one before, and starts again from 0 at
    // a change. A label first drawn at 0.5 is painted for 1; once it has kept 0.5 for eight
    // further draws, it is painted for 0.5.
    drawsAtLastScale_ = isClose(scale, lastScale_) ? std::min(drawsAtLastScale_ + 1, kDrawsToRest) : 0;
    lastScale_ = scale;
    if (drawsAtLastScale_ == kDrawsToRest) restingScale_ = scale;
}

void Label::paint(float resolution) {
    // Noted before the early returns, so that a text with nothing to paint is not tried again in
    // every draw.
    resolution_ = resolution;
    texture_ = nullptr;
    if (text_.empty()) return;
    typesetter::Bitmap bitmap = typesetter::paint(text_, style_, resolution);
    if (bitmap.rgba.empty()) return;
    // The bitmap is placed in pixels from the top, the rectangle in units from the bottom. With a
    // content height of 30, a top of 4, a height of 40 and a resolution of 2, the lower edge is at
    // 30 - 44 / 2 = 8.
    textureRect_ = {bitmap.left / resolution,
                    getContentSize().height - (bitmap.top + bitmap.height) / resolution,
                    bitmap.width / resolution, bitmap.height / resolution};
    texture_ = Ref<Texture>::adopt(new Texture({bitmap.width, bitmap.height, std::move(bitmap.rgba)}));
}

void Label::drawText(Renderer& renderer, BlendFunc blend, ShaderProgram* program) {
    const float pixelsPerUnit = Director::shared().pixelsPerUnit();
    if (pixelsPerUnit <= 0) return;
    // Has to come before the comparison, because the first call gives `restingScale_` its value.
    followScale();
    if (!isClose(resolution_, pixelsPerUnit * restingScale_)) paint(pixelsPerUnit * restingScale_);
    if (!texture_) return;
    renderer.drawQuad(Quad::of(textureRect_, premultiplied(getDisplayedColor(), getDisplayedOpacity())),
                      snapped(drawTransform(), textureRect_.origin, resolution_, pixelsPerUnit),
                      {texture_, blend, program});
}

}  // namespace engine
