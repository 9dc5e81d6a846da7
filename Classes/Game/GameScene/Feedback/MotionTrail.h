#pragma once

#include <vector>

#include "Engine/Scene/Node.h"

/// A rainbow that curves from point to point, fades, and then removes itself.
class MotionTrail : public engine::Node {
public:
    static constexpr float kSecondsPerLeg = 0.5F;

    /// The points are in the parent's space; the first is where it waits during the delay.
    MotionTrail(float delay, const std::vector<engine::Point>& points);

    void update(float /*dt*/) override { updateStreaks(); }

private:
    void startStreak();
    void updateStreaks();
    void closeStreak() { removeFromParent(); }

    Node* head_;
    Node* streak_ = nullptr;
};
