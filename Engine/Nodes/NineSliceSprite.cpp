/*
 * Draws the picture as nine quads, a grid of three by three. The cuts in the texture stay at its
 * thirds, while those in the node follow the content size.
 */
#include "Engine/Nodes/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"

namespace engine {
namespace {

constexpr std::array kTextureCuts{0.f, 1.f / 3, 2.f / 3, 1.f};

// Corners shrink when there is no room for both.
std::array<float, 4> cuts(float length, float textureLength) {
    // A texture length of 90 gives corners of 30, so a length of 200 is cut at 0, 30, 170 and 200.
    // A length of 40 allows only 20 each and leaves the middle empty.
    const float corner = std::min(textureLength / 3, length / 2);
    return {0, corner, length - corner, length};
}

}  // namespace

NineSliceSprite* NineSliceSprite::create(const std::string& file) {
    return make<NineSliceSprite>(TextureCache::shared().load(file));
}

NineSliceSprite::NineSliceSprite(Texture* texture) : texture_(texture) {
    Node::setAnchorPoint({0.5f, 0.5f});
    if (texture) Node::setContentSize(texture->size());
}

void NineSliceSprite::draw(Renderer& renderer) {
    if (!texture_) return;
    const auto x = cuts(getContentSize().width, texture_->size().width);
    const auto y = cuts(getContentSize().height, texture_->size().height);
    const ColorFloat color = premultiplied(getDisplayedColor(), getDisplayedOpacity());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Rect slice(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
            // Rows count upwards but texture heights downwards, so row 0 takes the part from 2/3
            // to 1.
            const TextureArea area{kTextureCuts[column], 1 - kTextureCuts[row + 1], kTextureCuts[column + 1],
                                   1 - kTextureCuts[row]};
            renderer.drawQuad(Quad::of(slice, color, area), drawTransform(), {texture_});
        }
    }
}

}  // namespace engine
