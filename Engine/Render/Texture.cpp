/*
 * Takes a picture's pixels to the graphics card from one of three sources: an image at hand, a
 * future, or bands that come one by one. `prepare` finishes whichever it is and gives the card's
 * handle, while `sendWaitingBands` moves part of a picture in bands. Destroyed textures are
 * deleted at once or queued, as the shared disposal state tells, and `deleteAbandoned` empties
 * that queue.
 */
#include "Engine/Render/Texture.h"

#include <algorithm>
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
    // The signs are checked first, since a negative side cast to `std::size_t` would become a huge
    // number.
    return image.width >= 0 && image.height >= 0 &&
           image.rgba.size() == static_cast<std::size_t>(image.width) * image.height * Image::kBytesPerPixel;
}

}  // namespace

Texture::Texture(Image image) : image_(std::move(image)) {
    if (!ENGINE_ASSERT(isWhole(image_), "the pixels do not match the size of the image")) image_ = {};
}

Texture::Texture(int width, int height, std::future<std::optional<Image>> pixels)
    : image_{width, height, {}}, pixels_(std::move(pixels)) {}

Texture::Texture(std::shared_ptr<PictureBands> bands)
    : image_{bands->width(), bands->height(), {}}, bands_(std::move(bands)) {}

Texture::~Texture() {
    if (bands_) bands_->abandon();
    if (handle_ == 0) return;
    Disposal& dispose = disposal();
    // With no device attached, the handle is queued as it is during drawing.
    if (!dispose.devices.empty() && !dispose.isDrawing)
        dispose.devices.back()->deleteTexture(handle_);
    else
        dispose.abandoned.push_back(handle_);
}

bool Texture::isDecoded() const {
    if (bands_) return false;
    // A wait of zero seconds only polls. After `prepare` has called `get`, the future is no longer
    // valid, which also counts as decoded.
    return !pixels_.valid() || pixels_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void Texture::waitForBandsAhead() const {
    if (bands_) bands_->waitUntilIdle();
}

std::size_t Texture::waitingPixelBytes() const {
    if (bands_) return bands_->waitingBytes();
    if (handle_ != 0) return 0;
    return isDecoded() ? pixelBytes() : 0;
}

void Texture::setSmooth(bool smooth) {
    smooth_ = smooth;
    filterIsStale_ = true;
}

unsigned Texture::prepare(GraphicsDevice& device) {
    if (bands_) {
        while (std::optional<PictureBands::Band> band = bands_->next())
            sendBand(device, *band);
        finishBands(device);
    }
    if (pixels_.valid()) {
        // `get` empties the future, so this runs once. The size was given out before decoding, so
        // pixels of another size are refused like a failure, and transparent ones of the promised
        // size take their place.
        std::optional<Image> decoded = pixels_.get();
        if (decoded && decoded->width == image_.width && decoded->height == image_.height)
            image_ = std::move(*decoded);
        else
            image_.rgba.assign(static_cast<std::size_t>(image_.width) * image_.height * Image::kBytesPerPixel,
                               0);
    }
    // Skipped when `sendBand` has already made the handle.
    if (handle_ == 0) {
        handle_ = device.createTexture(image_);
        disposal().freedPixelBytes += image_.rgba.size();
        // Assigning a new vector gives the memory back; `clear` would keep its capacity.
        image_.rgba = std::vector<std::uint8_t>();
    }
    // The flag starts true, so the first call sets the filter, and later ones do so only after
    // `setSmooth`.
    if (std::exchange(filterIsStale_, false)) device.setTextureSmooth(handle_, smooth_);
    return handle_;
}

std::size_t Texture::sendWaitingBands(GraphicsDevice& device, std::size_t bytes) {
    std::size_t sent = 0;
    // The limit is checked before each band, so the last one may pass it: with a limit of 100 and
    // bands of 60 bytes, two go and 120 is returned.
    while (sent < bytes) {
        std::optional<PictureBands::Band> band = bands_->next();
        if (!band) break;
        sendBand(device, *band);
        sent += band->pixels.rgba.size();
    }
    // Running out of `bytes` also ends the loop, so the bands are let go only once they are done.
    if (bands_->isDone()) finishBands(device);
    return sent;
}

void Texture::sendBand(GraphicsDevice& device, const PictureBands::Band& band) {
    if (handle_ == 0) handle_ = device.createBlankTexture(width(), height());
    device.writeTextureRows(handle_, band.firstRow, band.pixels);
    // A band's pixels are not counted as freed: a block as large as a band is mapped on its own, and goes
    // back to the system as it is freed, so the heap needs no trimming for it.
    rowsOnTheCard_ = band.firstRow + band.pixels.height;
}

void Texture::finishBands(GraphicsDevice& device) {
    // The rows that never came, after a failure, are made transparent a band's worth at a time.
    const std::size_t pitch = static_cast<std::size_t>(width()) * Image::kBytesPerPixel;
    const int rowsPerBand = PictureBands::rowsPerBand(width());
    // `sendBand` moves `rowsOnTheCard_` on, which ends the loop. At 32 rows a band, a picture of
    // 100 rows that stopped at 40 gets blocks of 32 and 28.
    while (rowsOnTheCard_ < height()) {
        const int rows = std::min(rowsPerBand, height() - rowsOnTheCard_);
        sendBand(device, {rowsOnTheCard_, Image{width(), rows, std::vector<std::uint8_t>(pitch * rows, 0)}});
    }
    bands_.reset();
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
    // If this was the last in the list, the device attached before it is in use again.
    std::erase(disposal().devices, &device);
}

void Texture::setDrawing(bool drawing) {
    disposal().isDrawing = drawing;
}

}  // namespace engine
