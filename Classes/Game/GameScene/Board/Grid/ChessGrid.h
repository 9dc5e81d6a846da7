#pragma once

#include <vector>

#include "Engine/Base/Geometry.h"

class EffectBase;
class Zediz;

namespace engine {
class Node;
}

/// One cell of the hexagonal board: column x from the left, row y from the bottom. Odd columns stand half a
/// cell higher. A cell owns nothing that it points at.
class ChessGrid {
public:
    enum class Direction { Below, LowerLeft, LowerRight, UpperLeft, UpperRight, Above };

    /// What marks the cell while it is in a link. The first cell has no line.
    struct LinkMarks {
        engine::Node* background = nullptr;
        engine::Node* ring = nullptr;
        engine::Node* line = nullptr;
    };

    ChessGrid(int x, int y) : x_(x), y_(y) {}

    /// The column and row of a neighbour, which may lie off the board.
    static engine::Point getGridNeighborIndex(int x, int y, Direction direction);

    int getX() const { return x_; }
    int getY() const { return y_; }
    engine::Point getPoint() const { return {static_cast<float>(x_), static_cast<float>(y_)}; }

    Zediz* getDonut() const { return donut_; }
    void setDonut(Zediz* donut) { donut_ = donut; }
    /// `NormalDonutType::None` for an empty cell.
    int getDonutType() const;

    bool isForbid() const { return !walkable_; }
    bool isNormalEmpty() const { return donut_ == nullptr; }
    bool isNormalMoving() const;

    /// Whether the cell is free to start or join a link.
    bool isCanLink() const;
    /// Whether a link may step from here to that cell.
    bool isCanLink(const ChessGrid* other) const;
    bool isNeighbor(const ChessGrid* other) const;
    /// The looser test of a square grid: at most one column and one row away.
    bool isNeighbor(const ChessGrid& other) const;

    void setBlack();
    void setBright();

    // The running effects that are about to remove the piece.
    void addEffectBase(EffectBase* effect);
    void removeEffectBase(EffectBase* effect);
    /// Has each of them spare the cell.
    void removeGridFromAllEffectBase();

    /// Makes the cell walkable and empty.
    void initData();
    /// Forgets the link line.
    void empty() { marks.line = nullptr; }

    LinkMarks marks;

private:
    int x_, y_;
    bool walkable_ = true;
    Zediz* donut_ = nullptr;
    std::vector<EffectBase*> effects_;
};
