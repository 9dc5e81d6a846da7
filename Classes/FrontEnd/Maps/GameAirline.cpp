/*
 * Draws a dotted curve around the node's own origin and uncovers it behind a moving aircraft. The
 * two end points become a cubic curve, which is then sampled into dots stored from start to end.
 * While the node is on stage, each update finds the dot nearest to the aircraft, hides those after
 * it and turns the aircraft along the curve. That works only because the order of the dots is the
 * order of travel.
 */
#include "FrontEnd/Maps/GameAirline.h"

#include <algorithm>

#include "Engine/Nodes/Sprite.h"
#include "Engine/Nodes/SpriteBatch.h"
#include "flash/FlashItem.h"

using engine::Point;

namespace {
// The bulge grows evenly between these two lengths.
constexpr float kStraightLength = 52;
constexpr float kFullBulgeLength = 758;
constexpr float kFullBulge = 80;

constexpr std::size_t kDotCapacity = 50;
constexpr float kDotSpacing = 20;
constexpr float kProbeStep = 0.1F;
constexpr float kShortestProbe = 0.01F;
// A little over 1, so that a step which reaches the end with a rounding error still gets its dot.
constexpr float kLastStep = 1.01F;

/// The aircraft is drawn heading for the upper left.
constexpr float kDrawnHeading = 135;
}  // namespace

// The four weights add up to 1 for any t, also for one beyond 1, where the curve simply runs on.
// The spacing of the last dots relies on that.
float GameAirline::bezierat(float a, float b, float c, float d, float t) {
    const float u = 1 - t;
    return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

Point GameAirline::pointAt(float t) const {
    return {bezierat(start_.x, curve_.control1.x, curve_.control2.x, curve_.end.x, t),
            bezierat(start_.y, curve_.control1.y, curve_.control2.y, curve_.end.y, t)};
}

void GameAirline::initLintWithStartToEnd(Point start, Point end) {
    const Point way = end - start;
    const float length = std::clamp(way.length(), kStraightLength, kFullBulgeLength);
    // A way of 405 gives (405 - 52) * 80 / 706 = 40. At 52 or less the bulge is 0 and the line is
    // straight.
    const float bulge = (length - kStraightLength) * kFullBulge / (kFullBulgeLength - kStraightLength);
    // This is the way turned by a right angle, so (405, 0) puts both control points at (0, -40).
    // The curve itself reaches three quarters of that, 30 at its middle.
    const Point control = Point(way.y, -way.x).normalized() * bulge;

    start_ = -way / 2;
    curve_ = {.control1 = control, .control2 = control, .end = way / 2};
    layDots();
}

void GameAirline::layDots() {
    if (!batch_) {
        batch_ = engine::SpriteBatch::create("image/line_point.png", kDotCapacity);
        addChild(batch_);
    }
    batch_->removeAllChildren();
    // These pointers belong to the children just removed, so both lists must be emptied together.
    dots_.clear();

    float t = 0;
    while (t <= kLastStep) {
        Node* dot = dots_.emplace_back(engine::Sprite::create(batch_->getTexture()));
        dot->setPosition(pointAt(t));
        batch_->addChild(dot);

        // Equal steps of t are not equal distances, so the distance covered by a step of 0.1 is
        // measured first. If it is 40, t grows by 20 / 40 * 0.1 = 0.05, which puts the next dot
        // about 20 away. Where the curve hardly moves, the fixed step avoids a division by almost
        // zero.
        const float probe = dot->getPosition().distanceTo(pointAt(t + kProbeStep));
        t += probe > kShortestProbe ? kDotSpacing / probe * kProbeStep : kProbeStep;
    }
}

void GameAirline::setFollowAircraft(flash::FlashItem* aircraft) {
    aircraft_ = aircraft;
    // Brings dots and heading up to date at once, without waiting for the next frame.
    update(0);
}

void GameAirline::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void GameAirline::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void GameAirline::update(float /*dt*/) {
    if (!aircraft_ || dots_.empty()) return;

    const Point place = toLocal(aircraft_->getWorldPosition());
    const auto nearest = std::ranges::min_element(
        dots_, {}, [place](const Node* dot) { return dot->getPosition().distanceTo(place); });
    for (auto dot = dots_.begin(); dot != dots_.end(); ++dot)
        (*dot)->setVisible(dot <= nearest);

    if (dots_.size() < 2) return;
    // The last dot has no successor, so there the heading comes from the last pair: with five dots
    // and the fifth nearest, from the fourth to the fifth.
    const auto from = std::min(nearest, dots_.end() - 2);
    const float heading = engine::toDegrees((from[1]->getPosition() - from[0]->getPosition()).angle());
    for (const char* name : {"fly", "drop"}) {
        // A heading of 135 needs no turn, and one of 0, to the right, gives a rotation of 135.
        if (Node* body = aircraft_->findSymbol(name)) body->setRotation(kDrawnHeading - heading);
    }
}
