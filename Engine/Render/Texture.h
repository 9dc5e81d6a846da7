#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <optional>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/PictureBands.h"

namespace engine {

class GraphicsDevice;

/// A picture that can be drawn. One texel is one design unit.
///
/// The pixels move to the graphics card when they are first drawn, so making a texture needs no window.
class Texture : public Object {
public:
    explicit Texture(Image image);
    /// A texture whose pixels are still being decoded. They are waited for when it is first drawn; if they
    /// fail, it stays transparent.
    Texture(int width, int height, std::future<std::optional<Image>> pixels);
    /// A texture whose pixels are decoded a band at a time, and go to the card as they come. Those still
    /// missing are waited for when it is first drawn; the rows that fail stay transparent.
    explicit Texture(std::shared_ptr<PictureBands> bands);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture() override;

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    Size size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
    Rect bounds() const { return {{}, size()}; }

    /// Linear filtering, the default, or else the nearest texel.
    void setSmooth(bool smooth);

    /// Whether its pixels are at hand: they were never decoded aside, or they are decoded by now. One decoded
    /// in bands has them at hand once all are on the card.
    bool isDecoded() const;
    bool isInBands() const { return bands_ != nullptr; }
    /// The whole picture.
    bool isOnTheCard() const { return handle_ != 0 && !bands_; }
    /// The bytes of its pixels that are decoded and wait for the card.
    std::size_t waitingPixelBytes() const;
    /// Of a texture in bands: until its worker has decoded as far ahead as it may.
    void waitForBandsAhead() const;
    std::size_t pixelBytes() const {
        return static_cast<std::size_t>(width()) * static_cast<std::size_t>(height()) * Image::kBytesPerPixel;
    }

    /// The bytes of decoded pixels let go, since the last call, as their textures went to the card.
    static std::size_t takeFreedPixelBytes();

private:
    friend class Renderer;

    unsigned prepare(GraphicsDevice& device);
    /// Of a texture in bands: sends the next bands to the card, as long as fewer than `bytes` have gone,
    /// decoding them here when its worker has not. Gives the bytes sent.
    std::size_t sendWaitingBands(GraphicsDevice& device, std::size_t bytes);
    void sendBand(GraphicsDevice& device, const PictureBands::Band& band);
    /// Of a texture in bands, once all of them have been sent.
    void finishBands(GraphicsDevice& device);
    /// Frees what destroyed textures left on the card. Only between frames: a draw call may still wait for
    /// one.
    static void deleteAbandoned(GraphicsDevice& device);
    /// The device on which a texture that is destroyed between frames is deleted at once, rather than at the
    /// next frame; a scene that leaves would otherwise keep its pictures on the card while the next one
    /// decodes its own. The device attached last, of those still attached, is the one.
    static void attachDevice(GraphicsDevice& device);
    static void detachDevice(const GraphicsDevice& device);
    /// From the start of a frame's drawing to its end, destroyed textures wait for the next frame.
    static void setDrawing(bool drawing);

    Image image_;  // keeps only its size once uploaded, or while its pixels are being decoded
    std::future<std::optional<Image>> pixels_;
    std::shared_ptr<PictureBands> bands_;  // until every band is on the card
    int rowsOnTheCard_ = 0;                // of a texture in bands, from the top
    unsigned handle_ = 0;
    bool smooth_ = true;
    bool filterIsStale_ = true;
};

}  // namespace engine
