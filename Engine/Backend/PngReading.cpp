#include "Engine/Backend/PngReading.h"

#include <SDL.h>

#include <cstring>

namespace engine::png {
namespace {

void readBytes(png_structp png, png_bytep into, png_size_t length) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (length > source.bytes.size() - source.at) png_error(png, "the file ends early");
    std::memcpy(into, source.bytes.data() + source.at, length);
    source.at += length;
}

[[noreturn]] void jumpOnError(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

}  // namespace

Reading::Reading(Source& source)
    : png(png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, nullptr)) {
    if (png == nullptr) return;
    info = png_create_info_struct(png);
    png_set_read_fn(png, &source, readBytes);
}

Reading::~Reading() {
    png_destroy_read_struct(&png, &info, nullptr);
}

bool readHeader(png_structp png, png_infop info) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    return true;
}

bool isEightBitRgba(png_structp png, png_infop info) {
    return png_get_bit_depth(png, info) == 8 && png_get_color_type(png, info) == PNG_COLOR_TYPE_RGB_ALPHA;
}

void premultiply(Image& image) {
    const int pitch = image.width * Image::kBytesPerPixel;
    // SDL knows this one format only, but it treats the three colours alike and finds alpha where we keep it.
    // Each pixel is read before it is written.
    static_assert(SDL_BYTEORDER == SDL_LIL_ENDIAN);
    SDL_PremultiplyAlpha(image.width, image.height, SDL_PIXELFORMAT_ARGB8888, image.rgba.data(), pitch,
                         SDL_PIXELFORMAT_ARGB8888, image.rgba.data(), pitch);
}

}  // namespace engine::png
