#include "Tests/Bench/TimedDevice.h"

#include <utility>

#include "Tests/Bench/Child.h"

namespace bench {
namespace {

/// Adds the time of its own life to a sum.
class Span {
public:
    explicit Span(std::int64_t& sum) : sum_(sum), start_(steadyNanoseconds()) {}
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;
    ~Span() { sum_ += steadyNanoseconds() - start_; }

private:
    std::int64_t& sum_;
    std::int64_t start_;
};

}  // namespace

std::int64_t TimedDevice::takeDrawingNanoseconds() {
    return std::exchange(drawing_, 0);
}

void TimedDevice::beginFrame(const engine::PixelRect& viewport, float worldWidth, float worldHeight) {
    const Span span(drawing_);
    device_.beginFrame(viewport, worldWidth, worldHeight);
}

void TimedDevice::clearStencil(unsigned bits, const engine::PixelRect& area) {
    const Span span(drawing_);
    device_.clearStencil(bits, area);
}

void TimedDevice::drawTriangles(const engine::DrawState& state,
                                std::span<const engine::DeviceVertex> vertices,
                                std::span<const std::uint16_t> indices) {
    const Span span(drawing_);
    device_.drawTriangles(state, vertices, indices);
}

}  // namespace bench
