/*
 * Draws one rectangle of a texture, either through its own transform or, when batched, from
 * corners already placed in the batch's space. The batch node brings those corners up to date at
 * the start of its visit, and blend mode and shader come from the paint of that visit.
 */
#include "flash/Elements/BmpItem.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"
#include "flash/Color/FlashColorBatchNode.h"
#include "flash/Format/ComboImage.h"

namespace flash {

BmpItem::BmpItem(const BmpItem& other) : BmpItem(other.getTexture(), other.getTextureRect()) {
    Element::init(*this, other);
    setColor(other.getColor());
    setOpacity(other.getOpacity());
}

BmpItem::BmpItem(const BmpItem& libraryBitmap, DocumentReader& reader) : BmpItem(libraryBitmap) {
    Element::init(*this, reader);
}

// The batch keeps raw pointers to its bitmaps, so this one has to leave before it is gone.
BmpItem::~BmpItem() {
    leaveBatch();
    uncacheIfLastUser(getTexture());
}

BmpItem* BmpItem::create(const std::string& path) {
    engine::Texture* texture = engine::TextureCache::shared().load(path);
    return texture ? engine::make<BmpItem>(texture, texture->bounds()) : nullptr;
}

engine::TextureArea BmpItem::textureArea() const {
    if (!getTexture()) return {};
    const auto& [origin, size] = getTextureRect();
    // A rectangle 32 wide at x = 64 is sampled from 64.5 to 95.5.
    const engine::Rect inset(origin.x + 0.5F, origin.y + 0.5F, size.width - 1, size.height - 1);
    return engine::TextureArea::of(inset, getTexture()->size());
}

void BmpItem::draw(engine::Renderer& renderer) {
    if (!getTexture()) return;
    const engine::Material material{getTexture(), FlashColorBatchNode::currentPaint().blend,
                                    FlashColorBatchNode::useMyShader()};
    if (!batch_ || FlashColorBatchNode::debug) {
        renderer.drawQuad(quad(), drawTransform(), material);
        return;
    }
    // Only the positions are replaced in this copy. They are in the batch's space, hence the
    // batch's transform below.
    engine::Quad placed = quad();
    placed.bottomLeft.position = corners_[0];
    placed.bottomRight.position = corners_[1];
    placed.topLeft.position = corners_[2];
    placed.topRight.position = corners_[3];
    renderer.drawQuad(placed, batch_->drawTransform(), material);
}

}  // namespace flash
