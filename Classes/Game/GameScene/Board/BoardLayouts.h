#pragma once

#include <array>
#include <vector>

#include "Game/GameScene/Board/Grid/NormalBoardData.h"

/// The boards that are not left to chance.
namespace boardLayouts {

/// The kind of every cell, written as it is seen: the top row comes first.
using Layout = std::array<std::array<int, NormalBoardData::kColumns>, NormalBoardData::kRows>;

extern const Layout kArrow;
extern const Layout kTutorial;

/// A cell that a tutorial step names, and for a refill the piece that it gets.
struct EmptyFill {
    int x = 0, y = 0;
    int kind = -1;
    bool withMoney = false;
};

/// A move that the tutorial asks for. The pieces that fall in after it set up the next one.
struct TutorialMove {
    std::vector<EmptyFill> link;
    std::vector<EmptyFill> fills;
};

/// The entry for that cell, or null.
const EmptyFill* find(const std::vector<EmptyFill>& entries, const ChessGrid* cell);

}  // namespace boardLayouts
