#pragma once

#include "Engine/Scene/Node.h"

namespace engine {

class Sprite;

/// A sprite's picture, uncovered clockwise about its middle from twelve o'clock. Anchored at its middle.
class RadialProgress : public Node {
public:
    static constexpr float kFull = 100;

    /// The sprite only lends its picture and colour; it is not a child.
    explicit RadialProgress(Sprite* sprite);
    ~RadialProgress() override;

    Sprite* getSprite() const;
    float getPercentage() const { return percentage_; }
    /// Limited to 0 to 100.
    void setPercentage(float percentage);

    void draw(Renderer& renderer) override;

protected:
    /// What every vertex is tinted with, before the node's own colour and opacity: the sprite's colour.
    virtual ColorAlpha barColor() const;

private:
    Ref<Sprite> sprite_;
    float percentage_ = 0;
};

}  // namespace engine
