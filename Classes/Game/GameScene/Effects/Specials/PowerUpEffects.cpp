/*
 * Each launch shows the power-up and queues the tapped piece, and what follows on the board waits
 * for `finalEnd`, after the base class has removed the piece. Lightning also queues its targets,
 * so its `finalEnd` runs once for each of them, and it alone counts the queue for the car.
 */
#include "Game/GameScene/Effects/Specials/PowerUpEffects.h"

#include "Game/GameScene/Board/BoardLayer.h"
#include "Game/GameScene/Board/Grid/NormalBoardData.h"
#include "ZQLib/OtherUtil/ZQRand.h"

namespace {

constexpr int kStrikeWaves = 3;
constexpr float kStrikeGap = 0.1F;
constexpr float kLightningDelay = 0.2F;
constexpr float kPowerUpDelay = 0.5F;

}  // namespace

void EF_DeleteSpeedUp::launchEffect(float) {
    playSound("sound/fastdonuts.wav");
    ChessGrid* tapped = effectGrid();
    if (tapped->isNormalEmpty()) return;

    for (ChessGrid* cell : model_->getGrids()) {
        const int kind = cell->getDonutType();
        if (kind == NormalDonutType::Speed || kind == NormalDonutType::Turbo) {
            // Bolt and removal share this delay, so a piece goes as its own bolt strikes. The
            // random multiple of 0.1 seconds spreads the strikes.
            const float delay = kStrikeGap * static_cast<float>(zqLib::randTool.nextInt(1, kStrikeWaves));
            board_->playThunder(delay, board_->getGridWorldPosition(tapped),
                                board_->getGridWorldPosition(cell));
            removeDonut(cell, delay);
        } else if (cell != tapped) {
            // Darkens the rest, so that the targets and the tapped piece stand out until
            // `finalEnd`.
            cell->setBlack();
        }
    }
    board_->playBoardEffect(tapped);
    removeDonut(tapped, kLightningDelay, true);
    setDelecteDonutCount();
}

void EF_DeleteSpeedUp::finalEnd(ChessGrid* cell) {
    EffectBase::finalEnd(cell);
    // The first piece to go brightens the whole board, even while others still wait.
    for (ChessGrid* other : model_->getGrids())
        other->setBright();
    board_->getHost()->playMyCarDonut11Effect();
}

void EF_DeleteSpecialBase::launchEffect(float) {
    board_->playBoardEffect(effectGrid());
    if (kind_ == NormalDonutType::FuelTank) playSound("sound/luckydonuts.wav");
    if (kind_ == NormalDonutType::Shield) playSound("sound/invincibledonuts.wav");
    if (kind_ == NormalDonutType::StarShower) playSound("sound/fullcoin.wav");
    removeDonut(effectGrid(), kPowerUpDelay, true);
}

void EF_DeleteSpecialBase::finalEnd(ChessGrid* cell) {
    EffectBase::finalEnd(cell);
    // The effect holds its own copy of the kind, which can be read though the piece has gone.
    if (kind_ == NormalDonutType::StarShower) board_->setAllWithMoney();
}

void EF_FlipShap::launchEffect(float) {
    // A refused cell gets no `finalEnd`, and so no sound either.
    if (removeDonut(effectGrid(), 0, true)) playSound("sound/game_burst.wav");
}

void EF_FlipShap::finalEnd(ChessGrid* cell) {
    EffectBase::finalEnd(cell);
    // Comes after the removal, so the arrow itself has left its cell before the board changes.
    board_->flipShap();
}
