/*
 * Hands out a PNG in bands of premultiplied rows, from top to bottom, so that the whole picture
 * need not be in memory as pixels. Each read goes on where the last one stopped.
 */
#include "Engine/Render/PngRows.h"

#include <algorithm>

#include "Engine/Backend/PngReading.h"

namespace engine {

// The order matters: `reading` is given the address of `source`, so it is made after it and
// destroyed before it.
struct PngRows::Reader {
    std::vector<std::uint8_t> bytes;
    png::Source source;
    png::Reading reading{source};
};

std::unique_ptr<PngRows> PngRows::open(std::vector<std::uint8_t>& bytes) {
    auto reader = std::make_unique<Reader>();
    // Read where they are until they prove to be of the kind; then kept here, in the same buffer.
    reader->source.bytes = bytes;
    const auto size = png::openRgba(reader->reading, /*mayBeInterlaced=*/false);
    if (!size) return nullptr;
    // Only success empties the caller's vector. The move keeps the buffer, and `source.at` stays
    // just past what the header took.
    reader->bytes = std::move(bytes);
    reader->source.bytes = reader->bytes;

    std::unique_ptr<PngRows> rows(new PngRows(std::move(reader)));
    rows->width_ = size->width;
    rows->height_ = size->height;
    return rows;
}

PngRows::PngRows(std::unique_ptr<Reader> reader) : reader_(std::move(reader)) {}

PngRows::~PngRows() = default;

std::optional<Image> PngRows::read(int count) {
    // With 100 rows and 96 read, a request for 16 gives 4, and the next gives nothing.
    count = std::min(count, height_ - rowsRead_);
    if (hasFailed_ || count <= 0) return std::nullopt;
    Image band{width_, count, {}};
    band.rgba.resize(static_cast<std::size_t>(width_) * count * Image::kBytesPerPixel);
    if (!png::readRows(reader_->reading, band, count)) {
        // After a long jump the reader cannot go on, so every later read fails too.
        hasFailed_ = true;
        return std::nullopt;
    }
    rowsRead_ += count;
    png::premultiplyInto(band.rgba.data(), width_ * Image::kBytesPerPixel, band);
    return band;
}

}  // namespace engine
