#pragma once

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "Engine/Render/Image.h"
#include "Engine/Render/PictureDecoder.h"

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
};

// libpng leaves by a long jump on failure, so these keep nothing on their stacks that would need cleaning up.

/// Reads the header of an eight-bit RGBA PNG, the kind that the package holds, with no side longer than an
/// image may have, and readies its rows; interlaced ones only when `mayBeInterlaced`. Nothing for any other
/// file.
std::optional<PictureDecoder::Size> openRgba(Reading& reading, bool mayBeInterlaced);
/// The next `count` rows of what `openRgba` opened, into the image's first rows; false on failure. An
/// interlaced picture comes in passes over the whole of it, so it is read whole or not at all.
bool readRows(Reading& reading, Image& image, int count);

/// Straight alpha to premultiplied, as every decoder of ours gives pictures: from pixels of the image's size,
/// `pitch` bytes a row, four bytes a pixel in the image's order, which may be the image's own.
void premultiplyInto(const void* pixels, int pitch, Image& image);

}  // namespace engine::png
