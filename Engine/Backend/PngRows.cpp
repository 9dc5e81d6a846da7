#include "Engine/Render/PngRows.h"

#include <algorithm>

#include "Engine/Backend/PngReading.h"

namespace engine {

struct PngRows::Reader {
    std::vector<std::uint8_t> bytes;
    png::Source source{bytes};
    png::Reading reading{source};

    explicit Reader(std::vector<std::uint8_t> file) : bytes(std::move(file)) {}
};

namespace {

bool prepareRows(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_update_info(png, info);
    return true;
}

bool readRows(png_structp png, png_bytepp rows, png_uint_32 count) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_rows(png, rows, nullptr, count);
    return true;
}

}  // namespace

std::unique_ptr<PngRows> PngRows::open(std::vector<std::uint8_t> bytes) {
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return nullptr;
    auto reader = std::make_unique<Reader>(std::move(bytes));
    png_structp png = reader->reading.png;
    png_infop info = reader->reading.info;
    if (!reader->reading.isReady() || !png::readHeader(png, info) || !png::isEightBitRgba(png, info) ||
        png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || !prepareRows(png, info))
        return nullptr;
    const auto width = static_cast<int>(png_get_image_width(png, info));
    const auto height = static_cast<int>(png_get_image_height(png, info));
    if (width <= 0 || height <= 0 || std::max(width, height) > Image::kLargestSide) return nullptr;

    std::unique_ptr<PngRows> rows(new PngRows(std::move(reader)));
    rows->width_ = width;
    rows->height_ = height;
    return rows;
}

PngRows::PngRows(std::unique_ptr<Reader> reader) : reader_(std::move(reader)) {}

PngRows::~PngRows() = default;

std::optional<Image> PngRows::read(int count) {
    count = std::min(count, height_ - rowsRead_);
    if (hasFailed_ || count <= 0) return std::nullopt;
    Image band{width_, count, {}};
    const std::size_t pitch = static_cast<std::size_t>(width_) * Image::kBytesPerPixel;
    band.rgba.resize(pitch * count);
    std::vector<png_bytep> rows(static_cast<std::size_t>(count));
    for (int row = 0; row < count; ++row)
        rows[row] = band.rgba.data() + pitch * row;
    if (!readRows(reader_->reading.png, rows.data(), static_cast<png_uint_32>(count))) {
        hasFailed_ = true;
        return std::nullopt;
    }
    rowsRead_ += count;
    png::premultiply(band);
    return band;
}

}  // namespace engine
