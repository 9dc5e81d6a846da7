/*
 * Draws a ribbon through the places that a point has recently passed. `setPosition` only records
 * the point; `update` ages the joints, drops the faded ones and adds new ones, and `draw` spans a
 * quad between neighbours. Joints appear only after the point has moved, so `draw` can rely on
 * `head_` being set.
 */
#include "Engine/Effects/MotionStreak.h"

#include <algorithm>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextureCache.h"

namespace engine {
namespace {

/// After the usual updates, which move the head.
constexpr int kUpdatePriority = 1;

}  // namespace

MotionStreak* MotionStreak::create(float fadeSeconds, float shortestSegment, float width, Color color,
                                   const std::string& textureFile) {
    auto* streak =
        make<MotionStreak>(fadeSeconds, shortestSegment, width, TextureCache::shared().load(textureFile));
    streak->setColor(color);
    return streak;
}

MotionStreak::MotionStreak(float fadeSeconds, float shortestSegment, float width, Texture* texture)
    : fadeSeconds_(fadeSeconds), shortestSegment_(shortestSegment), width_(width), texture_(texture) {}

MotionStreak::~MotionStreak() = default;

void MotionStreak::onEnter() {
    Node::onEnter();
    scheduleUpdate(kUpdatePriority);
}

void MotionStreak::update(float dt) {
    for (Joint& joint : joints_)
        joint.age += dt;
    std::erase_if(joints_, [this](const Joint& joint) { return joint.age >= fadeSeconds_; });

    // The first update after the point is placed has no earlier place to start from, so no ribbon
    // reaches in from the origin.
    const std::optional<Point> from = std::exchange(lastHead_, head_);
    if (!from || from == head_) {
        headAge_ += dt;
        return;
    }
    headAge_ = 0;
    if (joints_.empty()) joints_.push_back({*from, dt});
    if (joints_.back().place.distanceTo(*head_) >= shortestSegment_) joints_.push_back({*head_});
}

void MotionStreak::draw(Renderer& renderer) {
    if (joints_.empty()) return;
    std::vector<Joint> path(joints_.begin(), joints_.end());
    // The last joint slides along with the head, so the ribbon grows smoothly and has no stub of a segment.
    if (path.size() > 1) path.pop_back();
    // `headAge_` is 0 while the point moves, so this end has full strength; at a standstill it
    // fades like the rest.
    path.push_back({*head_, headAge_});

    Quad segment;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // Taken from the neighbour before to the one after, which halves a corner: for (0,0),
        // (10,0), (10,10) the middle point faces along the diagonal.
        const Point along =
            (path[std::min(i + 1, path.size() - 1)].place - path[i > 0 ? i - 1 : 0].place).normalized();
        const Point left = Point(-along.y, along.x) * (width_ / 2);
        const float strength = std::max(1 - path[i].age / fadeSeconds_, 0.0f);
        const ColorFloat color =
            premultiplied(getDisplayedColor(), static_cast<std::uint8_t>(getDisplayedOpacity() * strength));
        // Even a single joint makes two points with the head, so the divisor is at least 1.
        const float v = static_cast<float>(i) / (path.size() - 1);
        segment = {segment.topLeft,
                   segment.topRight,
                   {path[i].place + left, color, {0, v}},
                   {path[i].place - left, color, {1, v}}};
        if (i > 0) renderer.drawQuad(segment, drawTransform(), {texture_, kBlendNormal});
    }
}

}  // namespace engine
