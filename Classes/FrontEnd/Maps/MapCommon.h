#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace engine {
class Node;
}

/// What the country map and the world map have in common.
namespace maps {

inline constexpr int kCoverZOrder = 100;

/// The tutorial's steps that matter on the maps, in the order in which they are played.
enum Step : int {
    StepArrive = 14,
    StepTapStage = 15,
    StepReturn = 28,
    StepTapWorld = 29,
    StepShowWorld = 30,
    StepExplainWorld = 31,
    StepLeaveWorld = 32,
    StepShowMission = 42,
    StepTapMission = 43,
    StepReadMission = 44,
    StepOfferSlot = 45,
    StepLeaveSlot = 51,
    StepTapEvent = 33,
};

/// A plain colour that reaches far beyond a screen of that size.
engine::Node* createBackdrop(engine::ColorAlpha color, engine::Size screen);

/// In world space, for a part that is centred on its origin.
engine::Rect rectangleOf(const engine::Node& part);

/// Moves the map after a finger that has come that way: by half of it, in whole units.
void dragBy(engine::Node& map, engine::Point fingerWay);

}  // namespace maps
