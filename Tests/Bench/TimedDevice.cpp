/*
 * Forwards the drawing calls to the wrapped device and charges the time spent inside them to two
 * running sums, one by the steady clock and one by the thread's processor time. Each call holds a
 * Span on its stack, so the sums grow as the call returns. Taking a sum also sets it to zero, and
 * the two are taken independently.
 */
#include "Tests/Bench/TimedDevice.h"

#include <utility>

#include "Tests/Bench/Child.h"

namespace bench {
namespace {

/// Adds the time of its own life to a sum, and the thread's processor time to another.
class Span {
public:
    Span(std::int64_t& sum, std::int64_t& threadSum)
        : sum_(sum), threadSum_(threadSum), start_(steadyNanoseconds()), threadStart_(threadNanoseconds()) {}
    Span(const Span&) = delete;
    Span& operator=(const Span&) = delete;
    ~Span() {
        // The thread's clock is read last at the start, by the order of the members below, and
        // first here, so its interval lies within the steady one.
        threadSum_ += threadNanoseconds() - threadStart_;
        sum_ += steadyNanoseconds() - start_;
    }

private:
    std::int64_t& sum_;
    std::int64_t& threadSum_;
    std::int64_t start_;
    std::int64_t threadStart_;
};

}  // namespace

std::int64_t TimedDevice::takeDrawingNanoseconds() {
    return std::exchange(drawing_, 0);
}

std::int64_t TimedDevice::takeDrawingThreadNanoseconds() {
    return std::exchange(drawingThread_, 0);
}

void TimedDevice::beginFrame(const engine::PixelRect& viewport, float worldWidth, float worldHeight) {
    const Span span(drawing_, drawingThread_);
    device_.beginFrame(viewport, worldWidth, worldHeight);
}

void TimedDevice::clearStencil(unsigned bits, const engine::PixelRect& area) {
    const Span span(drawing_, drawingThread_);
    device_.clearStencil(bits, area);
}

void TimedDevice::drawTriangles(const engine::DrawState& state,
                                std::span<const engine::DeviceVertex> vertices,
                                std::span<const std::uint16_t> indices) {
    const Span span(drawing_, drawingThread_);
    device_.drawTriangles(state, vertices, indices);
}

}  // namespace bench
