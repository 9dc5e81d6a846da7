#pragma once

#include <vector>

#include "Engine/Base/Object.h"
#include "Game/GameScene/Board/NormalDonutType.h"

class BoardLayer;
class BoardRacer;
class ChessGrid;
class EffectBase;
class NormalBoardData;

/// Starts, steps and ends the effects of one board. Only one runs at a time.
class EffectSystem {
public:
    EffectSystem();
    ~EffectSystem();

    /// Who gains from the pieces that effects remove.
    BoardRacer* getPlayer() const { return racer_; }
    void setPlayer(BoardRacer* racer) { racer_ = racer; }

    /// Starts the effect of the cell's piece, if it has one that is set off that way and the board is at
    /// rest. Gives the piece's kind then, and else `NormalDonutType::None`.
    int chekcIfLaunchEffect(EffectLaunchType::Type launchType, ChessGrid* cell, NormalBoardData* model,
                            BoardLayer* board);
    /// It launches at the next update.
    void addEffect(EffectBase* effect);
    void update(float dt);

private:
    void checkNewAddLst();
    void clearNewAddLst();

    std::vector<engine::Ref<EffectBase>> new_;
    std::vector<engine::Ref<EffectBase>> running_;
    BoardRacer* racer_ = nullptr;
};
