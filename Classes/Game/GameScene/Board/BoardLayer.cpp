/*
 * Narrows the touches to one finger, turns them into board space and passes them to the subclass.
 * A finger is remembered only once `boardTouchBegan` has claimed it, and it is forgotten before
 * the subclass hears of its end or cancellation.
 */
#include "Game/GameScene/Board/BoardLayer.h"

#include "Game/GameScene/Board/Grid/ChessGrid.h"
#include "Game/GameScene/Board/Pieces/Zediz.h"
#include "Game/GameScene/Effects/EffectSystem.h"

using namespace engine;

namespace {
constexpr Size kSizeWithoutBackground{612, 510};
}

BoardLayer::BoardLayer() {
    // Stands until a subclass sets its own size, as `NormalBoard::initBackground` does.
    Layer::setContentSize(kSizeWithoutBackground);
    Layer::setTouchEnabled(true);
}

void BoardLayer::deleteDonut(ChessGrid* cell, NormalBoardData* model, EffectSystem* effects, bool keep,
                             bool force) {
    if (!cell) return;
    if (Node* line = std::exchange(cell->marks.line, nullptr)) line->setVisible(false);
    Zediz* piece = cell->getDonut();
    if (!piece) return;
    if (keep) {
        piece->idle();
        return;
    }
    const bool removed = piece->deleteDonutClear(true, force);
    // The effect starts while the cell still holds its piece, since the kind is read through the
    // cell. A piece that reports it was not removed stays where it is.
    effects->chekcIfLaunchEffect(EffectLaunchType::ByLink, cell, model, this);
    if (removed) cell->setDonut(nullptr);
}

Point BoardLayer::getGridWorldPosition(const ChessGrid* cell) const {
    return cell ? toWorld(getGridPosition(cell->getX(), cell->getY())) : Point{};
}

void BoardLayer::setTouchEnabled(bool enabled) {
    if (!enabled) cancelTouch();
    Layer::setTouchEnabled(enabled);
}

bool BoardLayer::isCanTouch(const Touch& touch, Point& point) const {
    point = toLocal(touch.location);
    return point.x <= getContentSize().width && point.y <= getContentSize().height;
}

bool BoardLayer::onTouchBegan(const Touch& touch) {
    if (finger_ == touch.id) cancelTouch();  // its end never arrived
    Point point;
    if (finger_ || !isCanTouch(touch, point) || !boardTouchBegan(point)) return false;
    finger_ = touch.id;
    return true;
}

void BoardLayer::onTouchMoved(const Touch& touch) {
    Point point;
    // Moves above or right of the board are dropped but the finger stays claimed, and its end is
    // passed on wherever it happens.
    if (finger_ == touch.id && isCanTouch(touch, point)) boardTouchMoved(point);
}

void BoardLayer::onTouchEnded(const Touch& touch) {
    if (finger_ != touch.id) return;
    // Reset first, so that switching touches off inside `boardTouchEnded` does not send a cancel
    // as well.
    finger_.reset();
    boardTouchEnded(toLocal(touch.location));
}

void BoardLayer::onTouchCancelled(const Touch& touch) {
    if (finger_ == touch.id) cancelTouch();
}

void BoardLayer::cancelTouch() {
    if (std::exchange(finger_, std::nullopt)) boardTouchCancelled();
}
