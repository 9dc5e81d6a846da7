#pragma once

#include <vector>

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"

namespace engine {
class SpriteBatch;
}

namespace flash {
class FlashItem;
}

/// The dotted curve between two stages of a country map. Its owner places it midway between the two.
///
/// While it follows an aircraft, the dots appear behind the aircraft, which is turned along the curve.
class GameAirline : public engine::Node {
public:
    static GameAirline* create() { return engine::make<GameAirline>(); }
    /// One coordinate of a cubic curve.
    static float bezierat(float a, float b, float c, float d, float t);

    /// Lays the dots, in place of any earlier ones.
    void initLintWithStartToEnd(engine::Point start, engine::Point end);
    /// These two are relative to the line's own position.
    const engine::act::Bezier& getBezierConfig() const { return curve_; }
    engine::Point getStartPoint() const { return start_; }
    /// From start to end.
    const std::vector<engine::Node*>& getDots() const { return dots_; }

    /// Null leaves the dots as they are.
    void setFollowAircraft(flash::FlashItem* aircraft);

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

private:
    engine::Point pointAt(float t) const;
    void layDots();

    engine::SpriteBatch* batch_ = nullptr;
    std::vector<Node*> dots_;
    engine::Point start_;
    engine::act::Bezier curve_;
    engine::WeakRef<flash::FlashItem> aircraft_;
};
