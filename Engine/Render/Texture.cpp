#include "Engine/Render/Texture.h"

#include <chrono>
#include <utility>

#include "Engine/Base/Log.h"
#include "Engine/Render/GraphicsDevice.h"

namespace engine {
namespace {

struct Disposal {
    std::vector<unsigned> abandoned;
    std::vector<GraphicsDevice*> devices;  // the last is the one in use
    bool isDrawing = false;
    std::size_t freedPixelBytes = 0;
};

Disposal& disposal() {
    static auto* const kept = new Disposal;  // outlives every texture
    return *kept;
}

bool isWhole(const Image& image) {
    return image.width >= 0 && image.height >= 0 &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * Image::kBytesPerPixel;
}

}  // namespace

Texture::Texture(Image image) : image_(std::move(image)) {
    if (!ENGINE_ASSERT(isWhole(image_), "the pixels do not match the size of the image")) image_ = {};
}

Texture::Texture(int width, int height, std::future<std::optional<Image>> pixels)
    : image_{width, height, {}}, pixels_(std::move(pixels)) {}

Texture::~Texture() {
    if (handle_ == 0) return;
    Disposal& dispose = disposal();
    if (!dispose.devices.empty() && !dispose.isDrawing)
        dispose.devices.back()->deleteTexture(handle_);
    else
        dispose.abandoned.push_back(handle_);
}

bool Texture::isDecoded() const {
    return !pixels_.valid() || pixels_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    filterIsStale_ = true;
}

unsigned Texture::prepare(GraphicsDevice& device) {
    if (pixels_.valid()) {
        std::optional<Image> decoded = pixels_.get();
        if (decoded && decoded->width == image_.width && decoded->height == image_.height)
            image_ = std::move(*decoded);
        else
            image_.rgba.assign(static_cast<std::size_t>(image_.width) * image_.height * Image::kBytesPerPixel,
                               0);
    }
    if (handle_ == 0) {
        handle_ = device.createTexture(image_);
        disposal().freedPixelBytes += image_.rgba.size();
        image_.rgba = std::vector<std::uint8_t>();
    }
    if (std::exchange(filterIsStale_, false)) device.setTextureSmooth(handle_, smooth_);
    return handle_;
}

std::size_t Texture::takeFreedPixelBytes() {
    return std::exchange(disposal().freedPixelBytes, 0);
}

void Texture::deleteAbandoned(GraphicsDevice& device) {
    for (const unsigned handle : std::exchange(disposal().abandoned, {}))
        device.deleteTexture(handle);
}

void Texture::attachDevice(GraphicsDevice& device) {
    disposal().devices.push_back(&device);
}

void Texture::detachDevice(const GraphicsDevice& device) {
    std::erase(disposal().devices, &device);
}

void Texture::setDrawing(bool drawing) {
    disposal().isDrawing = drawing;
}

}  // namespace engine
