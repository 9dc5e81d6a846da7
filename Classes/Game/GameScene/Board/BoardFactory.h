#pragma once

#include "Game/GameScene/Board/NormalBoard.h"

/// Makes the board of a race.
class BoardFactory {
public:
    /// Autoreleased, and empty until `reset`.
    static NormalBoard* CreateBoard(BoardHost* host, int pointID) {
        auto* board = engine::make<NormalBoard>();
        board->initialize(host, pointID);
        return board;
    }
};
