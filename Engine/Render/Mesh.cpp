/*
 * Turns rectangles, convex outlines and lines into vertices for the renderer. A line becomes one
 * rectangle per segment, each sent through the polygon fan, and results are appended so that
 * shapes can share a vector.
 */
#include "Engine/Render/Mesh.h"

#include <array>

namespace engine {

TextureArea TextureArea::of(const Rect& texels, Size textureSize) {
    // Avoids a division by zero; the default area covers the whole texture.
    if (textureSize.width <= 0 || textureSize.height <= 0) return {};
    return {texels.minX() / textureSize.width, texels.minY() / textureSize.height,
            texels.maxX() / textureSize.width, texels.maxY() / textureSize.height};
}

Quad Quad::of(const Rect& rect, ColorFloat color, TextureArea area) {
    const float left = rect.minX(), right = rect.maxX(), bottom = rect.minY(), top = rect.maxY();
    return {{{left, bottom}, color, {area.left, area.bottom}},
            {{right, bottom}, color, {area.right, area.bottom}},
            {{left, top}, color, {area.left, area.top}},
            {{right, top}, color, {area.right, area.top}}};
}

void appendPolygon(std::vector<Vertex>& triangles, std::span<const Point> outline, ColorFloat color) {
    // Four points give the triangles 0-1-2 and 0-2-3; fewer than three give none.
    for (std::size_t i = 2; i < outline.size(); ++i) {
        for (const Point corner : {outline[0], outline[i - 1], outline[i]})
            triangles.push_back({corner, color, {}});
    }
}

void appendLine(std::vector<Vertex>& triangles, std::span<const Point> points, float width,
                ColorFloat color) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point from = points[i - 1], to = points[i];
        // Two equal points have no direction to normalise.
        if (from == to) continue;
        const Point along = (to - from).normalized();
        // Half the width to each side: a horizontal segment 4 wide gets (0, 2).
        const Point across = Point(-along.y, along.x) * (width / 2);
        appendPolygon(triangles, std::array{from - across, to - across, to + across, from + across}, color);
    }
}

}  // namespace engine
