#pragma once

#include <string>
#include <vector>

#include "Engine/Nodes/Sprite.h"

/// An animation whose frames are the cells of one picture, row by row from the top left.
class EzAnimate : public engine::Object {
public:
    static EzAnimate* create(const std::string& image, int columns, int rows);

    EzAnimate(const std::string& image, int columns, int rows);
    ~EzAnimate() override;

    /// Shows the first cell; its user data is this object.
    engine::Sprite* getSprite() const { return sprite_; }
    const std::string& getImageName() const { return image_; }

    /// An action for the sprite to run.
    engine::Action* getAnimate(int loops, float frameTime) const;
    /// Hides and stops the sprite, which frees it for its manager.
    void playEnd();

private:
    engine::Rect cell(int index) const;

    engine::Ref<engine::Sprite> sprite_;
    engine::Size cellSize_;
    int columns_;
    int rows_;
    std::string image_;
};

/// The parent of `EzAnimate` sprites, which uses those that have ended again.
class EzAnimateManager : public engine::Node {
public:
    static EzAnimateManager* create() { return engine::make<EzAnimateManager>(); }

    EzAnimate* createEzAnimate(const std::string& image, int columns, int rows);

private:
    std::vector<engine::Ref<EzAnimate>> animations_;
};
