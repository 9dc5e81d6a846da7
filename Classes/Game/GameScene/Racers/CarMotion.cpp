/*
 * Keeps a list of timed speed bonuses, whose sum is the car's speed, and a fuel level held between
 * 0 and the tank's size.
 */
#include "Game/GameScene/Racers/CarMotion.h"

#include <algorithm>
#include <cmath>

void CarMotion::start() {
    if (!isStarted_) bonuses_.clear();
    isStarted_ = true;
}

void CarMotion::clear() {
    bonuses_.clear();
    isStarted_ = false;
}

float CarMotion::getVarSpeedAndUpdate(float dt, bool runTimers) {
    for (SpeedObject& bonus : bonuses_) {
        if (runTimers && !isFrozen_) bonus.secondsLeft -= dt;
        bonus.distance += dt * bonus.speed / MOVE_DIV;
    }
    // Expired bonuses go before the sum is taken, so the answer holds only those still running.
    // Bonuses of 60 and 40 give 100, then 40 once the first runs out.
    std::erase_if(bonuses_, [](const SpeedObject& bonus) { return bonus.secondsLeft <= 0; });
    return getSpeed();
}

void CarMotion::addSpeed(float speed) {
    constexpr float kSmallestBonus = 0.0001F;
    if (std::abs(speed) >= kSmallestBonus) bonuses_.push_back({.speed = speed});
}

float CarMotion::getSpeed() const {
    float speed = 0;
    for (const SpeedObject& bonus : bonuses_)
        speed += bonus.speed;
    return speed;
}

void CarMotion::addOil(float fuel) {
    oil_ = std::max(0.0F, std::min(oil_ + fuel, maxOil_));
}
