/*
 * Runs the board as a state machine: empty until `reset`, then in play, with `crush` leading back
 * to empty and `refill` back to play. A frame updates the piece manager, then the current state,
 * then the effects, and last the combo lamps. Crush and refill are over when no piece moves any
 * more. While `PlaySetting::isLaunchEffect` is set, play and crush stand still.
 */
#include "Game/GameScene/Board/NormalBoard.h"

#include <algorithm>
#include <cmath>

#include "DataBase/Tutorial/GameTutorial.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Nodes/Sprite.h"
#include "Game/GameScene/Board/BoardDepth.h"
#include "Game/GameScene/Board/Pieces/DonutManager.h"
#include "Game/GameScene/Effects/Tools/EffectThunderCreator.h"
#include "Game/GameScene/PlaySetting.h"
#include "flash/FlashItem.h"

using namespace engine;

namespace {

// The layout of the background document.
constexpr Size kBackgroundSize{639, 655};
constexpr Point kFirstCell{61, 56};
constexpr float kColumnPitch = 85.5F, kRowPitch = 99;

constexpr int kSparkleDepthInScene = 31;
constexpr int kLampColumn = 3, kLampDepth = 100;
constexpr int kComboOfFirstLamp = 2;

constexpr float kSecondsBeforeHint = 5;
constexpr int kHintTag = 35;
constexpr float kHintBlinkSeconds = 0.3F;
constexpr Color kHintDark{50, 50, 50};

// Pieces fall to two rows below the bottom one before they count as gone.
constexpr int kRowOutOfSight = -2;

}  // namespace

NormalBoard::NormalBoard() {
    PlaySetting::canTouch = true;
    CFSM::gotoState(empty_);
}

NormalBoard::~NormalBoard() = default;

void NormalBoard::initialize(BoardHost* host, int pointID) {
    host_ = host;
    racer_ = host->getBoardRacer();
    model_ = std::make_unique<NormalBoardData>(pointID);
    donuts_ =
        std::make_unique<DonutManager>(this, boardDepth::kPiece, host->getHostLayer(), kSparkleDepthInScene);
    donuts_->setPlayer(racer_);
    effects_.setPlayer(racer_);
    thunder_ = EffectThunderCreator::create();
    addChild(thunder_, boardDepth::kLightning);
    initBackground();
    tutorialSetting();
}

void NormalBoard::initBackground() {
    auto* background = flash::FlashItem::createItemFromApp(Zediz::kFolder, "board_6.fl");
    addChild(background, boardDepth::kBackground);
    // The order matters: the centre comes from this size, the first cell from the background's
    // position, and the lamps below from the first cell.
    setContentSize(background->getContentSize());
    background->setPosition(getContentSize().center());
    // Goes from the background's centre to the document's corner and from there to the first cell:
    // 61 - 319.5 = -258.5 across and 56 - 327.5 = -271.5 up.
    firstCellPosition_ = background->getPosition() - kBackgroundSize.center() + kFirstCell;

    for (int row = 0; row < NormalBoardData::kRows; ++row) {
        Sprite* lamp = Sprite::create("image/comboimage.png");
        // Lamps are children of the background, so the place goes from board space through world
        // space into the background's own.
        lamp->setPosition(background->toLocal(toWorld(getGridPosition(kLampColumn, row))));
        lamp->setVisible(false);
        background->addChild(lamp, kLampDepth);
        comboLamps_.push_back(lamp);
    }
}

void NormalBoard::reset() {
    // The flag belongs to `PlaySetting` and not to this board; if it were still set, `updatePlay`
    // would return at once.
    PlaySetting::isLaunchEffect = false;
    if (currentTutorialStep() == GameTutorial::kNoStep)
        fillEmptyNoMove();
    else
        tutorialInitFillDonut();
    gotoState(play_);
}

void NormalBoard::crush() {
    crushing_ = true;
    gotoState(crush_);
}

void NormalBoard::refill() {
    refilling_ = true;
    gotoState(refill_);
}

bool NormalBoard::isNeedRefill() const {
    // The gaps that a link leaves say nothing about the moves that the next pieces bring.
    return model_ && isSettled() && model_->isNoLink();
}

