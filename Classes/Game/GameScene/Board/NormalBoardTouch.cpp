// Drawing a link, and tapping a special piece.

#include <algorithm>
#include <cmath>
#include <optional>

#include "DataBase/ParameterInfo.h"
#include "DataBase/Tutorial/GameTutorial.h"
#include "Engine/Audio/Audio.h"
#include "Game/GameScene/Board/BoardDepth.h"
#include "Game/GameScene/Board/NormalBoard.h"
#include "Game/GameScene/PlaySetting.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

using namespace engine;

namespace {

constexpr int kLinkSounds = 7;
constexpr int kComboSounds = 5;

/// A swipe must reach this far into a cell to take it.
constexpr float kGrazeMargin = 3;

// The margin comes off every side, so a margin of 3 turns the 85 by 98 cell into a box of 79 by
// 92.
Rect boxAround(Point centre, float margin = 0) {
    const Size size(NormalBoard::kCellSize.width - 2 * margin, NormalBoard::kCellSize.height - 2 * margin);
    return {centre - size.center(), size};
}

/// How far along the way, from 0 to 1, a straight line enters the box; nothing when it misses.
std::optional<float> entryShare(Point from, Point to, const Rect& box) {
    // The share of the way inside the box is narrowed by one axis after the other. Going from x =
    // 0 to 100 past a box from 40 to 60 leaves 0.4 to 0.6. If the y range does not overlap that,
    // the line misses. A start inside the box gives 0.
    float enters = 0, leaves = 1;
    const auto clip = [&](float start, float end, float low, float high) {
        // Without movement along this axis the division below would be by zero, so it only matters
        // whether the line lies between the edges.
        if (start == end) return start >= low && start <= high;
        const float atLow = (low - start) / (end - start), atHigh = (high - start) / (end - start);
        enters = std::max(enters, std::min(atLow, atHigh));
        leaves = std::min(leaves, std::max(atLow, atHigh));
        return enters <= leaves;
    };
    if (clip(from.x, to.x, box.minX(), box.maxX()) && clip(from.y, to.y, box.minY(), box.maxY()))
        return enters;
    return std::nullopt;
}

std::string numberedSound(const char* prefix, int number) {
    return CommonFunc::getStrWithInt(prefix, number, ".wav");
}

}  // namespace

// A touch on a special piece returns true though the link stays empty, and `boardTouchEnded` then
// treats it as a tap.
bool NormalBoard::boardTouchBegan(Point point) {
    PlaySetting::resetLinkData();
    const std::size_t length = model_->getLinks().size();
    if (!addLink(point)) return false;
    clearRecommend();
    playLinkSound(length);
    return true;
}

void NormalBoard::boardTouchMoved(Point point) {
    const std::size_t length = model_->getLinks().size();
    addSmoothLink(point);
    playLinkSound(length);
}

// An empty link means a tap, and a finished link is scored and removed. A link that is not
// complete is cancelled and skips the combo sound.
void NormalBoard::boardTouchEnded(Point point) {
    if (model_->getLinks().empty()) {
        tapGrid(getFuzzyGridAtPosition(point));
    } else if (isLinkCompleteForTutorial()) {
        // Scoring must come first, since it reads the cells and pieces that `deleteLink` clears.
        scoreLink();
        deleteLink();
    } else {
        cancelLink();
        return;
    }
    // Only the last five steps up to the highest combo have a sound. With a maximum of 10, a combo
    // of 5 is silent, 6 plays sound 1, and 10 or more plays sound 5.
    const int stepsUp = racer_->getCombo() - ParameterInfo::getMaxCombo() + kComboSounds;
    if (stepsUp >= 1) addPlayList(numberedSound("sound/combo", std::min(stepsUp, kComboSounds)));
}

// The sound follows the new length, so stepping back plays one too. A swipe that adds several
// cells in one event plays only the last, and lengths above 7 repeat sound 7.
void NormalBoard::playLinkSound(std::size_t lengthBefore) const {
    const std::size_t length = model_->getLinks().size();
    if (length != lengthBefore && length > 0)
        addPlayList(numberedSound("sound/Con", std::min(static_cast<int>(length), kLinkSounds)));
}

