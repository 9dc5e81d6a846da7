/*
 * Works out where parts lie and how long they last, and reshapes them for the timeline. Poses
 * combine through changedBy, which poseAt uses to lay a tween's change over the resting pose. wrap
 * and makeSymbol both put content inside a symbol, but differ in how much of the part goes with
 * it.
 */
#include "Tools/ContentCompiler/Documents/Model.h"

#include <cmath>
#include <numbers>

namespace content {

Pose Pose::changedBy(const Pose& change) const {
    // Tints do not mix: a change with a share above 0 replaces colour and share together,
    // otherwise the pose keeps its own.
    const Pose& tinted = change.tintShare > 0 ? change : *this;
    return {at + change.at,     scale * change.scale, rotation + change.rotation,
            skew + change.skew, alpha * change.alpha, tinted.tint,
            tinted.tintShare};
}

Box Pose::place(const Box& box) const {
    Box placed;
    if (box.empty()) return placed;
    const double sine = std::sin(rotation * std::numbers::pi / 180);
    const double cosine = std::cos(rotation * std::numbers::pi / 180);
    for (const Vec corner : Shape::rectangle(box).points) {
        const Vec point = corner * scale;
        // Scale comes first, then the turn, then the shift. At 90 degrees the corner 1, 0 lands on
        // 0, -1, which is clockwise with y upwards.
        placed.add(at + Vec{point.x * cosine + point.y * sine, point.y * cosine - point.x * sine});
    }
    return placed;
}

Shape Shape::rectangle(const Box& box) {
    return {{box.low, {box.high.x, box.low.y}, box.high, {box.low.x, box.high.y}}};
}

Box Shape::bounds() const {
    Box box;
    for (const Vec point : points)
        box.add(point);
    return box;
}

Pose Part::poseAt(int frame) const {
    if (tween.empty()) return pose;
    // Past the end of the tween the last change holds: with 10 entries, frame 25 uses entry 9.
    return pose.changedBy(tween[std::min(static_cast<std::size_t>(frame), tween.size() - 1)]);
}

int Part::framesNeeded() const {
    return lastFrame ? *lastFrame + 1 : std::max(firstFrame + 1, static_cast<int>(tween.size()));
}

void Part::wrap() {
    Part outer{Symbol{}, where};
    // The length must be read before the part is moved from. Pose, tween, name and layer all go
    // inside, and the outer part starts with defaults.
    outer.symbol()->length = framesNeeded();
    outer.symbol()->parts.push_back(std::move(*this));
    *this = std::move(outer);
}

void Part::makeSymbol() {
    if (symbol() != nullptr) return;
    Symbol holder;
    // Only the content moves inward. Pose, tween and instance stay on this part, so they now act
    // on the symbol.
    holder.parts.push_back({std::move(content), where});
    content = std::move(holder);
}

}  // namespace content