bool NormalBoard::isExistMoveDonut() const {
    // Only pieces in the list of moving ones are asked, so a piece has to be entered there for
    // crush and refill to wait for it.
    return std::ranges::any_of(movingDonuts_, &Zediz::isMoving);
}

bool NormalBoard::isSettled() const {
    return !isExistMoveDonut() && std::ranges::none_of(model_->getGrids(), &ChessGrid::isNormalEmpty);
}

ChessGrid* NormalBoard::getGridAt(int x, int y) const {
    return model_ ? model_->getGridAt(x, y) : nullptr;
}

Point NormalBoard::getGridPosition(int x, int y) const {
    // Odd columns are half a row higher: (1, 2) lies 85.5 to the right of the first cell and 2.5 *
    // 99 = 247.5 above it. Rows off the board work as well, and falling and new pieces use them.
    const float row = static_cast<float>(y) + (x % 2 == 0 ? 0 : 0.5F);
    return firstCellPosition_ + Point(static_cast<float>(x) * kColumnPitch, row * kRowPitch);
}

Point NormalBoard::getGridPosition(const ChessGrid* cell) const {
    return getGridPosition(cell->getX(), cell->getY());
}

Point NormalBoard::getGridMoneyWorldPosition(int x, int y) const {
    return getGridWorldPosition(getGridAt(x, y));
}

int NormalBoard::getNewDonutGridY(int column) const {
    if (!model_) return -1;
    // Starts at the first row above the board and rises past pieces still up there. They are
    // judged by where they are drawn, not by their cell: one at 6.4 cell heights gives row 7,
    // while one at 5.4 gives 6 and changes nothing.
    int row = NormalBoardData::kRows;
    for (const Zediz* piece : pieces()) {
        const Point offset = piece->getPosition() - firstCellPosition_;
        if (std::lround(offset.x / kCellSize.width) == column)
            row = std::max(row, static_cast<int>(offset.y / kCellSize.height) + 1);
    }
    return row;
}

Point NormalBoard::getNewDonutPositionAt(int column) const {
    return getGridPosition(column, getNewDonutGridY(column));
}

std::vector<Zediz*> NormalBoard::pieces() const {
    // A separate list, so callers can empty cells while they loop over it.
    std::vector<Zediz*> pieces;
    for (const ChessGrid* cell : model_->getGrids()) {
        if (cell->getDonut()) pieces.push_back(cell->getDonut());
    }
    return pieces;
}

void NormalBoard::onEnter() {
    BoardLayer::onEnter();
    scheduleUpdate();
}

void NormalBoard::onExit() {
    unscheduleUpdate();
    BoardLayer::onExit();
}

// Must not run before `initialize`, which makes the piece manager and sets the racer used here.
void NormalBoard::update(float dt) {
    donuts_->update(dt);
    cfsmUpdate(dt);
    effects_.update(dt);
    updateComboLamps();
}

void NormalBoard::updateComboLamps() {
    // Each lamp needs one combo more than the lamp before: a combo of 4 lights three, and 7 lights
    // all six.
    int combo = kComboOfFirstLamp;
    for (Node* lamp : comboLamps_)
        lamp->setVisible(racer_->getCombo() >= combo++);
}

void NormalBoard::updatePlay(float dt) {
    // The idle clock stops too, so the time an effect takes does not bring the hint closer.
    if (PlaySetting::isLaunchEffect) return;
    fillEmpty();
    moveDonuts(dt);
    updateRecommend(dt);
    landThrownDonuts();
}

void NormalBoard::updateRecommend(float dt) {
    idleSeconds_ += dt;
    // A hint that is already blinking is not searched for again. The clock runs on during a
    // tutorial, so the hint can appear as soon as that is over.
    if (idleSeconds_ <= kSecondsBeforeHint || !hint_.empty() ||
        host_->getHostLayer()->isCurrentTutorialOnThisLayer())
        return;
    // If no link is found the list stays empty, and the search is repeated in the next frame.
    model_->getRecommendLink(hint_);
    for (const ChessGrid* cell : hint_) {
        Action* blink = act::sequence(
            {act::tintTo(kHintBlinkSeconds, kHintDark), act::tintTo(kHintBlinkSeconds, kWhite)});
        cell->getDonut()->getFlash()->runAction(act::tagged(kHintTag, act::forever(blink)));
    }
}