void NormalBoard::addPlayList(const std::string& file) {
    Audio::shared().playEffect(file);
}

bool NormalBoard::isRectColide(Point originA, Size sizeA, Point originB, Size sizeB) {
    return Rect(originA, sizeA).intersects({originB, sizeB});
}

float NormalBoard::getLinkFuncY(Point point, Point a, Point b) {
    constexpr float kUpright = 0.001F;
    // Beyond `a` and `b` the line is extended, not cut off. A line that is almost upright would
    // divide by nearly zero, hence the separate case.
    return std::abs(b.x - a.x) < kUpright ? point.y : std::lerp(a.y, b.y, (point.x - a.x) / (b.x - a.x));
}

// A point on an edge that two cells share goes to whichever comes first in the model's list.
ChessGrid* NormalBoard::getGridAtPostion(Point point) const {
    for (ChessGrid* cell : model_->getGrids()) {
        if (isPointInRect(point, boxAround(getGridPosition(cell)))) return cell;
    }
    return nullptr;
}

// Links and taps both look up their cell here, so a tutorial step limits both.
ChessGrid* NormalBoard::getFuzzyGridAtPosition(Point point) const {
    ChessGrid* cell = getGridAtPostion(point);
    const int step = host_->getHostLayer()->getCurrentOnThisLayerTutorialID();
    return step == GameTutorial::kNoStep || isGridCanTouchOnTutorial(step, cell) ? cell : nullptr;
}

// The result tells `boardTouchBegan` whether to keep the touch; it does not always mean that a
// cell was added.
bool NormalBoard::addLink(Point point) {
    ChessGrid* cell = PlaySetting::isLaunchEffect ? nullptr : getFuzzyGridAtPosition(point);
    if (!cell) return false;
    const NormalBoardData::Cells& link = model_->getLinks();

    // Moving back onto the last cell but one undoes the latest: with A, B, C linked, touching B
    // drops C. This is checked before the linkable test, as B is already part of the link.
    if (link.size() >= 2 && cell == link[link.size() - 2]) {
        stepBack();
        return true;
    }
    // A touch that starts on a special piece is kept, since it may become a tap.
    if (!cell->isCanLink()) return link.size() < 2;
    // Only the link's last cell decides whether the next may follow. An empty link takes any
    // linkable cell.
    if (!link.empty() && !link.back()->isCanLink(cell)) return false;
    appendToLink(cell);
    return true;
}

// Replays the straight way from the last linked cell to the finger as a series of touches on cell
// centres, then handles the finger's own position.
void NormalBoard::addSmoothLink(Point point) {
    // Between two events the finger may have crossed several cells.
    if (!model_->getLinks().empty()) {
        const Point start = getGridPosition(model_->getLinks().back());
        // Sorting by entry share gives the order in which the finger crossed the cells, which
        // matters because each must follow the one before. A multimap keeps two cells that are
        // entered at the same share.
        std::multimap<float, Point> crossed;
        for (const ChessGrid* cell : model_->getGrids()) {
            const Point centre = getGridPosition(cell);
            if (const auto share = entryShare(start, point, boxAround(centre, kGrazeMargin)))
                crossed.emplace(*share, centre);
        }
        for (const auto& [share, centre] : crossed)
            addLink(centre);
    }
    addLink(point);
}

// The caller has checked that the cell may join. The first cell gets no line and no linked flag;
// both come with the second, which also flags the first.
void NormalBoard::appendToLink(ChessGrid* cell) {
    NormalBoardData::Cells& link = model_->getLinks();
    if (ChessGrid* last = link.empty() ? nullptr : link.back()) {
        PlaySetting::lineType = last->getDonutType();
        last->getDonut()->setIsLinked(true);
        cell->getDonut()->setIsLinked(true);

        const Point from = getGridPosition(last), to = getGridPosition(cell);
        // The line belongs to the newer cell, so stepping back from that cell concerns just the
        // line leading to it.
        cell->marks.line = getLine(PlaySetting::lineType);
        cell->marks.line->setPosition(lerp(from, to, 0.5F));
        cell->marks.line->setRotation(-toDegrees((from - to).angle()));
    }
    link.push_back(cell);
    setLinkRound(cell, true);
    cell->getDonut()->link();
}

