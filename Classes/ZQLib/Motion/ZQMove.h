#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"

namespace zqLib {

/// A point on its way from a start to a target, in whole steps and never past the target.
/// The subclasses decide how far each call of `calTargetPos` takes it.
class ZQMoveIF : public engine::Object {
public:
    virtual void setMoveTo(const engine::Point& from, const engine::Point& to, float seconds);
    void setMoveBy(const engine::Point& from, const engine::Point& by, float seconds) {
        setMoveTo(from, from + by, seconds);
    }

    bool bEnd() const { return current_ == target_; }
    /// Takes one step and gives the point reached. This class itself stays put and gives the origin.
    virtual engine::Point calTargetPos(float /*dt*/) { return {}; }

    /// Starts again from another point, towards the same target.
    void setStartPoint(const engine::Point& start) { start_ = current_ = start; }
    /// Shifts the whole move.
    void setTranslation(const engine::Point& shift);

    /// Moves `current` by `step`, stopping at the target. An axis that is there already loses its step.
    static void pointToPointByStep(engine::Point& current, const engine::Point& target, engine::Point& step);

protected:
    engine::Point current_;
    engine::Point start_;
    engine::Point target_;
    float seconds_ = 0;
};

/// Moves at an even speed over the given time.
class ZQNormalMove : public ZQMoveIF {
public:
    void setMoveTo(const engine::Point& from, const engine::Point& to, float seconds) override;
    engine::Point calTargetPos(float dt) override;

private:
    engine::Point delta_;
    float elapsed_ = 0;
};

/// Covers a share of the remaining way in each call, and at least one unit. Time plays no part.
class ZQMoveEaseIn : public ZQMoveIF {
public:
    void setEaseScale(float share) { easeScale_ = share; }
    engine::Point calTargetPos(float dt) override;

private:
    float easeScale_ = 0.5F;
};

}  // namespace zqLib
