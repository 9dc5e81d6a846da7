#pragma once

#include <span>
#include <vector>

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"
#include "Engine/Render/Blend.h"

namespace engine {

class ShaderProgram;
class Texture;

/// Colours go to the renderer with their alpha multiplied in.
constexpr ColorFloat premultiplied(ColorFloat color) {
    return {color.r * color.a, color.g * color.a, color.b * color.a, color.a};
}
constexpr ColorFloat premultiplied(Color color, std::uint8_t opacity) {
    return premultiplied(ColorFloat{color.r / 255.f, color.g / 255.f, color.b / 255.f, opacity / 255.f});
}

struct Vertex {
    Point position;
    ColorFloat color;  ///< premultiplied
    Point texCoord;    ///< (0, 0) is the texture's upper left corner and (1, 1) its lower right
};

/// The edges of a part of a texture, in texture coordinates. Swapping two of them mirrors the picture.
struct TextureArea {
    float left = 0, top = 0, right = 1, bottom = 1;

    /// `texels` is measured from the texture's upper left corner.
    static TextureArea of(const Rect& texels, Size textureSize);
};

struct Quad {
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    static Quad of(const Rect& rect, ColorFloat color, TextureArea area = {});
};

/// How triangles are painted. It owns nothing.
struct Material {
    Texture* texture = nullptr;  ///< null for plain colour
    BlendFunc blend;
    ShaderProgram* program = nullptr;  ///< null for the standard one
};

/// Appends the triangles of a convex outline, as a fan from its first point.
void appendPolygon(std::vector<Vertex>& triangles, std::span<const Point> outline, ColorFloat color);

/// Appends the triangles of a line through the points.
void appendLine(std::vector<Vertex>& triangles, std::span<const Point> points, float width, ColorFloat color);

}  // namespace engine
