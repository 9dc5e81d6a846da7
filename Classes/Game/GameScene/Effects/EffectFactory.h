#pragma once

#include "Engine/Base/Geometry.h"

class BoardLayer;
class EffectBase;
class EffectSystem;
class NormalBoardData;

/// Knows what each special piece does.
class EffectFactory {
public:
    /// Autoreleased; null for a kind without an effect. `cell` is a column and a row.
    static EffectBase* createEffect(engine::Point cell, int kind, NormalBoardData* model, BoardLayer* board,
                                    EffectSystem* system);
};
