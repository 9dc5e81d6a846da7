#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "Engine/Base/Object.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Render/Mesh.h"

namespace engine {

/// Paints what the nodes hand it, in the order given.
///
/// Consecutive draws that share texture, blend function and clipping go to the graphics card in one draw
/// call, so nodes need not batch by themselves. Quads that are off screen or fully transparent cost nothing.
class Renderer {
public:
    explicit Renderer(GraphicsDevice& device);
    ~Renderer();

    void beginFrame(const PixelRect& viewport, Size world);
    /// Moves the texture's pixels to the graphics card now rather than at its first draw, for a caller that
    /// has time to spare. Outside a frame.
    void upload(Texture& texture);
    /// Of a texture decoded in bands: sends the next bands to the card, as long as fewer than `bytes` have
    /// gone, and gives the bytes sent. Outside a frame.
    std::size_t uploadBands(Texture& texture, std::size_t bytes);
    void endFrame();
    /// Of the frame under way, or else of the last one.
    int drawCallCount() const { return drawCalls_; }
    /// The viewport as it was last drawn.
    Image readPixels() { return device_.readPixels(viewport_); }

    void drawQuad(const Quad& quad, const Transform& toWorld, const Material& material = {});
    void drawQuads(std::span<const Quad> quads, const Transform& toWorld, const Material& material = {});
    /// Three vertices a triangle.
    void drawTriangles(std::span<const Vertex> vertices, const Transform& toWorld,
                       const Material& material = {});
    /// A line through the points, in a premultiplied colour. Its width is in world units, whatever the
    /// transform.
    void drawLine(std::span<const Point> points, float width, ColorFloat color, const Transform& toWorld);

    /// Limits drawing to a rectangle of the world, within the limits already set.
    void pushScissor(const Rect& area);
    void popScissor();

    /// Masks take one stencil bit each, so they nest this deep.
    int stencilBits() const { return device_.stencilBits(); }
    /// What it draws with.
    GraphicsDevice& device() { return device_; }
    int maskDepth() const { return static_cast<int>(masks_.size()); }

    /// What is drawn from here on is not painted but forms a mask; with a threshold below 1, only where its
    /// alpha is above that. False, with nothing begun, when no stencil bit is left or a mask is being formed.
    bool beginMask(bool inverted = false, float alphaThreshold = 1);
    /// What is drawn from here to `endMask` shows only inside the mask, or only outside an inverted one.
    void beginMaskedContent();
    void endMask();

private:
    struct Mask {
        StencilState outer;
        bool inverted = false;
    };

    bool isWorthDrawing(const Material& material) const;
    void select(const Material& material, std::size_t vertexCount);
    void flush();
    PixelRect toPixels(const Rect& area) const;
    unsigned innermostMaskBit() const { return 1U << (masks_.size() - 1); }

    GraphicsDevice& device_;
    PixelRect viewport_;
    Size world_;
    int drawCalls_ = 0;

    std::vector<Rect> scissors_;  // never empty during a frame: the first is the world
    PixelRect scissorPixels_;
    std::vector<Mask> masks_;
    StencilState stencil_;
    std::vector<Rect> stencilledAreas_;  // by bit: where it has been set since it was last cleared

    // The draw call that is being collected.
    DrawState state_;
    std::vector<DeviceVertex> vertices_;
    std::vector<std::uint16_t> indices_;
};

}  // namespace engine
