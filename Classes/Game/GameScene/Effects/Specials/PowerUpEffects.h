#pragma once

#include "Game/GameScene/Effects/EffectBase.h"

// The board's side of the pieces that bring a power-up. The racer gets the power-up itself at the tap.

/// Lightning strikes every speed and turbo piece.
class EF_DeleteSpeedUp : public EffectBase {
public:
    using EffectBase::EffectBase;

private:
    void launchEffect(float dt) override;
    void finalEnd(ChessGrid* cell) override;
};

/// The fuel tank, the shield, the ice pop and the star shower remove only themselves, and act on the race.
class EF_DeleteSpecialBase : public EffectBase {
public:
    using EffectBase::EffectBase;

private:
    void launchEffect(float dt) override;
    void finalEnd(ChessGrid* cell) override;
};

/// The arrow turns the board into one great arrow of turbo pieces.
class EF_FlipShap : public EffectBase {
public:
    using EffectBase::EffectBase;

private:
    void launchEffect(float dt) override;
    void finalEnd(ChessGrid* cell) override;
};
