#pragma once

#include "Engine/Base/Geometry.h"

namespace engine {
class Node;
}

/// Floats the numbers of a race: the node rises a little from a point of the world while it fades in.
class NodeEffectActions {
public:
    static void runNumberEff(engine::Node* node, engine::Point worldPoint, bool remove);
    /// The node stays hidden during the delay.
    static void runNumberEff(engine::Node* node, float delay, engine::Point worldPoint, bool remove);

    static void callFuncNVisible(engine::Node* node);
    static void callFuncNUnVisible(engine::Node* node);
};
