#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <memory>

#include "Engine/Backend/PngReading.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Image.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Pictures also arrive from the network, so only the common decoders get to see them.
SDL_Surface* decodeSurface(std::span<const std::uint8_t> bytes) {
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (!bytes.empty() && bytes.size() <= INT_MAX) {
        const Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
        if (IMG_isPNG(stream.get())) return IMG_LoadPNG_RW(stream.get());
        if (IMG_isJPG(stream.get())) return IMG_LoadJPG_RW(stream.get());
        if (IMG_isGIF(stream.get())) return IMG_LoadGIF_RW(stream.get());
    }
    SDL_SetError("unknown format");
    return nullptr;
}

// Eight-bit RGBA, the kind of PNG that the package holds, is read by libpng straight into the picture's own
// pixels. SDL_image would read it into a surface of its own, which then had to be copied: two whole copies of
// every picture being decoded, on each decoding thread at once. The pixels come out exactly as SDL_image
// gives them, since neither transforms them; every other kind of PNG, and every failure, is left to
// SDL_image, so that it reads and reports those as before.

std::optional<Image> decodeRgbaPng(std::span<const std::uint8_t> bytes) {
    png::Source source{bytes};
    png::Reading reading(source);
    const auto size = png::openRgba(reading, /*mayBeInterlaced=*/true);
    if (!size) return std::nullopt;
    Image image{size->width, size->height, {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * Image::kBytesPerPixel);
    if (!png::readRows(reading, image, image.height)) return std::nullopt;
    return image;
}

std::size_t appendToVector(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(stream->hidden.unknown.data1);
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size * count);
    return count;
}

std::vector<std::uint8_t> withStraightAlpha(std::vector<std::uint8_t> rgba) {
    std::uint8_t* const end = rgba.data() + rgba.size();
    for (std::uint8_t* pixel = rgba.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        const int alpha = pixel[3];
        if (alpha == 0 || alpha == 255) continue;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] =
                static_cast<std::uint8_t>(std::min(255, (pixel[channel] * 255 + alpha / 2) / alpha));
    }
    return rgba;
}

}  // namespace

std::optional<Image> Image::decode(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (std::optional<Image> image = decodeRgbaPng(bytes)) {
        png::premultiplyInto(image->rgba.data(), image->width * kBytesPerPixel, *image);
        return image;
    }
    Surface surface(decodeSurface(bytes), SDL_FreeSurface);
    if (surface && std::max(surface->w, surface->h) > Image::kLargestSide) {
        surface.reset();
        SDL_SetError("too large");
    }
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) {
        logError("Cannot decode the picture %s: %s", name.c_str(), SDL_GetError());
        return std::nullopt;
    }

    Image image{surface->w, surface->h, {}};
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * kBytesPerPixel);
    png::premultiplyInto(surface->pixels, surface->pitch, image);
    return image;
}

void Image::endDecodingThread() {
    SDL_TLSCleanup();  // the last error, which SDL keeps for each thread
}

std::vector<std::uint8_t> Image::encodePng() const {
    auto pixels = withStraightAlpha(rgba);
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, kBytesPerPixel * CHAR_BIT,
                                           width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::vector<std::uint8_t> png;
    SDL_RWops stream{};
    stream.write = appendToVector;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.hidden.unknown.data1 = &png;
    if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        logError("Cannot encode a picture: %s", SDL_GetError());
        return {};
    }
    return png;
}

}  // namespace engine
