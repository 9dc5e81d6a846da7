/*
 * Cuts one picture into a grid of cells and plays them as frames, with a manager that reuses
 * sprites. The caller runs the action from `getAnimate` on the sprite and calls `playEnd`
 * afterwards. Being hidden is the sign that a sprite is free, so hiding one by other means also
 * offers it for reuse.
 */
#include "Toolkit/Pools/EzAnimate.h"

#include <algorithm>

#include "Engine/Nodes/FrameAnimation.h"

EzAnimate* EzAnimate::create(const std::string& image, int columns, int rows) {
    return engine::make<EzAnimate>(image, columns, rows);
}

EzAnimate::EzAnimate(const std::string& image, int columns, int rows)
    : sprite_(engine::Sprite::create(image)),
      columns_(std::max(columns, 1)),
      rows_(std::max(rows, 1)),
      image_(image) {
    // Read before the sprite is cut down to one cell. A picture of 400 by 200 with 4 columns and 2
    // rows gives cells of 100 by 100.
    const engine::Size whole = sprite_->getContentSize();
    cellSize_ = {whole.width / static_cast<float>(columns_), whole.height / static_cast<float>(rows_)};
    sprite_->setTextureRect(cell(0));
    sprite_->setUserData(this);
}

EzAnimate::~EzAnimate() {
    sprite_->setUserData(nullptr);
}

engine::Rect EzAnimate::cell(int index) const {
    const int column = index % columns_;
    // The row wraps: with 4 columns and 2 rows, index 6 is column 2 of row 1, and index 8 is the
    // first cell again.
    const int row = index / columns_ % rows_;
    return {{static_cast<float>(column) * cellSize_.width, static_cast<float>(row) * cellSize_.height},
            cellSize_};
}

engine::Action* EzAnimate::getAnimate(int loops, float frameTime) const {
    // Every loop is written out, so 2 loops of 8 cells make 16 frames.
    std::vector<engine::SpriteFrame> frames;
    for (int i = 0; i < loops * rows_ * columns_; ++i)
        frames.push_back({sprite_->getTexture(), cell(i)});
    return engine::make<engine::FrameAnimation>(std::move(frames), frameTime);
}

void EzAnimate::playEnd() {
    sprite_->setVisible(false);
    sprite_->stopAllActions();
}

EzAnimate* EzAnimateManager::createEzAnimate(const std::string& image, int columns, int rows) {
    for (EzAnimate* animation : animations_) {
        if (animation->getSprite()->isVisible() || animation->getImageName() != image) continue;
        animation->getSprite()->setVisible(true);
        return animation;
    }
    EzAnimate* animation = animations_.emplace_back(EzAnimate::create(image, columns, rows));
    addChild(animation->getSprite());
    return animation;
}
