/*
 * Draws a ribbon by moving a bare head node along the points and having a streak copy its position
 * in each update. The head's action sequence sets the whole timing: wait, one curve per leg,
 * linger. Its last step removes the trail from its parent.
 */
#include "Game/GameScene/Feedback/MotionTrail.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Effects/MotionStreak.h"

using engine::Point;
namespace act = engine::act;

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kShortestSegment = 20;
constexpr float kWidth = 30;
constexpr float kBulge = 40;
constexpr float kLingerSeconds = 2;

}  // namespace

MotionTrail::MotionTrail(float delay, const std::vector<Point>& points) : head_(engine::make<Node>()) {
    addChild(head_);
    // The list must hold at least one point, since front() on an empty vector is undefined.
    head_->setPosition(points.front());

    std::vector<engine::Action*> steps{act::delay(delay)};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point from = points[i - 1];
        const Point to = points[i];
        // Both control points sit beside the middle of the leg, against its horizontal direction.
        // From (0, 0) to (100, 200) the middle is (50, 100) and the bend (10, 100).
        const Point bend = lerp(from, to, 0.5F) + Point(to.x >= from.x ? -kBulge : kBulge, 0);
        steps.push_back(act::bezierTo(kSecondsPerLeg, {bend, bend, to}));
    }
    // Must outlast kFadeSeconds, or the end of the ribbon would vanish before it has faded.
    steps.push_back(act::delay(kLingerSeconds));
    steps.push_back(act::call([this] { closeStreak(); }));
    head_->runAction(act::sequence(steps));
    startStreak();
}

void MotionTrail::startStreak() {
    streak_ = engine::MotionStreak::create(kFadeSeconds, kShortestSegment, kWidth, engine::kWhite,
                                           "image/rainbow.png");
    addChild(streak_);
    scheduleUpdate();
}

void MotionTrail::updateStreaks() {
    streak_->setPosition(head_->getPosition());
}
