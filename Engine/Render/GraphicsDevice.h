#pragma once

#include <cstdint>
#include <span>

#include "Engine/Render/Blend.h"
#include "Engine/Render/Image.h"

namespace engine {

/// Pixels of the frame, counted from its lower left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// A vertex in world coordinates. Its fragments get `color * texel + offset * texel.alpha`.
struct DeviceVertex {
    float x, y;
    float u, v;
    float red, green, blue, alpha;
    float redOffset, greenOffset, blueOffset, alphaOffset;
};

/// What the stencil buffer does during a draw call.
struct StencilState {
    unsigned writeBits = 0;     ///< when not 0, the call sets these bits instead of painting
    float alphaThreshold = 1;   ///< below 1, only fragments with more alpha than this set bits
    unsigned testBits = 0;      ///< painting happens where these bits...
    unsigned expectedBits = 0;  ///< ...have these values

    bool operator==(const StencilState&) const = default;
};

/// Everything that two runs of triangles must share to go in one draw call.
struct DrawState {
    unsigned texture = 0;  ///< 0 for plain colour
    BlendFunc blend;
    PixelRect scissor;
    StencilState stencil;

    bool operator==(const DrawState&) const = default;
};

/// The graphics card as the renderer sees it. Main thread only.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual int stencilBits() const = 0;

    /// Clears the whole frame to black and maps the world's (0, 0) to (width, height) onto the viewport.
    virtual void beginFrame(const PixelRect& viewport, float worldWidth, float worldHeight) = 0;
    virtual void clearStencil(unsigned bits, const PixelRect& area) = 0;
    virtual void drawTriangles(const DrawState& state, std::span<const DeviceVertex> vertices,
                               std::span<const std::uint16_t> indices) = 0;

    /// The result is opaque.
    virtual Image readPixels(const PixelRect& area) = 0;

    /// Never 0.
    virtual unsigned createTexture(const Image& image) = 0;
    /// Never 0. Its pixels are undefined until they are written.
    virtual unsigned createBlankTexture(int width, int height) = 0;
    /// Writes the rows of the image over those of the texture, from `firstRow` down. The image is as wide as
    /// the texture.
    virtual void writeTextureRows(unsigned texture, int firstRow, const Image& rows) = 0;
    virtual void setTextureSmooth(unsigned texture, bool smooth) = 0;
    virtual void deleteTexture(unsigned texture) = 0;
};

}  // namespace engine
