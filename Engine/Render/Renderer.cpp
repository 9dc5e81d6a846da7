/*
 * Gathers shapes into batches of world-space vertices and sends a batch to the device when the
 * next shape needs another state or no longer fits. Each drawing method converts its vertices and
 * calls `select`, which may flush, before appending them. The scissor and mask stacks feed the
 * state that `select` compares. Drawing belongs between `beginFrame`, which resets the stacks, and
 * `endFrame`, which sends the last batch.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "Engine/Base/Log.h"
#include "Engine/Render/ShaderProgram.h"
#include "Engine/Render/Texture.h"

namespace engine {
namespace {

// With at most 65535 vertices the highest index is 65534, which fits in 16 bits.
constexpr std::size_t kMaxVerticesPerCall = std::numeric_limits<std::uint16_t>::max();
// For corners in the order bottom left, bottom right, top left, top right: both triangles share
// the diagonal 1-2 and wind the same way.
constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 2, 1, 3};

/// Takes vertices to the world, with the material's colour transform written into them.
class VertexConverter {
public:
    // The transform is kept by reference and must outlive the converter. As the colour transform
    // goes into the vertices, materials that differ only in it can share a draw call.
    VertexConverter(const Transform& toWorld, const Material& material) : toWorld_(toWorld) {
        if (material.program) {
            multiplier_ = material.program->multiplier();
            offset_ = material.program->offset();
        }
    }

    DeviceVertex operator()(const Vertex& vertex) const {
        const Point place = toWorld_.apply(vertex.position);
        const ColorFloat& color = vertex.color;
        return {place.x,
                place.y,
                vertex.texCoord.x,
                vertex.texCoord.y,
                color.r * multiplier_.r,
                color.g * multiplier_.g,
                color.b * multiplier_.b,
                color.a * multiplier_.a,
                offset_.r,
                offset_.g,
                offset_.b,
                offset_.a};
    }

private:
    const Transform& toWorld_;
    ColorFloat multiplier_{1, 1, 1, 1};
    ColorFloat offset_{0, 0, 0, 0};
};

// Alpha alone does not decide: a premultiplied colour with alpha 0 can still add light.
bool isClear(const DeviceVertex& v) {
    return v.alpha == 0 && v.red == 0 && v.green == 0 && v.blue == 0 && v.alphaOffset <= 0 &&
           v.redOffset <= 0 && v.greenOffset <= 0 && v.blueOffset <= 0;
}

// With these factors a fragment of all zeros leaves the screen as it was. With `Zero`, for
// instance, it would erase what is there, so it must be drawn.
bool ignoresClearFragments(BlendFunc blend) {
    return blend.destination == BlendFactor::One || blend.destination == BlendFactor::OneMinusSourceAlpha;
}

// Needs at least one vertex.
Rect boundsOf(std::span<const DeviceVertex> vertices) {
    float left = vertices[0].x, right = left, bottom = vertices[0].y, top = bottom;
    for (const DeviceVertex& vertex : vertices) {
        left = std::min(left, vertex.x);
        right = std::max(right, vertex.x);
        bottom = std::min(bottom, vertex.y);
        top = std::max(top, vertex.y);
    }
    return {left, bottom, right - left, top - bottom};
}

bool hasArea(const Rect& rect) {
    return rect.size.width > 0 && rect.size.height > 0;
}

Rect enclosing(const Rect& a, const Rect& b) {
    // An empty rectangle means nothing gathered yet; joining it would stretch the result to its
    // origin.
    if (!hasArea(a)) return b;
    const Point origin(std::min(a.minX(), b.minX()), std::min(a.minY(), b.minY()));
    return {origin, {std::max(a.maxX(), b.maxX()) - origin.x, std::max(a.maxY(), b.maxY()) - origin.y}};
}

}  // namespace

Renderer::Renderer(GraphicsDevice& device) : device_(device) {
    Texture::attachDevice(device_);
}

Renderer::~Renderer() {
    Texture::detachDevice(device_);
}

void Renderer::upload(Texture& texture) {
    texture.prepare(device_);
}

std::size_t Renderer::uploadBands(Texture& texture, std::size_t bytes) {
    return texture.isInBands() ? texture.sendWaitingBands(device_, bytes) : 0;
}

void Renderer::beginFrame(const PixelRect& viewport, Size world) {
    viewport_ = scissorPixels_ = viewport;
    world_ = world;
    drawCalls_ = 0;
    scissors_.assign(1, Rect({}, world));
    masks_.clear();
    stencil_ = {};
    stencilledAreas_.assign(stencilBits(), Rect());
    Texture::deleteAbandoned(device_);
    Texture::setDrawing(true);
    device_.beginFrame(viewport, world.width, world.height);
}

void Renderer::endFrame() {
    flush();
    Texture::setDrawing(false);
}

void Renderer::drawQuad(const Quad& quad, const Transform& toWorld, const Material& material) {
    drawQuads({&quad, 1}, toWorld, material);
}

void Renderer::drawQuads(std::span<const Quad> quads, const Transform& toWorld, const Material& material) {
    if (!isWorthDrawing(material)) return;
    const VertexConverter convert(toWorld, material);
    // While a mask is painted, clear quads count too: at a threshold of 1 their fragments still
    // set stencil bits.
    const bool skipsClear = stencil_.writeBits == 0 && ignoresClearFragments(material.blend);

    for (const Quad& quad : quads) {
        const std::array corners{convert(quad.bottomLeft), convert(quad.bottomRight), convert(quad.topLeft),
                                 convert(quad.topRight)};
        if (skipsClear && std::all_of(corners.begin(), corners.end(), isClear)) continue;
        if (!hasArea(boundsOf(corners).intersection(scissors_.back()))) continue;

        // Must come before the indices are made, since a flush empties `vertices_` and numbering
        // restarts at 0. With 8 vertices waiting, the quad gets 8, 9, 10, 10, 9, 11.
        select(material, corners.size());
        for (const std::uint16_t index : kQuadIndices)
            indices_.push_back(static_cast<std::uint16_t>(vertices_.size() + index));
        vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    }
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, const Transform& toWorld,
                             const Material& material) {
    if (!isWorthDrawing(material)) return;
    const VertexConverter convert(toWorld, material);
    // Selecting per triangle lets a long list split between triangles at the vertex limit. One or
    // two vertices left over are ignored.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        select(material, 3);
        for (const Vertex& vertex : vertices.first(3)) {
            indices_.push_back(static_cast<std::uint16_t>(vertices_.size()));
            vertices_.push_back(convert(vertex));
        }
    }
}

void Renderer::drawLine(std::span<const Point> points, float width, ColorFloat color,
                        const Transform& toWorld) {
    // The points are transformed before the line is widened, so the width is in world units and
    // does not scale with `toWorld`.
    std::vector<Point> worldPoints;
    for (const Point point : points)
        worldPoints.push_back(toWorld.apply(point));
    // A line thinner than a pixel would fall between the pixels in places.
    const float onePixel = world_.width / static_cast<float>(std::max(viewport_.width, 1));
    std::vector<Vertex> triangles;
    appendLine(triangles, worldPoints, std::max(width, onePixel), color);
    drawTriangles(triangles, {});
}

void Renderer::pushScissor(const Rect& area) {
    // Cut to the enclosing rectangle, so nesting can only shrink the area. No flush is needed
    // here: the scissor is part of the state that `select` compares.
    scissors_.push_back(area.intersection(scissors_.back()));
    scissorPixels_ = toPixels(scissors_.back());
}

void Renderer::popScissor() {
    // The first rectangle, the whole world from `beginFrame`, must stay, as drawing reads the top
    // of the stack.
    if (!ENGINE_ASSERT(scissors_.size() > 1, "no scissor rectangle to pop")) return;
    scissors_.pop_back();
    scissorPixels_ = toPixels(scissors_.back());
}

bool Renderer::beginMask(bool inverted, float alphaThreshold) {
    // Refused when the stencil bits are used up or another mask's shape is being painted. Nothing
    // is pushed then, so the caller must not call `endMask` for it, which would end the enclosing
    // mask.
    if (maskDepth() >= stencilBits() || stencil_.writeBits != 0) return false;
    // Waiting shapes go out before the stack grows, because `flush` finds the area to record by
    // the current mask depth.
    flush();
    masks_.push_back({stencil_, inverted});

    // Clearing a single bit is as slow as painting, so it is done only where an earlier mask has set it.
    const Rect used = std::exchange(stencilledAreas_[masks_.size() - 1], {});
    if (hasArea(used)) {
        const PixelRect area = toPixels(used);
        // A pixel more on each side covers what rounding to pixels may have cut off.
        device_.clearStencil(innermostMaskBit(), {area.x - 1, area.y - 1, area.width + 2, area.height + 2});
    }
    stencil_ = {.writeBits = innermostMaskBit(), .alphaThreshold = alphaThreshold};
    return true;
}

void Renderer::beginMaskedContent() {
    if (!ENGINE_ASSERT(!masks_.empty(), "no mask was begun")) return;
    flush();
    // Starting from the outer state keeps the enclosing masks in force. The new bit is always
    // tested, and expected to be set for a normal mask but unset for an inverted one.
    stencil_ = masks_.back().outer;
    stencil_.testBits |= innermostMaskBit();
    if (!masks_.back().inverted) stencil_.expectedBits |= innermostMaskBit();
}

void Renderer::endMask() {
    if (!ENGINE_ASSERT(!masks_.empty(), "no mask was begun")) return;
    // Content still waiting belongs to this mask, so it is sent before the mask is popped.
    flush();
    stencil_ = masks_.back().outer;
    masks_.pop_back();
}

bool Renderer::isWorthDrawing(const Material& material) const {
    return !scissorPixels_.isEmpty() && (!material.texture || hasArea(material.texture->bounds()));
}

void Renderer::select(const Material& material, std::size_t vertexCount) {
    const DrawState state{material.texture ? material.texture->prepare(device_) : 0, material.blend,
                          scissorPixels_, stencil_};
    // The flush sends the old batch under the old state, so `state_` changes only after it.
    if (state != state_ || vertices_.size() + vertexCount > kMaxVerticesPerCall) {
        flush();
        state_ = state;
    }
}

void Renderer::flush() {
    if (vertices_.empty()) return;
    if (state_.stencil.writeBits != 0) {
        // Remembers where this depth's bit was set, so that the next mask at the same depth clears
        // only that area.
        Rect& used = stencilledAreas_[masks_.size() - 1];
        used = enclosing(used, boundsOf(vertices_)).intersection(scissors_.front());
    }
    device_.drawTriangles(state_, vertices_, indices_);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

PixelRect Renderer::toPixels(const Rect& area) const {
    const auto column = [this](float x) {
        return static_cast<int>(std::lround(x / world_.width * viewport_.width));
    };
    const auto row = [this](float y) {
        return static_cast<int>(std::lround(y / world_.height * viewport_.height));
    };
    // Edges are rounded, not sizes, so neighbours meet without gap or overlap. With 100 units on
    // 150 pixels, 0 to 1 covers pixels 0 to 2 and 1 to 2 covers 2 to 3; rounding each width of 1.5
    // would give 2 twice.
    const int left = column(area.minX()), bottom = row(area.minY());
    return {viewport_.x + left, viewport_.y + bottom, column(area.maxX()) - left, row(area.maxY()) - bottom};
}

}  // namespace engine
