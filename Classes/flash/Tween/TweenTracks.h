#pragma once

#include "flash/Tween/TweenActions.h"

namespace flash {

class DocumentReader;

/// Reads the move, rotation, skew, scale and colour tracks of a motion tween into one action; null
/// when there are no keys. Moves count from the node's present position, and the node takes the
/// first rotation, skew and scale at once.
Tween readTween(DocumentReader& reader, engine::Node& node);

}  // namespace flash
