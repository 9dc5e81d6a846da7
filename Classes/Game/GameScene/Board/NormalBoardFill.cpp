// How pieces get onto the board: the fills, the fall, and pieces that are placed or thrown.

#include <algorithm>

#include "DataBase/Rows/PointInfo.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Game/GameScene/Board/NormalBoard.h"
#include "Game/GameScene/Board/Pieces/DonutManager.h"
#include "ZQLib/OtherUtil/ZQRand.h"
#include "flash/FlashItem.h"

using namespace engine;
using zqLib::randTool;

namespace {

constexpr int kRows = NormalBoardData::kRows;
constexpr int kCoinPowerUp = 6;
constexpr int kSpecialPercent = 2;

// A prop turns up when a throw of the die beats the bar, and always once the race is nearly over.
constexpr int kToolDie = 200;
// The throw must beat 190 instead of 160 while a special piece is on the board, so props turn up
// less often then.
constexpr int kToolBar = 160, kToolBarBesideSpecial = 190;
constexpr float kLateInRace = 0.7F;

// Together these make 640 board units per second squared. A piece at rest and a frame of 0.05 s
// give a speed of 1 and a step of 1 * 0.05 * 32 = 1.6 units.
constexpr float kFallAcceleration = 20, kUnitsPerSpeed = 32;

constexpr float kThrowSeconds = 1.5F;
constexpr float kThrowControlShare = 0.33F, kThrowControlHeight = 100;

// False for an empty cell, so the callers that rule out specials still accept gaps.
bool holdsSpecial(const ChessGrid* cell) {
    return cell->getDonut() && cell->getDonut()->isSpecialDonut();
}

}  // namespace

// Fills the gaps at once, with each new piece already in its cell. A prop that is drawn here is
// used up, as in a normal drop.
void NormalBoard::fillEmptyNoMove() {
    for (ChessGrid* cell : model_->getGridsByRow()) {
        if (cell->isForbid() || !cell->isNormalEmpty()) continue;
        const int kind = getRandDonutTypeWithUseTool(true);
        const bool withMoney = racer_->getPropEffectValue(kCoinPowerUp) > 0 || drawsMoney();
        donuts_->setNewDonutToGrid(cell, kind, withMoney, getGridWorldPosition(cell));
    }
}

// Closes each gap with the nearest piece above it, however many empty cells lie between. With rows
// 0 and 1 empty, and row 0 visited first, row 0 takes the piece of row 2 and row 1 that of row 3.
// Rows 2 and 3 then stay empty until a later call finds nothing left to fall. The flag covers the
// whole board, so a fall in one column also holds back new pieces for cells visited after it.
void NormalBoard::fillEmpty() {
    bool anyFell = false;  // new pieces then wait for the next frame
    for (ChessGrid* cell : model_->getGridsByRow()) {
        if (cell->isForbid() || !cell->isNormalEmpty()) continue;
        ChessGrid* above = cell;
        while (above && above->isNormalEmpty())
            above = model_->getGridNeighbor(above, ChessGrid::Direction::Above);

        if (above) {
            // This has to happen before the piece moves, because clearing a link works through its
            // cells and the pieces they hold.
            if (model_->isGridLink(above)) cancelLink();  // begun in the very frame in which the gap opened
            cell->setDonut(above->getDonut());
            above->setDonut(nullptr);
            anyFell = true;
        } else if (!anyFell) {
            dropNewDonut(cell);
        }
        // The cell owns its piece from here on, while the piece is still travelling. The cell is
        // still empty if new pieces have to wait.
        if (cell->getDonut()) movDonutWithPath(cell->getDonut(), {getGridPosition(cell)});
    }
}

// The sources are tried in a fixed order: the tutorial's piece, a special saved from a crush, a
// bomb owed to the racer, then a random draw. A saved special or an owed bomb that is passed over
// stays for a later drop.
void NormalBoard::dropNewDonut(ChessGrid* cell) {
    const bool withMoney = drawsMoney();
    const Point start = toWorld(getGridPosition(cell->getX(), kRows));
    if (fillForTutorial(cell, start)) return;

    // Extracting the entry makes sure that a saved special comes back only once. Its remaining
    // taps are set on the new piece, so a crush does not renew them.
    if (const auto saved = savedSpecials_.extract(cell)) {
        donuts_->setNewDonutToGrid(cell, saved.mapped().kind, withMoney, start);
        cell->getDonut()->setCanUseCount(saved.mapped().tapsLeft);
    } else if (racer_->getGenerateBombDonutCount() > 0) {
        racer_->addGenerateBombDonutCount(-1);
        donuts_->setNewDonutToGrid(cell, NormalDonutType::Bomb, withMoney, start);
    } else {
        donuts_->setNewDonutToGrid(cell, getRandDonutTypeWithUseTool(true), withMoney, start);
    }
}

