#pragma once

#include <vector>

#include "Game/GameScene/Board/Grid/ChessGrid.h"

class PointInfo;

/// The board's model: its cells, the link that is being drawn, and the questions of shape about them.
class NormalBoardData {
public:
    using Cells = std::vector<ChessGrid*>;

    static constexpr int kColumns = 7;
    static constexpr int kRows = 6;

    /// The id is that of the stage.
    explicit NormalBoardData(int pointID);
    NormalBoardData(const NormalBoardData&) = delete;
    NormalBoardData& operator=(const NormalBoardData&) = delete;

    /// Null for an unknown stage.
    const PointInfo* getPointInfo() const { return point_; }
    static constexpr int getColCount() { return kColumns; }
    static constexpr int getRowCount() { return kRows; }

    /// Column by column, each from the bottom.
    const Cells& getGrids() const { return byColumn_; }
    /// Row by row, from the bottom.
    const Cells& getGridsByRow() const { return byRow_; }
    /// Null off the board.
    ChessGrid* getGridAt(int x, int y) const;
    ChessGrid* getGridAt(engine::Point index) const;
    static engine::Point getGridNeighborIndex(int x, int y, ChessGrid::Direction direction);
    ChessGrid* getGridNeighbor(const ChessGrid* cell, ChessGrid::Direction direction) const;
    static bool isGridWalkable(const ChessGrid* cell) { return cell && !cell->isForbid(); }
    /// Adds to `counter` the length of the run of empty cells that starts beside (x, y).
    void getDirEmptyCount(int x, int y, ChessGrid::Direction direction, int& counter) const;

    /// In the order in which they were joined.
    Cells& getLinks() { return link_; }
    bool isGridLink(const ChessGrid* cell) const;

    /// That special kind with the given chance, else a normal one; `None` for an unknown stage.
    int randDonutsType(int specialKind, int percent) const;

    /// A cell and two neighbours of its kind, the first such from the left; empty when there is none.
    void getRecommendLink(Cells& out) const;
    bool isExistSpecial() const;
    /// Nothing can be linked, and there is no special piece to tap.
    bool isNoLink() const;

    // The pieces in the rings around a bomb, clockwise. "Single" is for odd columns, "Double" for even ones.
    void getDonutBombSingleInnerEffGrids(int x, int y, Cells& out) const;
    void getDonutBombSingleOutsideEffGrids(int x, int y, Cells& out) const;
    void getDonutBombDoubleInnerEffGrids(int x, int y, Cells& out) const;
    void getDonutBombDoubleOutsideEffGrids(int x, int y, Cells& out) const;

private:
    struct Offset {
        int x, y;
    };

    void create();
    void collectPieces(int x, int y, std::initializer_list<Offset> offsets, Cells& out) const;

    const PointInfo* point_;
    std::vector<ChessGrid> cells_;
    Cells byColumn_, byRow_;
    Cells link_;
};
