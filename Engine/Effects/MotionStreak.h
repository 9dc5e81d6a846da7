#pragma once

#include <deque>
#include <optional>
#include <string>

#include "Engine/Scene/Node.h"

namespace engine {

class Texture;

/// A ribbon that trails behind a moving point and fades away.
///
/// `setPosition` moves that point through the parent's space; the node itself stays at the origin. The
/// texture's width lies across the ribbon and its height along it, with the top at the tail.
class MotionStreak : public Node {
public:
    /// A missing picture is logged and gives a ribbon of plain colour.
    static MotionStreak* create(float fadeSeconds, float shortestSegment, float width, Color color,
                                const std::string& textureFile);

    MotionStreak(float fadeSeconds, float shortestSegment, float width, Texture* texture);
    ~MotionStreak() override;

    using Node::setPosition;
    void setPosition(Point position) override { head_ = position; }

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer) override;

private:
    struct Joint {
        Point place;
        float age = 0;
    };

    float fadeSeconds_;
    float shortestSegment_;
    float width_;
    Ref<Texture> texture_;
    std::optional<Point> head_;  // empty until it is first placed
    std::optional<Point> lastHead_;
    float headAge_ = 0;         // how long it has stood still
    std::deque<Joint> joints_;  // the oldest first
};

}  // namespace engine
