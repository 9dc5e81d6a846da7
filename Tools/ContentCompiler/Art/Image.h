#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Tools/ContentCompiler/Source/Geometry.h"

namespace content {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Premultiplied ARGB pixels, top row first.
struct Image {
    Image(int columns, int rows)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// The smallest rectangle around all that is not transparent.
    PixelRect inked() const;

    /// Whatever of the area lies outside the image is transparent.
    Image cut(const PixelRect& area) const;
    std::string png() const;

    int width;
    int height;
    std::vector<std::uint32_t> pixels;
};

/// A box, in SVG coordinates, that holds everything the markup draws; it may be too large, or empty.
Box measureSvg(const std::string& markup);

/// Draws what lies in `view` (SVG coordinates), stretched over an image of the given size.
Image renderSvg(const std::string& markup, const Box& view, int width, int height);

}  // namespace content