// Needs at least two linked cells, because the first is still used after the last is removed.
void NormalBoard::stepBack() {
    NormalBoardData::Cells& link = model_->getLinks();
    clearLinkState(link.back());
    link.pop_back();
    if (link.size() > 1) return;
    // A lone cell goes back to how it was before a second one joined, which undoes the flag set by
    // `appendToLink`.
    link.front()->getDonut()->resetFlag();
    PlaySetting::resetLinkData();
}

// The link must not be empty, since its first cell gives the kind for the whole link. The racer
// gets the places in world space, in linking order.
void NormalBoard::scoreLink() {
    const NormalBoardData::Cells& link = model_->getLinks();
    std::vector<Point> points;
    bool anyCoin = false;
    for (const ChessGrid* cell : link) {
        points.push_back(getGridWorldPosition(cell));
        anyCoin = anyCoin || cell->getDonut()->isWithMoney();
    }
    racer_->compute(link.front()->getDonutType(), points);
    if (anyCoin && points.size() >= NormalDonutType::kShortestLink) addPlayList("sound/coinappear.wav");
}

// The cell may be null, as the finger can lift outside the board or on a cell that the tutorial
// blocks.
void NormalBoard::tapGrid(ChessGrid* cell) {
    const int kind = effects_.chekcIfLaunchEffect(EffectLaunchType::ByTap, cell, model_.get(), this);
    if (kind != NormalDonutType::None) racer_->addPropsValueEffectOfDonut(kind);
}

void NormalBoard::deleteLink() {
    // The link is emptied before any piece goes, so code that runs during the removal finds no
    // link. A link that is too short passes the same flag as a cancelled one.
    const NormalBoardData::Cells link = std::exchange(model_->getLinks(), {});
    for (ChessGrid* cell : link) {
        deleteDonut(cell, model_.get(), &effects_, link.size() < NormalDonutType::kShortestLink, false);
        setLinkRound(cell, false);
    }
}

void NormalBoard::cancelLink() {
    for (ChessGrid* cell : std::exchange(model_->getLinks(), {}))
        clearLinkState(cell);
    PlaySetting::resetLinkData();
}

void NormalBoard::clearLinkState(ChessGrid* cell) {
    deleteDonut(cell, model_.get(), &effects_, true, false);
    setLinkRound(cell, false);
}

// Safe to repeat: a cell that has its marks keeps them, and one without them has nothing to hide.
void NormalBoard::setLinkRound(ChessGrid* cell, bool on) {
    const auto set = [&](Node*& mark, Node* (NormalBoard::*take)()) {
        if (on && !mark) {
            mark = (this->*take)();
            mark->setPosition(getGridPosition(cell));
        }
        // Hiding a mark returns it to the pool, so the cell must forget it at the same moment or
        // two cells could share one node.
        if (!on && mark) std::exchange(mark, nullptr)->setVisible(false);
    };
    set(cell->marks.ring, &NormalBoard::getLinkRound);
    set(cell->marks.background, &NormalBoard::getLinkBG);
}

Node* NormalBoard::getLine(int kind) {
    return takeLinkMark(CommonFunc::getStrWithInt("line_", kind, ".fl"), boardDepth::kLinkLine);
}

Node* NormalBoard::getLinkBG() {
    return takeLinkMark("hexagon.fl", boardDepth::kLinkBackground);
}

Node* NormalBoard::getLinkRound() {
    return takeLinkMark("round.fl", boardDepth::kLinkRing);
}

// Reuses a hidden node, or adds one when all are in use, so a pool grows to the largest number
// shown at once. The depth is set only when a node is created, which works because each document
// is always asked for with the same depth.
Node* NormalBoard::takeLinkMark(const std::string& file, int zOrder) {
    std::vector<Node*>& pool = linkMarks_[file];
    auto free = std::ranges::find_if_not(pool, &Node::isVisible);
    if (free == pool.end()) {
        free = pool.insert(pool.end(), flash::FlashItem::createItemFromApp(Zediz::kFolder, file));
        addChild(*free, zOrder);
    }
    (*free)->setVisible(true);
    return *free;
}
