/*
 * Creates the cells once and answers every question from their current pieces, without caching.
 * The cells are stored by value, and two lists of pointers give them in column and in row order.
 * Lookups off the board yield null, which the walks and the ring collectors use to stop or to
 * skip.
 */
#include "Game/GameScene/Board/Grid/NormalBoardData.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Game/GameScene/Board/NormalDonutType.h"
#include "Game/GameScene/PlaySetting.h"
#include "ZQLib/OtherUtil/ZQRand.h"

using engine::Point;

// An unknown stage still gets its cells; only `randDonutsType` then has nothing to offer.
NormalBoardData::NormalBoardData(int pointID) : point_(DataBase::share()->getPointInfo(pointID)) {
    create();
}

void NormalBoardData::create() {
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y)
            cells_.emplace_back(x, y);
    }
    // Pointers are taken only when all cells are in place, because a growing `cells_` would move
    // them and leave the pointers dangling.
    for (ChessGrid& cell : cells_)
        byColumn_.push_back(&cell);
    byRow_ = byColumn_;
    // The sort is stable, so within a row the cells keep their order from left to right.
    std::ranges::stable_sort(byRow_, {}, &ChessGrid::getY);
}

ChessGrid* NormalBoardData::getGridAt(int x, int y) const {
    // A column takes up `kRows` consecutive entries: (2, 3) is at 2 * 6 + 3 = 15.
    return x >= 0 && x < kColumns && y >= 0 && y < kRows ? byColumn_[x * kRows + y] : nullptr;
}

ChessGrid* NormalBoardData::getGridAt(Point index) const {
    // Expects whole numbers. The cast cuts toward zero, so -0.5 would become 0 and land on the
    // board.
    return getGridAt(static_cast<int>(index.x), static_cast<int>(index.y));
}

Point NormalBoardData::getGridNeighborIndex(int x, int y, ChessGrid::Direction direction) {
    return ChessGrid::getGridNeighborIndex(x, y, direction);
}

ChessGrid* NormalBoardData::getGridNeighbor(const ChessGrid* cell, ChessGrid::Direction direction) const {
    return cell ? getGridAt(getGridNeighborIndex(cell->getX(), cell->getY(), direction)) : nullptr;
}

void NormalBoardData::getDirEmptyCount(int x, int y, ChessGrid::Direction direction, int& counter) const {
    // The starting cell is not tested. The run ends at the edge, at a forbidden cell or at a
    // piece: from (2, 2) downward, with (2, 1) and (2, 0) empty, it adds 2.
    for (const ChessGrid* cell = getGridAt(getGridNeighborIndex(x, y, direction));
         isGridWalkable(cell) && cell->isNormalEmpty(); cell = getGridNeighbor(cell, direction))
        ++counter;
}

bool NormalBoardData::isGridLink(const ChessGrid* cell) const {
    return std::ranges::find(link_, cell) != link_.end();
}

int NormalBoardData::randDonutsType(int specialKind, int percent) const {
    if (!point_) return NormalDonutType::None;
    if (PlaySetting::isSpecialDonut(specialKind) && zqLib::randTool.nextInt(100) < percent)
        return specialKind;
    // Relies on the normal kinds being numbered without gaps from `Speed` on.
    return NormalDonutType::Speed + zqLib::randTool.nextInt(NormalDonutType::kNormalKinds);
}

void NormalBoardData::getRecommendLink(Cells& out) const {
    for (ChessGrid* cell : byColumn_) {
        if (cell->isForbid() || cell->isNormalEmpty()) continue;
        // The row of the second pair of side neighbours, as in `ChessGrid::getGridNeighborIndex`:
        // one lower for an even column, one higher for an odd one.
        const int side = cell->getX() % 2 == 0 ? -1 : 1;
        // The cell goes in first and survives the filter, having its own kind. It is the middle of
        // the link, and the other two need not touch each other. Any chain of three has such a
        // middle, so none is missed.
        out = {cell};
        collectPieces(cell->getX(), cell->getY(), {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {-1, side}, {1, side}},
                      out);
        std::erase_if(
            out, [cell](const ChessGrid* other) { return other->getDonutType() != cell->getDonutType(); });
        if (out.size() >= NormalDonutType::kShortestLink) {
            out.resize(NormalDonutType::kShortestLink);
            return;
        }
    }
    // The last rejected candidate is still in `out`.
    out.clear();
}

bool NormalBoardData::isExistSpecial() const {
    return std::ranges::any_of(byColumn_, PlaySetting::isSpecialDonut, &ChessGrid::getDonutType);
}

bool NormalBoardData::isNoLink() const {
    if (isExistSpecial()) return false;
    Cells hint;
    getRecommendLink(hint);
    return hint.empty();
}

void NormalBoardData::getDonutBombSingleInnerEffGrids(int x, int y, Cells& out) const {
    // The column's parity is not checked, so the caller has to choose between the "Single" and
    // "Double" tables.
    collectPieces(x, y, {{-1, 1}, {0, 1}, {1, 1}, {1, 0}, {0, -1}, {-1, 0}}, out);
}

void NormalBoardData::getDonutBombSingleOutsideEffGrids(int x, int y, Cells& out) const {
    collectPieces(x, y,
                  {{-2, 0},
                   {-2, 1},
                   {-1, 2},
                   {0, 2},
                   {1, 2},
                   {2, 1},
                   {2, 0},
                   {2, -1},
                   {1, -1},
                   {0, -2},
                   {-1, -1},
                   {-2, -1}},
                  out);
}

void NormalBoardData::getDonutBombDoubleInnerEffGrids(int x, int y, Cells& out) const {
    collectPieces(x, y, {{-1, 0}, {0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}, out);
}

void NormalBoardData::getDonutBombDoubleOutsideEffGrids(int x, int y, Cells& out) const {
    // Differs from the odd table only in the columns next to the bomb, where the rows are 1 and -2
    // instead of 2 and -1. Columns two away have the bomb's own parity, so their offsets agree.
    collectPieces(x, y,
                  {{-2, 0},
                   {-2, 1},
                   {-1, 1},
                   {0, 2},
                   {1, 1},
                   {2, 1},
                   {2, 0},
                   {2, -1},
                   {1, -2},
                   {0, -2},
                   {-1, -2},
                   {-2, -1}},
                  out);
}

void NormalBoardData::collectPieces(int x, int y, std::initializer_list<Offset> offsets, Cells& out) const {
    for (const Offset& offset : offsets) {
        ChessGrid* cell = getGridAt(x + offset.x, y + offset.y);
        // Appends without clearing, which `getRecommendLink` needs to keep its first cell. Near an
        // edge or a gap the ring simply comes out shorter.
        if (isGridWalkable(cell) && !cell->isNormalEmpty()) out.push_back(cell);
    }
}
