/*
 * Runs the bear's show and the removal of the pieces side by side, with the length of one bite as
 * their common beat. The show is a chain of actions on the document, while `removeColumn` queues
 * the pieces with delays in whole bites. The two meet in `scattered_`, which is filled at the
 * launch and read when the bear has landed.
 */
#include "Game/GameScene/Effects/Specials/EF_DeleteLineWithAround.h"

#include <algorithm>

#include "Engine/Actions/Actions.h"
#include "Game/GameScene/Board/BoardLayer.h"
#include "Game/GameScene/Board/Grid/NormalBoardData.h"
#include "flash/FlashItem.h"

using namespace engine;

namespace {

constexpr const char* kDocument = "effect_01_41.fl";

/// A frame of the document, and the part that it shows.
struct Stage {
    int frame;
    const char* part;
};
constexpr Stage kLeap{0, "e1"}, kFace{1, "e2"}, kBite{2, "e3"}, kSpread{3, "e4"};

constexpr int kTopRow = NormalBoardData::kRows - 1;
constexpr float kLeapSeconds = 0.05F, kDescentSeconds = 1;
constexpr float kTimeScale = 0.6F;

// A missing part counts as 0 seconds, which `eatDownwards` must allow for before it divides.
float durationOf(flash::FlashItem* bear, const Stage& stage) {
    const flash::SymbolItem* part = bear->findSymbol(stage.part);
    return part ? part->getDuration() : 0;
}

}  // namespace

void EF_DeleteLineWithAround::launchEffect(float) {
    flash::FlashItem* bear = addDocument(kDocument, effectGrid());
    bear->stopAll(false);
    playPart(bear, kLeap.frame, kLeap.part);
    const float biteSeconds = durationOf(bear, kBite);

    // The steps run later, so `scattered_` may be filled after the chain is built. The bear can
    // outlast the effect, hence the counted reference that keeps the effect alive for the
    // scattering.
    bear->runAction(act::sequence({
        act::moveTo(kLeapSeconds, board_->getGridPosition(x_, kTopRow)),
        act::call([bear] { callFuncNShowBearFace(bear); }),
        act::delay(durationOf(bear, kFace) / 2),
        eatDownwards(bear, biteSeconds),
        act::call([effect = Ref(this)] { effect->callFuncNDSrpead(); }),
        act::delay(durationOf(bear, kSpread)),
        act::removeSelf(),
    }));
    removeColumn(biteSeconds);
    setDelecteDonutCount();
}

Action* EF_DeleteLineWithAround::eatDownwards(flash::FlashItem* bear, float biteSeconds) {
    // One bite more than fits into the descent, so that the bear chews until it lands: bites of
    // 0.3 seconds give 3 + 1 = 4, or 1.2 seconds. For a length of 0, or one above a second, the
    // result is 2.
    const int bites = 1 + std::max(1, biteSeconds > 0 ? static_cast<int>(kDescentSeconds / biteSeconds) : 0);
    Action* bite = act::call([bear] { callFuncNEatToEnd(bear); });
    return act::spawn({act::repeat(act::sequence({bite, act::delay(biteSeconds)}), bites),
                       act::moveTo(kDescentSeconds, board_->getGridPosition(x_, 0))});
}

void EF_DeleteLineWithAround::removeColumn(float biteSeconds) {
    for (int row = kTopRow; row >= 0; --row) {
        // The top row goes after one bite, the next after two, and row 0 after `kRows` bites. Only
        // the bear's own row may hold a special piece that goes.
        const float delay = biteSeconds * static_cast<float>(NormalBoardData::kRows - row);
        removeDonutWithTimeScale(model_->getGridAt(x_, row), delay, kTimeScale, row == y_);
    }
    // The foot of an odd column stands higher, and so has two neighbours on each side.
    for (int row = 0; row <= x_ % 2; ++row) {
        // Column 3 gives rows 0 and 1, column 4 only row 0. At the edge of the board a side can be
        // missing; the null cell is then neither queued nor scattered.
        for (const int column : {x_ + 1, x_ - 1}) {
            ChessGrid* cell = model_->getGridAt(column, row);
            // One bite before the foot of the column itself.
            const bool queued = removeDonutWithTimeScale(cell, biteSeconds * kTopRow, kTimeScale);
            // A cell at the bottom gets its splash even if its piece is spared, one in row 1 only
            // if it was queued. World points are kept, and turned into the board's space when the
            // splash is made.
            if (queued || (cell && row == 0)) scattered_.push_back(board_->getGridWorldPosition(cell));
        }
    }
}

void EF_DeleteLineWithAround::callFuncNShowBearFace(flash::FlashItem* bear) {
    playPart(bear, kFace.frame, kFace.part);
}

void EF_DeleteLineWithAround::callFuncNEatToEnd(flash::FlashItem* bear) {
    playSound("sound/beareat.wav");
    playPart(bear, kBite.frame, kBite.part);
}

void EF_DeleteLineWithAround::callFuncNDSrpead() {
    for (const Point point : scattered_)
        playSpreadAtWorldPostion(point);
}

void EF_DeleteLineWithAround::playSpreadAtWorldPostion(Point point) {
    flash::FlashItem* spread = addDocument(kDocument, board_->toLocal(point));
    spread->stopAll(false);
    removeAfter(playPart(spread, kSpread.frame, kSpread.part), spread);
}
