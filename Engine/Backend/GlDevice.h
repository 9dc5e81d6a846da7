#pragma once

#include "Engine/Backend/GlProgram.h"
#include "Engine/Render/GraphicsDevice.h"

namespace engine {

/// Draws with OpenGL ES 2.0. Its context must be current from construction to destruction.
class GlDevice final : public GraphicsDevice {
public:
    GlDevice();

    /// False when the driver rejected the programs.
    bool isUsable() const;

    int stencilBits() const override { return stencilBits_; }
    void beginFrame(const PixelRect& viewport, float worldWidth, float worldHeight) override;
    void clearStencil(unsigned bits, const PixelRect& area) override;
    void drawTriangles(const DrawState& state, std::span<const DeviceVertex> vertices,
                       std::span<const std::uint16_t> indices) override;
    Image readPixels(const PixelRect& area) override;
    unsigned createTexture(const Image& image) override;
    unsigned createBlankTexture(int width, int height) override;
    void writeTextureRows(unsigned texture, int firstRow, const Image& rows) override;
    void setTextureSmooth(unsigned texture, bool smooth) override;
    void deleteTexture(unsigned texture) override;

private:
    void useProgram(const DrawState& state, std::span<const DeviceVertex> vertices);

    // Where there is no graphics card each operation of a fragment shader counts, so every call gets the
    // cheapest program that can draw it.
    GlProgram solid_;
    GlProgram textured_;
    GlProgram texturedWithOffset_;
    GlProgram alphaTested_;

    GlProgram::Matrix projection_{};
    GLint stencilBits_ = 0;
};

}  // namespace engine