// With `consume` false the kind is only drawn and the racer's stock stays as it is.
int NormalBoard::getRandDonutTypeWithUseTool(bool consume) {
    if (!isToolDue()) return model_->randDonutsType(NormalDonutType::None, kSpecialPercent);
    const int kind = racer_->getRandUseTool();
    if (consume) {
        racer_->addUseTool(kind, -1);
        logInfo("canUse:%d:", racer_->getUseToolCount());
    }
    return kind;
}

// Each call throws the die again, so two calls in a row may disagree. The late rule goes by the
// leader's progress, not by that of this board's racer.
bool NormalBoard::isToolDue() const {
    if (racer_->getUseToolCount() <= 0) return false;
    return host_->getLeaderProgress() >= kLateInRace ||
           randTool.nextInt(kToolDie) > (model_->isExistSpecial() ? kToolBarBesideSpecial : kToolBar);
}

// The stage's probability is a percentage. Without stage data no piece carries money.
bool NormalBoard::drawsMoney() const {
    const PointInfo* stage = model_->getPointInfo();
    return stage && static_cast<float>(randTool.nextInt(100)) < stage->moneyProbability;
}

// A piece may be sent on while it is still falling. It must be listed only once, or `moveDonuts`
// would move it twice in a frame.
void NormalBoard::movDonutWithPath(Zediz* piece, Zediz::Path path) {
    piece->movTo(std::move(path));
    if (std::ranges::find(movingDonuts_, piece) == movingDonuts_.end()) movingDonuts_.push_back(piece);
}

// Each piece keeps its own speed between frames, so it accelerates along its path. Pieces above
// the row over the board are hidden until they come into sight.
void NormalBoard::moveDonuts(float dt) {
    const float highestInSight = getGridPosition(1, kRows).y;
    for (Zediz* piece : movingDonuts_) {
        Zediz::Path& path = piece->getMovArray();
        if (path.empty()) continue;
        const float speed = piece->getSpeed() + kFallAcceleration * dt;
        const float step = speed * dt * kUnitsPerSpeed;
        const Point way = path.front() - piece->getPosition();
        // A piece that would reach or pass its stop in this frame is put exactly on it. Otherwise
        // it could overshoot and swing back and forth. The minimum of 1 also catches a piece that
        // is already there, which has no direction to move in.
        if (way.length() <= std::max(step, 1.0F)) {
            piece->setPosition(path.front());
            path.pop_front();
            if (path.empty()) piece->endMov();
        } else {
            piece->setPosition(piece->getPosition() + way.normalized() * step);
            piece->setSpeed(speed);
            piece->setVisible(piece->getPosition().y <= highestInSight);
        }
    }
    // Finished pieces leave the list only after the loop, since erasing during it would invalidate
    // the iteration.
    std::erase_if(movingDonuts_, [](const Zediz* piece) { return !piece->isMoving(); });
}

bool NormalBoard::isReplaceable(const ChessGrid* cell) const {
    return !holdsSpecial(cell) && !model_->isGridLink(cell);
}

bool NormalBoard::changeDonut(ChessGrid* cell, int kind) {
    return changeDonut(cell, kind, drawsMoney());
}

bool NormalBoard::changeDonut(ChessGrid* cell, int kind, bool withMoney) {
    // A piece that stays is left alone entirely. Resetting it would make a piece of the finger's link
    // linkable a second time, and would save a special from the effect that is blowing it up; a thrown
    // piece asks again every frame while it waits over such a cell.
    if (!cell || !isReplaceable(cell)) return false;
    // An empty cell has nothing to clear away, so this method fills gaps as well.
    if (Zediz* old = cell->getDonut()) {
        cell->removeGridFromAllEffectBase();
        old->deleteDonutClear(false, true);
    }
    donuts_->setNewDonutToGrid(cell, kind, withMoney, getGridWorldPosition(cell));
    return true;
}

