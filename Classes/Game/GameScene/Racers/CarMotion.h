#pragma once

#include <vector>

/// A car's speed and fuel. The speed is never stored: it is the sum of the bonuses that are still running.
class CarMotion {
public:
    static constexpr float MOVE_DIV = 5.0F;
    /// The seconds that a bonus lasts.
    static constexpr float MAITAIN_SPEED_DURATION = 5.0F;

    struct SpeedObject {
        float secondsLeft = MAITAIN_SPEED_DURATION;
        float speed = 0;
        float distance = 0;
    };

    /// Drops the bonuses, unless it has started already.
    void start();
    void clear();
    /// Ages the bonuses if `runTimers` is set and they are not frozen, and answers the speed that is left.
    float getVarSpeedAndUpdate(float dt, bool runTimers);

    void addSpeed(float speed);
    float getSpeed() const;
    bool hasSpeedObject() const { return !bonuses_.empty(); }
    void setTimersFrozen(bool frozen) { isFrozen_ = frozen; }

    /// The tank neither overflows nor goes below empty.
    void addOil(float fuel);
    float getOil() const { return oil_; }
    /// Also fills the tank.
    void setMaxOil(float fuel) { oil_ = maxOil_ = fuel; }

    void setMaxSpeed(float speed) { maxSpeed_ = speed; }
    bool isOverMaxSpeed() const { return getSpeed() > maxSpeed_; }

private:
    std::vector<SpeedObject> bonuses_;
    float maxSpeed_ = 180;
    float maxOil_ = 100;
    float oil_ = 0;
    bool isStarted_ = false;
    bool isFrozen_ = false;
};
