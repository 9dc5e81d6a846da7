/*
 * Holds two fixed boards as tables of kinds, and finds a tutorial step's entry for a cell by
 * column and row.
 */
#include "Game/GameScene/Board/BoardLayouts.h"

#include <algorithm>

namespace boardLayouts {

const Layout kArrow{{
    {4, 4, 2, 2, 2, 4, 4},
    {2, 2, 2, 2, 2, 2, 2},
    {4, 4, 2, 2, 2, 4, 4},
    {4, 4, 2, 2, 2, 4, 4},
    {4, 4, 2, 2, 2, 4, 4},
    {4, 4, 4, 2, 4, 4, 4},
}};

// Rows count from the bottom, so the 17 belongs to the cell x = 1, y = 3.
const Layout kTutorial{{
    {3, 2, 2, 2, 1, 4, 3},
    {3, 3, 4, 1, 1, 3, 2},
    {4, 17, 4, 4, 4, 3, 2},
    {1, 3, 4, 1, 3, 2, 3},
    {2, 4, 3, 3, 4, 3, 2},
    {1, 3, 1, 3, 1, 4, 1},
}};

const EmptyFill* find(const std::vector<EmptyFill>& entries, const ChessGrid* cell) {
    if (!cell) return nullptr;
    const auto found = std::ranges::find_if(entries, [cell](const EmptyFill& entry) {
        return entry.x == cell->getX() && entry.y == cell->getY();
    });
    // Points into `entries`, so it is valid only while that vector lives unchanged.
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace boardLayouts
