#pragma once

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Layer.h"

namespace engine {

/// A layer filled with the node's colour and opacity; as large as the stage unless given a size.
class ColorLayer : public Layer {
public:
    explicit ColorLayer(ColorAlpha color = {0, 0, 0, 0});
    ColorLayer(ColorAlpha color, Size size);

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    /// What `draw` hands to the renderer, in the layer's own space.
    virtual Quad quad() const;
    void draw(Renderer& renderer) override;

private:
    BlendFunc blend_;
};

/// A layer whose colour changes evenly along a direction, from one edge or corner to the opposite one.
///
/// The node's own colour and opacity tint the whole.
class GradientLayer : public ColorLayer {
public:
    GradientLayer(ColorAlpha start, ColorAlpha end, Point direction = {0, -1});

    Quad quad() const override;

private:
    ColorAlpha start_;
    ColorAlpha end_;
    Point direction_;
};

}  // namespace engine
