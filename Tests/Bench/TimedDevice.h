#pragma once

#include <cstdint>

#include "Engine/Render/GraphicsDevice.h"

namespace bench {

/// Passes every call on to the real device, and adds up the time that the driver spends in those that draw.
///
/// Without a graphics card the driver's draw calls shade the vertices and sort the triangles into tiles
/// then and there, which is the rasteriser's work done early; the time outside them is the game's own.
class TimedDevice final : public engine::GraphicsDevice {
public:
    explicit TimedDevice(engine::GraphicsDevice& device) : device_(device) {}

    /// Since the last call.
    std::int64_t takeDrawingNanoseconds();
    /// The same in the drawing thread's own processor time.
    std::int64_t takeDrawingThreadNanoseconds();

    int stencilBits() const override { return device_.stencilBits(); }
    void beginFrame(const engine::PixelRect& viewport, float worldWidth, float worldHeight) override;
    void clearStencil(unsigned bits, const engine::PixelRect& area) override;
    void drawTriangles(const engine::DrawState& state, std::span<const engine::DeviceVertex> vertices,
                       std::span<const std::uint16_t> indices) override;
    engine::Image readPixels(const engine::PixelRect& area) override { return device_.readPixels(area); }
    unsigned createTexture(const engine::Image& image) override { return device_.createTexture(image); }
    unsigned createBlankTexture(int width, int height) override {
        return device_.createBlankTexture(width, height);
    }
    void writeTextureRows(unsigned texture, int firstRow, const engine::Image& rows) override {
        device_.writeTextureRows(texture, firstRow, rows);
    }
    void setTextureSmooth(unsigned texture, bool smooth) override {
        device_.setTextureSmooth(texture, smooth);
    }
    void deleteTexture(unsigned texture) override { device_.deleteTexture(texture); }

private:
    engine::GraphicsDevice& device_;
    std::int64_t drawing_ = 0;
    std::int64_t drawingThread_ = 0;
};

}  // namespace bench
