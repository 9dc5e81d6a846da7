/*
 * Works out a cell's neighbours from the parity of its column, and combines that with the state of
 * its piece to decide what may be linked. It also keeps the list of effects that have the cell in
 * their sights, so that the cell can withdraw from all of them at once.
 */
#include "Game/GameScene/Board/Grid/ChessGrid.h"

#include <algorithm>
#include <cstdlib>

#include "Game/GameScene/Board/Pieces/Zediz.h"
#include "Game/GameScene/Effects/EffectBase.h"

using engine::Point;

Point ChessGrid::getGridNeighborIndex(int x, int y, Direction direction) {
    const Point cell(static_cast<float>(x), static_cast<float>(y));
    // Odd columns stand higher, so their side neighbours are in rows y and y + 1, those of even
    // columns in y - 1 and y. From (2, 3) the left pair is (1, 2) and (1, 3); from (3, 3) it is
    // (2, 3) and (2, 4).
    const float upperRow = x % 2 == 0 ? 0 : 1;
    switch (direction) {
        case Direction::Below: return cell + Point(0, -1);
        case Direction::LowerLeft: return cell + Point(-1, upperRow - 1);
        case Direction::LowerRight: return cell + Point(1, upperRow - 1);
        case Direction::UpperLeft: return cell + Point(-1, upperRow);
        case Direction::UpperRight: return cell + Point(1, upperRow);
        case Direction::Above: return cell + Point(0, 1);
    }
    return cell;
}

int ChessGrid::getDonutType() const {
    return donut_ ? donut_->getType() : NormalDonutType::None;
}

bool ChessGrid::isNormalMoving() const {
    return donut_ && donut_->isMoving();
}

bool ChessGrid::isCanLink() const {
    return walkable_ && donut_ && donut_->getIsCanLink() && !donut_->isMoving() && !donut_->getIsLinked();
}

bool ChessGrid::isCanLink(const ChessGrid* other) const {
    // Moving or already linked pieces are not ruled out here; that is the job of the overload
    // without a parameter.
    if (!other || !donut_ || !other->donut_) return false;
    return donut_->getIsCanLink() && other->donut_->getIsCanLink() && isNeighbor(other) &&
           getDonutType() == other->getDonutType();
}

bool ChessGrid::isNeighbor(const ChessGrid* other) const {
    using enum Direction;
    if (!other) return false;
    return std::ranges::any_of(
        std::initializer_list<Direction>{Below, LowerLeft, LowerRight, UpperLeft, UpperRight, Above},
        [&](Direction direction) { return getGridNeighborIndex(x_, y_, direction) == other->getPoint(); });
}

bool ChessGrid::isNeighbor(const ChessGrid& other) const {
    // The cell itself passes too, as do the two diagonals that are not neighbours on the hexagonal
    // board.
    return std::abs(other.x_ - x_) <= 1 && std::abs(other.y_ - y_) <= 1;
}

void ChessGrid::setBlack() {
    if (donut_ && donut_->isOnUse()) donut_->setBlack();
}

void ChessGrid::setBright() {
    if (donut_ && donut_->isOnUse()) donut_->setBright();
}

void ChessGrid::addEffectBase(EffectBase* effect) {
    if (effect && std::ranges::find(effects_, effect) == effects_.end()) effects_.push_back(effect);
}

void ChessGrid::removeEffectBase(EffectBase* effect) {
    std::erase(effects_, effect);
}

void ChessGrid::removeGridFromAllEffectBase() {
    // The list is moved out before the loop, so a call back into `removeEffectBase` cannot disturb
    // the iteration.
    for (EffectBase* effect : std::exchange(effects_, {}))
        effect->removeGridFromLst(this);
}

void ChessGrid::initData() {
    walkable_ = true;
    donut_ = nullptr;
    // Only the line is forgotten; the background and ring marks keep their values.
    empty();
}
