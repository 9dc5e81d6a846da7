#pragma once

#include <span>
#include <vector>

#include "Engine/Render/Mesh.h"
#include "Engine/Scene/Node.h"

namespace engine {

/// Flat-coloured figures that stay until `clear`. The node's own colour and opacity do not affect them.
///
/// Colours are given with straight alpha, and limited to the range 0 to 1.
class DrawNode : public Node {
public:
    /// Filled as a fan from the first point, so the outline should be convex.
    void addPolygon(std::span<const Point> outline, ColorFloat color);
    void addLine(std::span<const Point> points, float width, ColorFloat color);
    void clear() { triangles_.clear(); }

    /// Three vertices a triangle.
    const std::vector<Vertex>& triangles() const { return triangles_; }

    BlendFunc getBlendFunc() const { return blend_; }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }

    void draw(Renderer& renderer) override;

private:
    std::vector<Vertex> triangles_;
    BlendFunc blend_;
};

}  // namespace engine
