/*
 * Each launch here chooses cells, gives each a delay that grows with its distance or row, and
 * queues it through `removeDonut`. That call refuses special pieces unless told otherwise, and
 * only the tapped cell gets this permission. `setDelecteDonutCount` comes last, since it counts
 * what is queued by then. Pictures and sounds run beside the queue and do not drive it.
 */
#include "Game/GameScene/Effects/Specials/ClearingEffects.h"

#include <cmath>

#include "Engine/Actions/Actions.h"
#include "Game/GameScene/Board/BoardLayer.h"
#include "Game/GameScene/Board/Grid/NormalBoardData.h"
#include "Game/GameScene/Board/Pieces/Zediz.h"
#include "Game/GameScene/Effects/Tools/GameShareEFFunc.h"
#include "ZQLib/OtherUtil/ZQRand.h"
#include "flash/FlashItem.h"

using namespace engine;

namespace {

constexpr float kRingGap = 0.2F;
constexpr float kEvenRumbleGap = 0.5F, kOddRumbleGap = 0.3F;

constexpr float kTornadoRowGap = 0.2F;
// The climb takes 0.3 seconds a row where the removals take 0.2, so the pieces go ahead of the
// tornado. Row 4 has a delay of 0.8 seconds, but the tornado needs more than 1.2 to get there.
constexpr float kTornadoSeconds = NormalBoardData::kRows * 1.5F * kTornadoRowGap;

constexpr float kPaintGap = 0.1F, kPaintStride = 100;

constexpr float kCrossGap = 0.1F;

}  // namespace

void EF_BombBoard::launchEffect(float) {
    if (effectGrid()->isNormalEmpty()) return;
    board_->playEffectAtGrid(BoardLayer::EffectType::Bomb, effectGrid());
    removeDonut(effectGrid(), 0, true);
    // Odd columns stand higher than even ones, so the cells around a bomb have other rows there,
    // and each case asks the model for its own rings.
    if (x_ % 2 == 0)
        bomb0(x_, y_);
    else
        bomb1(x_, y_);
    setDelecteDonutCount();
}

void EF_BombBoard::bomb0(int x, int y) {
    NormalBoardData::Cells inner, outer;
    model_->getDonutBombDoubleInnerEffGrids(x, y, inner);
    model_->getDonutBombDoubleOutsideEffGrids(x, y, outer);
    removeRings(inner, outer);
    rumble(kEvenRumbleGap, 2);
}

void EF_BombBoard::bomb1(int x, int y) {
    NormalBoardData::Cells inner, outer;
    model_->getDonutBombSingleInnerEffGrids(x, y, inner);
    model_->getDonutBombSingleOutsideEffGrids(x, y, outer);
    removeRings(inner, outer);
    rumble(kOddRumbleGap, 3);
}

// The inner ring goes after 0.2 seconds and the outer after 0.4, while the bomb itself has no
// delay.
void EF_BombBoard::removeRings(const std::vector<ChessGrid*>& inner, const std::vector<ChessGrid*>& outer) {
    for (ChessGrid* cell : inner)
        removeDonut(cell, kRingGap);
    for (ChessGrid* cell : outer)
        removeDonut(cell, 2 * kRingGap);
}

void EF_BombBoard::rumble(float interval, int times) {
    // On the board, since the rumble outlasts the effect but not the race.
    Action* boom = act::call(callFuncPlaySound);
    // The delay stands before the sound in each round: an even column rumbles at 0.5 and 1 second,
    // an odd one at 0.3, 0.6 and 0.9.
    board_->runAction(act::repeat(act::sequence({act::delay(interval), boom}), times));
}

// Runs for each queued cell in its turn, the bomb's own included, so the bursts spread with the
// rings.
void EF_BombBoard::finalEnd(ChessGrid* cell) {
    board_->playEffectAtGrid(BoardLayer::EffectType::BombedCell, cell);
    EffectBase::finalEnd(cell);
}

void EF_DeleteAll::launchEffect(float) {
    if (effectGrid()->isNormalEmpty()) return;
    playSound("sound/tornado.wav");
    // Row 0 goes at once and row 3 after 0.6 seconds. The tapped piece waits for its row like the
    // others.
    for (ChessGrid* cell : model_->getGrids())
        removeDonut(cell, static_cast<float>(cell->getY()) * kTornadoRowGap, cell == effectGrid());
    for (int column = 0; column < NormalBoardData::kColumns; ++column)
        playTornado(column);
    setDelecteDonutCount();
}

void EF_DeleteAll::playTornado(int column) {
    flash::FlashItem* tornado = addDocument("effect_01_40.fl", model_->getGridAt(column, 0));
    if (auto* whirl = tornado->findSymbol("e1")) whirl->play();
    const Point top = board_->getGridPosition(column, NormalBoardData::kRows - 1);
    tornado->runAction(act::sequence({act::moveTo(kTornadoSeconds, top), act::removeSelf()}));
}

void EF_DeleteNUse::launchEffect(float) {
    ChessGrid* tapped = effectGrid();
    if (Zediz* pot = tapped->getDonut()) {
        // With more than one use left the pot is not queued, and so stays for another tap. On its
        // last use it goes with the rest.
        if (pot->getCanUseCount() > 1)
            pot->deleteDount(true);
        else
            removeDonut(tapped, kPaintGap, true);
    }
    playSound("sound/color.wav");
    playSpreadAtPosition(tapped);

    // Relies on the normal kinds being numbered without a gap from `Speed`.
    const int kind = NormalDonutType::Speed + zqLib::randTool.nextInt(NormalDonutType::kNormalKinds);
    for (ChessGrid* cell : model_->getGrids()) {
        if (cell->getDonutType() != kind) continue;
        // Whole strides count, so the paint spreads in waves: a piece 250 units away waits 0.2
        // seconds, and one nearer than 100 goes at once.
        removeDonut(cell,
                    kPaintGap * std::trunc(positionOf(cell).distanceTo(positionOf(tapped)) / kPaintStride));
        playSpreadAtPosition(cell);
    }
    setDelecteDonutCount();
}

void EF_DeleteNUse::playSpreadAtPosition(const ChessGrid* cell) {
    flash::FlashItem* splash = addDocument("effect_01_42.fl", cell);
    removeAfter(playPart(splash, 0, "e1"), splash);
}

void EF_DeleteCross::launchEffect(float) {
    using enum ChessGrid::Direction;
    removeDonut(effectGrid(), 0, true);
    playDeleteEffect(0, effectGrid());
    for (const ChessGrid::Direction direction : {UpperRight, LowerRight, UpperLeft, LowerLeft}) {
        float delay = 0;
        // The step to the neighbour comes first, so the tapped cell is not queued again. The walk
        // ends where there is no neighbour.
        for (ChessGrid* cell = effectGrid(); (cell = model_->getGridNeighbor(cell, direction));) {
            // Grows for refused cells too, which ties the delay to the distance: the third cell
            // goes after 0.3 seconds even if the second is spared.
            delay += kCrossGap;
            if (removeDonut(cell, delay)) playDeleteEffect(delay, cell);
        }
    }
    // One call both counts the queue for the car and gives the coins, so it has to follow all four
    // walks.
    board_->getHost()->getBoardRacer()->addGetMoneyCount(setDelecteDonutCount());
}

void EF_DeleteCross::playDeleteEffect(float delay, const ChessGrid* cell) {
    GameShareEFFunc::playFlashWithCount(addDocument("effect_01_39.fl", cell), 1, delay);
    playSound("sound/cross.wav");
}
