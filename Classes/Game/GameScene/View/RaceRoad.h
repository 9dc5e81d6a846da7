#pragma once

#include <vector>

#include "Game/GameScene/View/RaceScenery.h"

namespace flash {
class SymbolItem;
}

/// The road of the race view: a row of pieces that stand still, and whose markings step backwards as the
/// car advances. The rightmost piece bends in a corner.
class RaceRoad {
public:
    /// Covers `sight`. With `allLanes` the ground goes on below the nearest lane; otherwise the board hides
    /// that part, and it is not drawn.
    RaceRoad(engine::Node& view, int terrain, RaceScenery::Span sight, bool allLanes);

    /// The car has come that much further, in units of the view.
    void advance(float distance);
    /// 1 bends towards the viewer, -1 away, and 0 not at all.
    void bend(int direction);
    RaceScenery::Span curveSpan() const;

private:
    flash::FlashItem* curve_ = nullptr;
    std::vector<flash::SymbolItem*> markings_;
    float counter_ = 0;
};
