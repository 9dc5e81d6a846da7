#pragma once

#include "Engine/Nodes/Sprite.h"
#include "flash/Timeline/Element.h"

namespace flash {

class FlashColorBatchNode;

/// One rectangle of an atlas, drawn with the colour transform and blend mode of the symbols around it.
class BmpItem : public engine::Sprite, public Element {
public:
    /// A bitmap of the library.
    BmpItem(engine::Texture* texture, const engine::Rect& rect) : Sprite(texture, rect) {}
    /// Reads where a bitmap of the library is placed.
    BmpItem(const BmpItem& libraryBitmap, DocumentReader& reader);
    BmpItem(const BmpItem& other);
    ~BmpItem() override;

    /// A whole picture, autoreleased; null when it cannot be read.
    static BmpItem* create(const std::string& path);

    using Sprite::init;

    /// The outermost timeline of its document that names this bitmap's atlas as its batch, or null.
    FlashColorBatchNode* haveBatchNode() const;

    /// Half a texel short on every side, so that the neighbours in the atlas do not bleed in.
    engine::TextureArea textureArea() const override;
    void draw(engine::Renderer& renderer) override;
};

}  // namespace flash
