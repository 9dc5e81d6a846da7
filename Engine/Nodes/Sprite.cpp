/*
 * Shows one frame, a texture with a rectangle in it, as a single quad. The constructors and
 * setters keep the content size in step with the rectangle, and `draw` builds the quad anew from
 * the current state.
 */
#include "Engine/Nodes/Sprite.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& file) {
    return create(TextureCache::shared().load(file));
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return create(TextureCache::shared().load(file), rect);
}

// A null texture gives an empty rectangle, and so a content size of zero.
Sprite::Sprite(Texture* texture) : Sprite(texture, texture ? texture->bounds() : Rect()) {}

Sprite::Sprite(Texture* texture, const Rect& rect) : frame_{texture, rect} {
    Node::setAnchorPoint({0.5f, 0.5f});
    Node::setContentSize(rect.size);
}

void Sprite::setTextureRect(const Rect& rect) {
    frame_.rect = rect;
    setContentSize(rect.size);
}

void Sprite::setFrame(const SpriteFrame& frame) {
    setTexture(frame.texture);
    setTextureRect(frame.rect);
}

TextureArea Sprite::textureArea() const {
    return frame_.texture ? TextureArea::of(frame_.rect, frame_.texture->size()) : TextureArea();
}

Quad Sprite::quad() const {
    TextureArea area = textureArea();
    // Swapping the edges mirrors the picture inside the same rectangle, so the node's geometry
    // does not change.
    if (flippedX_) std::swap(area.left, area.right);
    if (flippedY_) std::swap(area.top, area.bottom);
    return Quad::of({{}, frame_.rect.size}, premultiplied(getDisplayedColor(), getDisplayedOpacity()), area);
}

void Sprite::draw(Renderer& renderer) {
    if (frame_.texture) renderer.drawQuad(quad(), drawTransform(), material());
}

}  // namespace engine
