#pragma once

#include "Engine/Base/Color.h"
#include "Engine/Base/Geometry.h"

namespace engine {
class Node;
}

/// What the country map and the world map have in common.
namespace maps {

/// A dragged map covers this share of the finger's way, in one step of that length.
inline constexpr float kDragShare = 0.5F;
inline constexpr float kDragSeconds = 0.1F;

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

}  // namespace maps
