#pragma once

#include <vector>

#include "Game/GameScene/Board/NormalBoard.h"
#include "Tests/Support/OffscreenEngine.h"

namespace support {

/// Plays the real board as a person would: it looks at the pieces, and moves by touches, one event a frame.
///
/// It draws no random numbers, so a seeded race stays the same.
class BoardPlayer {
public:
    using Cells = NormalBoardData::Cells;

    static constexpr int kAnyKind = NormalDonutType::None;

    /// Plays whichever board is on screen at each move.
    explicit BoardPlayer(OffscreenEngine& engine) : engine_(engine) {}
    BoardPlayer(OffscreenEngine& engine, NormalBoard* board) : engine_(engine), board_(board) {}

    /// Null when there is none.
    NormalBoard* board() const;
    /// Whether the board takes touches, is full and at rest, and no effect is running.
    bool canPlay() const;

    /// A link of that length, or else the longest that there is; empty when none has three pieces. In the
    /// tutorial, only cells that the step allows.
    Cells findLink(int length, int kind = kAnyKind) const;
    /// Down on the first cell, across the others, and up.
    void draw(const Cells& cells);

    // Each of these is false when it has found nothing to do.
    /// Draws a link of the preferred kind if there is one, and else of any. Gives the board a moment to
    /// settle.
    bool playLink(int length, int preferredKind = kAnyKind);
    bool tapSpecial();
    /// A special piece if there is one, else a link. That is also the move that a tutorial step asks for.
    bool playMove(int length, int preferredKind = kAnyKind);

private:
    bool waitUntilPlayable();
    bool isAllowed(const ChessGrid* cell) const;
    void extend(Cells& link, std::size_t length, Cells& best) const;

    OffscreenEngine& engine_;
    engine::WeakRef<NormalBoard> board_;
    std::size_t moves_ = 0;  // each search starts elsewhere, so that the whole board is played
};

}  // namespace support