void NormalBoard::clearRecommend() {
    idleSeconds_ = 0;
    if (hint_.empty()) return;
    hint_.clear();
    // The hint remembers cells, whose pieces may have changed since, so every piece on the board
    // is asked to stop. Brightening undoes a tint that was cut off halfway.
    for (Zediz* piece : pieces()) {
        piece->getFlash()->stopActionByTag(kHintTag);
        piece->setBright();
    }
}

void NormalBoard::beginCrush(float) {
    deleteLink();
    savedSpecials_.clear();
    for (ChessGrid* cell : model_->getGridsByRow()) {
        Zediz* piece = cell->getDonut();
        if (!piece) continue;
        // Effects that were about to remove this piece let go of the cell, so they do not reach
        // for it during the fall.
        cell->removeGridFromAllEffectBase();
        piece->getFlash()->stopAllActions();
        piece->resetFlag();
        // Kind and remaining taps are noted now, because `updateCrush` deletes the pieces. The
        // cells outlive them and can serve as keys.
        if (piece->isSpecialDonut()) savedSpecials_[cell] = {piece->getType(), piece->getCanUseCount()};

        Zediz::Path path;
        // One point for each row on the way: a piece in row 2 passes 1, 0, -1 and -2. Even the
        // bottom row gets two points.
        for (int row = cell->getY() - 1; row >= kRowOutOfSight; --row)
            path.push_back(getGridPosition(cell->getX(), row));
        movDonutWithPath(piece, std::move(path));
    }
}

void NormalBoard::updateCrush(float dt) {
    if (PlaySetting::isLaunchEffect) return;
    moveDonuts(dt);
    if (isExistMoveDonut()) return;
    // Pieces are deleted before the cells are emptied, since `pieces` finds them through the
    // cells.
    for (Zediz* piece : pieces())
        piece->deleteDonutClear(false, true);
    for (ChessGrid* cell : model_->getGrids())
        cell->setDonut(nullptr);
    crushing_ = false;
    gotoState(empty_);
}

void NormalBoard::updateRefill(float dt) {
    // Filling has to come before the test: on an empty board nothing moves, and the refill would
    // end before it began.
    fillEmpty();
    moveDonuts(dt);
    if (isExistMoveDonut()) return;
    refilling_ = false;
    gotoState(play_);
}

void NormalBoard::rotateDonuts(bool clockwise) {
    if (PlaySetting::isLaunchEffect) return;
    for (Zediz* piece : pieces())
        piece->getRotate(clockwise);
}

void NormalBoard::shakeDonuts() {
    if (PlaySetting::isLaunchEffect) return;
    for (Zediz* piece : pieces()) {
        // Pieces in the link being drawn are left out of the shake.
        if (!piece->getIsLinked()) piece->getShake();
    }
}

void NormalBoard::setAllWithMoney() {
    for (Zediz* piece : pieces())
        piece->setWithMoney(true);
}

void NormalBoard::playBoardEffect(ChessGrid* cell) {
    // The kind is read from the piece, so this has to be called before the cell is emptied.
    if (!cell || cell->isNormalEmpty()) return;
    const Point place = getGridWorldPosition(cell);
    switch (cell->getDonutType()) {
        case NormalDonutType::FuelTank: return host_->playDonut12DeleteEffect(place);
        case NormalDonutType::Shield: return host_->playDonut14DeleteEffect(place);
        case NormalDonutType::IcePop: return host_->playIceBubbleToOtherCar(place);
        case NormalDonutType::StarShower: return host_->playDonut16DeleteEffect(place);
        case NormalDonutType::Bomb: return host_->playBombEffect(place);
        // Normal kinds, and special ones without a case of their own, send a bubble to the local
        // racer's car.
        default: return host_->playColorBubbleToMyCar(place);
    }
}

void NormalBoard::playEffectAtGrid(EffectType type, ChessGrid* cell) {
    if (cell) host_->playEffectAtGrid(type, cell);
}

void NormalBoard::playThunder(float delay, Point from, Point to) {
    thunder_->createThunderWhenPlay(delay, from, to, 1);
}
