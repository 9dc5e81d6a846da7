#pragma once

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "Engine/Render/Image.h"

namespace engine::png {

/// A PNG file in memory, read from the front.
struct Source {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

/// A libpng reader that takes its bytes from a `Source` and leaves by a long jump on every failure, without a
/// word: the callers say what failed.
struct Reading {
    png_structp png = nullptr;
    png_infop info = nullptr;

    explicit Reading(Source& source);
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
    ~Reading();

    bool isReady() const { return info != nullptr; }
};

// libpng leaves by a long jump on failure, so these keep nothing on their stacks that would need cleaning up.

bool readHeader(png_structp png, png_infop info);
/// Eight-bit RGBA, the kind that the package holds.
bool isEightBitRgba(png_structp png, png_infop info);

/// Straight alpha to premultiplied, in place, as every decoder of ours gives pictures.
void premultiply(Image& image);

}  // namespace engine::png
