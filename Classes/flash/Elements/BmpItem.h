#pragma once

#include <array>

#include "Engine/Nodes/Sprite.h"
#include "flash/Batch/MarksChanges.h"
#include "flash/Timeline/Element.h"

namespace flash {

class FlashColorBatchNode;

/// One rectangle of an atlas, drawn with the colour transform and blend mode of the symbols around it.
class BmpItem : public MarksChanges<BmpItem, engine::Sprite>, public Element {
public:
    /// A bitmap of the library.
    BmpItem(engine::Texture* texture, const engine::Rect& rect) : MarksChanges(texture, rect) {}
    /// Reads where a bitmap of the library is placed.
    BmpItem(const BmpItem& libraryBitmap, DocumentReader& reader);
    BmpItem(const BmpItem& other);
    ~BmpItem() override;

    /// A whole picture, autoreleased; null when it cannot be read.
    static BmpItem* create(const std::string& path);

    using Sprite::init;

    /// The outermost timeline of its document that names this bitmap's atlas as its batch, or null.
    FlashColorBatchNode* haveBatchNode() const;
    /// The batch that it is in, or null. It joins one on entering the scene.
    FlashColorBatchNode* getBatchNode() const { return batch_; }
    void setDirty() { dirty_ = true; }
    /// Works out its corners in the batch, if it is marked dirty. Hidden, it shrinks to a point.
    void updateTransform();
    /// Bottom left, bottom right, top left and top right, in the batch's space.
    const std::array<engine::Point, 4>& getBatchCorners() const { return corners_; }

    /// Half a texel short on every side, so that the neighbours in the atlas do not bleed in.
    engine::TextureArea textureArea() const override;
    void draw(engine::Renderer& renderer) override;
    void onEnter() override;
    void onVisibilityChanged() override { keyFrameOutdated(); }
    void onExit() override;

private:
    friend class FlashColorBatchNode;

    void leaveBatch();

    FlashColorBatchNode* batch_ = nullptr;
    std::array<engine::Point, 4> corners_;
    bool dirty_ = true;
};

}  // namespace flash
