/*
 * Base for board effects that clear pieces. The constructor sets up launchItemEffect as the first
 * state, which launches the effect and blocks touch. Cells given to removeDonut wait in a queue
 * while their pieces swell; finalEnd then deletes each piece and takes its cell out. Once the
 * queue is empty, isRemove credits the racer with the counts, and isRemoveEffect also gives touch
 * back.
 */
#include "Game/GameScene/Effects/EffectBase.h"

#include <algorithm>

#include "Engine/Actions/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Game/GameScene/Board/BoardDepth.h"
#include "Game/GameScene/Board/BoardLayer.h"
#include "Game/GameScene/Board/Grid/NormalBoardData.h"
#include "Game/GameScene/Board/Pieces/Zediz.h"
#include "Game/GameScene/Effects/EffectSystem.h"
#include "Game/GameScene/PlaySetting.h"
#include "ZQLib/SimpleDesignPattern/State/ZQStates.h"
#include "flash/FlashItem.h"

using namespace engine;

namespace {
constexpr float kTappedSwell = 1.5F, kOtherSwell = 1.2F;
}

EffectBase::EffectBase(Point cell, int kind, NormalBoardData* model, BoardLayer* board,
                       EffectLaunchType::Type launchType)
    : x_(static_cast<int>(cell.x)),
      y_(static_cast<int>(cell.y)),
      kind_(kind),
      model_(model),
      board_(board),
      launchType_(launchType) {
    chain_.push_state(zqLib::ZQFuncCallState::create(this, &EffectBase::launchItemEffect));
    chain_.set_state_to_first();
}

// Both flags stay as set here until isRemoveEffect finds the queue empty.
void EffectBase::launchItemEffect(float dt) {
    launchEffect(dt);
    PlaySetting::canTouch = false;
    PlaySetting::isLaunchEffect = true;
}

// This is more than a query: each call that finds the queue empty hands the counts to the racer,
// so stop asking after the first true. The system must be set by then, which the constructor does
// not do.
bool EffectBase::isRemove() {
    if (!queue_.empty()) return false;
    if (BoardRacer* racer = system_->getPlayer()) {
        float speed = 0, fuel = 0;
        racer->computeForMultiType(speed, fuel, counts_);
    }
    return true;
}

bool EffectBase::isRemoveEffect() {
    if (!isRemove()) return false;
    PlaySetting::canTouch = true;
    PlaySetting::isLaunchEffect = false;
    return true;
}

bool EffectBase::removeDonut(ChessGrid* cell, float delay, bool allowSpecial) {
    return removeDonutWithTimeScale(cell, delay, 1, allowSpecial);
}

// Refuses a cell with no piece, with one that is moving or not in use, or with a special one
// unless allowed. A cell already queued is refused too, so it does not swell and get deleted
// twice. True means that the cell has joined the queue.
bool EffectBase::removeDonutWithTimeScale(ChessGrid* cell, float delay, float timeScale, bool allowSpecial) {
    Zediz* piece = cell ? cell->getDonut() : nullptr;
    if (!piece || piece->isMoving() || !piece->isOnUse() || (piece->isSpecialDonut() && !allowSpecial) ||
        std::ranges::find(queue_, cell) != queue_.end())
        return false;

    piece->setIsLinked(true);
    piece->setIsLaunchEffect(false);
    const bool isTapped = cell == effectGrid();
    // The effect may be gone before the swelling ends, so it is held weakly and the callback then
    // does nothing.
    const auto swollen = [effect = WeakRef(this), cell](Node*) {
        if (effect) effect->finalEnd(cell);
    };
    piece->showScaleToBom(delay, swollen, isTapped, timeScale, isTapped ? kTappedSwell : kOtherSwell);
    cell->addEffectBase(this);
    queue_.push_back(cell);
    return true;
}

// The cell leaves the queue last, so isRemove cannot succeed before the piece has been deleted.
void EffectBase::finalEnd(ChessGrid* cell) {
    board_->deleteDonut(cell, model_, system_, false, true);
    cell->removeEffectBase(this);
    std::erase(queue_, cell);
}

// Calls off a pending removal: the piece stays on the board, unlinked and no longer swelling. A
// cell that this effect has not queued is left untouched.
void EffectBase::removeGridFromLst(ChessGrid* cell) {
    if (std::erase(queue_, cell) == 0) return;
    if (Zediz* piece = cell->getDonut()) {
        piece->setIsLinked(false);
        piece->stopScaleToBom();
    }
}

// Counts what is queued now, so call it after the cells are added and before finalEnd takes them
// out. Only kinds already in the counts are looked at. A kind with few pieces is raised to the
// shortest link: were that 3, one piece would count as 3, five as 5 and none as 0.
int EffectBase::setDelecteDonutCount() {
    int sum = 0;
    for (auto& [kind, count] : counts_) {
        count = static_cast<int>(std::ranges::count(queue_, kind, &ChessGrid::getDonutType));
        if (count > 0) count = std::max(count, NormalDonutType::kShortestLink);
        sum += count;
    }
    return sum;
}

void EffectBase::markDonutToLinked(const std::vector<Point>& cells) {
    for (const Point index : cells) {
        const ChessGrid* cell = model_->getGridAt(index);
        if (cell && cell->getDonut()) cell->getDonut()->setIsLinked(true);
    }
}

// Deletes at once, without swelling or queueing, so isRemove does not wait for these cells and
// setDelecteDonutCount does not see them.
void EffectBase::removeDonutByAry(const std::vector<ChessGrid*>& cells) {
    for (ChessGrid* cell : cells) {
        if (!cell || cell->isNormalEmpty()) continue;
        cell->getDonut()->setIsLaunchEffect(false);
        board_->deleteDonut(cell, model_, system_, false, false);
    }
}

ChessGrid* EffectBase::effectGrid() const {
    return model_->getGridAt(x_, y_);
}

Point EffectBase::positionOf(const ChessGrid* cell) const {
    return board_->getGridPosition(cell->getX(), cell->getY());
}

flash::FlashItem* EffectBase::addDocument(const char* file, const ChessGrid* cell) const {
    return addDocument(file, positionOf(cell));
}

flash::FlashItem* EffectBase::addDocument(const char* file, Point position) const {
    auto* document = flash::FlashItem::createItemFromApp("effect", file);
    board_->addChild(document, boardDepth::kEffect);
    document->setPosition(position);
    return document;
}

// Answers how long the part plays, or 0 if the frame has no such part, which suits the delay of
// removeAfter.
float EffectBase::playPart(flash::FlashItem* document, int frame, const char* part) {
    document->setFrame(frame);
    flash::SymbolItem* symbol = document->findSymbol(part);
    if (!symbol) return 0;
    symbol->playWithCount(1);
    return symbol->getDuration();
}

// The action belongs to the node, so the removal does not depend on the effect still being there.
void EffectBase::removeAfter(float seconds, Node* node) {
    node->runAction(act::sequence({act::delay(seconds), act::removeSelf()}));
}

void EffectBase::playSound(const char* file) {
    Audio::shared().playEffect(file);
}
