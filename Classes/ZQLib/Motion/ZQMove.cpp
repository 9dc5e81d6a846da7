/*
 * Moves a point towards a target in whole units. A subclass's calTargetPos works out the step, and
 * pointToPointByStep applies it to each axis and stops it at the target. setMoveTo comes first, as
 * it sets the points that the steps work on.
 */
#include "ZQLib/Motion/ZQMove.h"

#include <cmath>

namespace zqLib {

using engine::Point;

namespace {

void stepAxis(float& current, float target, float& step) {
    if (current == target) step = 0;
    current += step;
    if ((step > 0 && current > target) || (step < 0 && current < target)) current = target;
}

// Rounds towards zero but never a non-zero share down to nothing: 2.7 gives 2 and -0.3 gives -1.
// Otherwise ease-in would stall just short of the target.
float wholeStep(float step) {
    return step != 0 && std::abs(step) < 1 ? std::copysign(1.0F, step) : std::trunc(step);
}

}  // namespace

void ZQMoveIF::setMoveTo(const Point& from, const Point& to, float seconds) {
    target_ = to;
    seconds_ = seconds;
    setStartPoint(from);
}

void ZQMoveIF::setTranslation(const Point& shift) {
    start_ += shift;
    current_ += shift;
    target_ += shift;
}

void ZQMoveIF::pointToPointByStep(Point& current, const Point& target, Point& step) {
    stepAxis(current.x, target.x, step.x);
    stepAxis(current.y, target.y, step.y);
}

void ZQNormalMove::setMoveTo(const Point& from, const Point& to, float seconds) {
    ZQMoveIF::setMoveTo(from, to, seconds);
    delta_ = to - from;
    elapsed_ = 0;
}

Point ZQNormalMove::calTargetPos(float dt) {
    if (bEnd()) return current_;
    elapsed_ += dt;
    // Counts from the start, so truncation errors do not add up: 10 units over 2 s give 2 after
    // 0.5 s and 5 after 1 s.
    const Point offset = seconds_ > 0 ? delta_ * (elapsed_ / seconds_) : delta_;
    Point step(std::trunc(offset.x), std::trunc(offset.y));
    current_ = start_;
    pointToPointByStep(current_, target_, step);
    return current_;
}

Point ZQMoveEaseIn::calTargetPos(float /*dt*/) {
    const Point share = (target_ - current_) * easeScale_;
    Point step(wholeStep(share.x), wholeStep(share.y));
    pointToPointByStep(current_, target_, step);
    return current_;
}

}  // namespace zqLib
