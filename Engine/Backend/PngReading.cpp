/*
 * Decodes eight-bit RGBA PNGs from memory with libpng, straight into an Image's own pixels. A
 * Reading is tied to a Source; openRgba checks the header and readies the rows, and readRows then
 * takes them in order, so it needs a successful openRgba on the same Reading first. The reading
 * steps sit in small helpers with a setjmp of their own, because a long jump may only land in a
 * function that is still running.
 */
#include "Engine/Backend/PngReading.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace engine::png {
namespace {

void readBytes(png_structp png, png_bytep into, png_size_t length) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    // Compared by subtraction, since adding a huge length to `at` could wrap round. With 100 bytes
    // and `at` at 90, a request for 20 exceeds the 10 left, and png_error jumps away before the
    // copy.
    if (length > source.bytes.size() - source.at) png_error(png, "the file ends early");
    std::memcpy(into, source.bytes.data() + source.at, length);
    source.at += length;
}

[[noreturn]] void jumpOnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

bool readHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    return true;
}

bool prepareRows(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

// The row list belongs to readRows, further up the stack, so a jump back to here skips no
// destructor.
bool readInto(png_structp png, png_bytepp rows, png_uint_32 count, bool isInterlaced) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (isInterlaced)
        png_read_image(png, rows);
    else
        png_read_rows(png, rows, nullptr, count);
    return true;
}

}  // namespace

// libpng keeps the address of `source`, which must therefore outlive the reading and stay where it
// is. If either struct cannot be made, `info` stays null, and openRgba checks for that.
Reading::Reading(Source& source)
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, nullptr)) {
    if (png == nullptr) return;
    info = png_create_info_struct(png);
    png_set_read_fn(png, &source, readBytes);
}

Reading::~Reading() {
    png_destroy_read_struct(&png, &info, nullptr);
}

std::optional<PictureDecoder::Size> openRgba(Reading& reading, bool mayBeInterlaced) {
    if (reading.info == nullptr) return std::nullopt;
    const auto& source = *static_cast<const Source*>(png_get_io_ptr(reading.png));
    // Checking the signature does not advance `at`, so png_read_info still starts at the first
    // byte.
    if (source.bytes.size() < 8 || png_sig_cmp(source.bytes.data(), 0, 8) != 0 ||
        !readHeader(reading.png, reading.info))
        return std::nullopt;
    png_structp png = reading.png;
    png_infop info = reading.info;
    const bool isInterlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    const PictureDecoder::Size size{static_cast<int>(png_get_image_width(png, info)),
                                    static_cast<int>(png_get_image_height(png, info))};
    if (png_get_bit_depth(png, info) != 8 || png_get_color_type(png, info) != PNG_COLOR_TYPE_RGB_ALPHA ||
        (isInterlaced && !mayBeInterlaced) || size.width <= 0 || size.height <= 0 ||
        std::max(size.width, size.height) > Image::kLargestSide || !prepareRows(png, info))
        return std::nullopt;
    return size;
}

bool readRows(Reading& reading, Image& image, int count) {
    const bool isInterlaced = png_get_interlace_type(reading.png, reading.info) != PNG_INTERLACE_NONE;
    if (count < 0 || count > image.height || (isInterlaced && count != image.height)) return false;
    const std::size_t pitch = static_cast<std::size_t>(image.width) * Image::kBytesPerPixel;
    std::vector<png_bytep> rows(static_cast<std::size_t>(count));
    // The image must already hold `count` rows: at 3 pixels wide the pitch is 12 bytes, and row 2
    // starts at byte 24.
    for (int row = 0; row < count; ++row)
        rows[row] = image.rgba.data() + pitch * row;
    return readInto(reading.png, rows.data(), static_cast<png_uint_32>(count), isInterlaced);
}

void premultiplyInto(const void* pixels, int pitch, Image& image) {
    // SDL knows this one format only, but it treats the three colours alike and finds alpha where we keep it.
    // Each pixel is read before it is written, so the image may be its own source.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, pixels, pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.rgba.data(), image.width * Image::kBytesPerPixel);
}

}  // namespace engine::png
