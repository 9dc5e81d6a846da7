#pragma once

#include "Game/GameScene/Effects/EffectBase.h"

// The pieces that clear a share of the board. All of them leave other special pieces standing.

/// The bomb takes the two rings around it.
class EF_BombBoard : public EffectBase {
public:
    using EffectBase::EffectBase;

private:
    void launchEffect(float dt) override;
    void finalEnd(ChessGrid* cell) override;
    /// For a bomb in an even column, and in an odd one.
    void bomb0(int x, int y);
    void bomb1(int x, int y);
    void removeRings(const std::vector<ChessGrid*>& inner, const std::vector<ChessGrid*>& outer);
    void rumble(float interval, int times);
    static void callFuncPlaySound() { playSound("sound/boomdonuts.wav"); }
};

/// Tornadoes climb every column.
class EF_DeleteAll : public EffectBase {
public:
    using EffectBase::EffectBase;

private:
    void launchEffect(float dt) override;
    void playTornado(int column);
};

/// Each tap on the paint pot takes every piece of one kind, drawn at random.
class EF_DeleteNUse : public EffectBase {
public:
    using EffectBase::EffectBase;

private:
    void launchEffect(float dt) override;
    void playSpreadAtPosition(const ChessGrid* cell);
};

/// The cross takes its four diagonals, and pays a coin for each piece counted.
class EF_DeleteCross : public EffectBase {
public:
    using EffectBase::EffectBase;

private:
    void launchEffect(float dt) override;
    void playDeleteEffect(float delay, const ChessGrid* cell);
};