// Layouts are written top row first while y counts upwards, so cells with y = 0 read the last row
// of the layout. Specials and linked pieces keep their places.
void NormalBoard::lay(const boardLayouts::Layout& layout, bool mayCarryMoney) {
    for (ChessGrid* cell : model_->getGrids())
        changeDonut(cell, layout[kRows - 1 - cell->getY()][cell->getX()], mayCarryMoney && drawsMoney());
}

// The link has to go first, because `changeDonut` refuses linked cells and the arrow would have
// holes there.
void NormalBoard::flipArrow() {
    deleteLink();
    lay(boardLayouts::kArrow, true);
}

// Starts at a random cell and takes the first that qualifies, so the chances are not equal. If
// only cells 0 and 3 of four qualify, starts 1, 2 and 3 all give cell 3. The list is a copy, so
// the model's order is untouched.
ChessGrid* NormalBoard::findRandGrid(const std::function<bool(const ChessGrid*)>& qualifies) const {
    NormalBoardData::Cells cells = model_->getGrids();
    std::rotate(cells.begin(), cells.begin() + randTool.nextInt(static_cast<int>(cells.size())), cells.end());
    const auto found = std::ranges::find_if(cells, qualifies);
    return found == cells.end() ? nullptr : *found;
}

// When no cell qualifies, the null goes on to `changeDonut`, which returns false.
bool NormalBoard::setDonutToRandGrid(int kind) {
    return changeDonut(findRandGrid([this](const ChessGrid* cell) { return isReplaceable(cell); }), kind);
}

bool NormalBoard::throwDonutToRandGrid(int kind, Node* parent, int zOrder, Point worldPoint) {
    // Failing a cell at rest any will do: the pieces stop falling before this one is down.
    const ChessGrid* target =
        findRandGrid([](const ChessGrid* cell) { return !cell->isNormalMoving() && !holdsSpecial(cell); });
    if (!target) target = findRandGrid(std::not_fn(holdsSpecial));
    if (!target) return false;

    // The list keeps the piece until it lands or is cleared. The chosen cell is not stored:
    // `landingGrid` finds it again from where the piece comes down.
    Zediz* piece = thrownDonuts_.emplace_back(Zediz::create(kind));
    piece->idle();
    piece->setEftType(EffectLaunchType::ByLink);
    parent->addChild(piece->getFlash(), zOrder);
    piece->setWorldPosition(worldPoint);

    const Point start = piece->getPosition();
    const Point end = parent->toLocal(getGridWorldPosition(target));
    // For a flight from (0, 0) to (300, -200) the control point is (99, 100), so the piece rises
    // before it drops.
    const Point control = start + Point(kThrowControlShare * (end.x - start.x), kThrowControlHeight);
    // The change to `ByTap` at the end marks the piece as down, which is what `landThrownDonuts`
    // waits for.
    piece->getFlash()->runAction(
        act::sequence({act::bezierTo(kThrowSeconds, {control, control, end}),
                       act::call([piece] { piece->setEftType(EffectLaunchType::ByTap); })}));
    return true;
}

void NormalBoard::landThrownDonuts() {
    // Going backwards lets a landed piece be erased without skipping one that is still to be
    // checked.
    for (std::size_t index = thrownDonuts_.size(); index-- > 0;) {
        // This reference keeps the piece alive while it is taken out of the list below.
        const Ref<Zediz> piece = thrownDonuts_[index];
        if (!piece->isClickEffectDonut() || !changeDonut(landingGrid(*piece.get()), piece->getType()))
            continue;
        piece->getFlash()->removeFromParent();
        std::erase(thrownDonuts_, piece.get());
    }
}

ChessGrid* NormalBoard::landingGrid(const Zediz& piece) const {
    // The cell that it was aimed at, unless a special piece has got there first.
    const Point place = toLocal(piece.getWorldPosition());
    NormalBoardData::Cells cells = model_->getGrids();
    // Linked cells stay among the candidates, so a piece above one waits for the link to end
    // rather than landing elsewhere. If specials fill the board, the result is null and the piece
    // waits too.
    std::erase_if(cells, holdsSpecial);
    const auto nearest = std::ranges::min_element(
        cells, {}, [&](const ChessGrid* cell) { return getGridPosition(cell).distanceTo(place); });
    return nearest == cells.end() ? nullptr : *nearest;
}

// Drops the pieces still in flight as well as those waiting to land; none of them reaches the
// board.
void NormalBoard::clearThrowDonutDatas() {
    for (Zediz* piece : thrownDonuts_)
        piece->getFlash()->removeFromParent();
    thrownDonuts_.clear();
}
