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

const Layout kTutorial{{
    {3, 2, 2, 2, 1, 4, 3},
    {3, 3, 4, 1, 1, 3, 2},
    {4, 17, 4, 4, 4, 3, 2},
    {1, 3, 4, 1, 3, 2, 3},
    {2, 4, 3, 3, 4, 3, 2},
    {1, 3, 1, 3, 1, 4, 1},
}};

const TutorialMove* tutorialMove(int step) {
    constexpr bool kCoin = true;
    static const std::vector<TutorialMove> moves{
        {3, {{3, 4}, {4, 4}, {4, 5}}, {{3, 5, 3}, {4, 4, 1, kCoin}, {4, 5, 2}}},
        {5, {{1, 5}, {2, 5}, {3, 4}, {4, 5}}, {{1, 5, 1}, {2, 5, 1}, {3, 5, 3}, {4, 5, 1, kCoin}}},
        {6, {{2, 3}, {2, 4}, {3, 3}, {4, 3}}, {{2, 4, 2}, {2, 5, 4}, {3, 5, 2}, {4, 5, 1, kCoin}}},
        {7, {{5, 3}, {5, 4}, {6, 5}}, {{5, 4, 1}, {5, 5, 1}, {6, 5, 4}}},
        {8, {{4, 3}, {4, 4}, {4, 5}}, {{4, 3, 3}, {4, 4, 2}, {4, 5, 4}}},
        {10, {{1, 3}}, {{0, 5, 1}, {1, 5, 3}, {2, 5, 2}, {3, 5, 4}}},
    };
    const auto found = std::ranges::find(moves, step, &TutorialMove::step);
    return found == moves.end() ? nullptr : &*found;
}

const EmptyFill* find(const std::vector<EmptyFill>& entries, const ChessGrid* cell) {
    if (!cell) return nullptr;
    const auto found = std::ranges::find_if(entries, [cell](const EmptyFill& entry) {
        return entry.x == cell->getX() && entry.y == cell->getY();
    });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace boardLayouts
