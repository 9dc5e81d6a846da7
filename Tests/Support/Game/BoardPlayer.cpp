/*
 * Finds moves on the board by a depth-first search over linkable neighbours and plays them as
 * touches through the engine. A move first waits for the board to be playable, then picks its
 * cells, and then draws them. The count of moves made so far shifts where the next search begins,
 * and in a tutorial step the cells that it does not allow are left out throughout.
 */
#include "Tests/Support/Game/BoardPlayer.h"

#include <algorithm>

#include "DataBase/Tutorial/GameTutorial.h"
#include "Game/GameScene/PlaySetting.h"
#include "Tests/Support/Game/OnScreen.h"

namespace support {

namespace {
constexpr double kPatienceSeconds = 0.75;
// On a board of 40 cells, say, the searches after 0, 1, 2 and 3 moves start at cells 0, 17, 34 and
// 11. A factor in common with the number of cells would leave some cells out as starting points.
constexpr std::size_t kSearchStride = 17;  // shares no factor with the number of cells
}  // namespace

NormalBoard* BoardPlayer::board() const {
    if (board_) return board_;
    for (engine::Node* node : nodesOnScreen()) {
        if (auto* board = dynamic_cast<NormalBoard*>(node)) return board;
    }
    return nullptr;
}

bool BoardPlayer::canPlay() const {
    const NormalBoard* board = this->board();
    return board && board->isTouchEnabled() && board->isSettled() && !PlaySetting::isLaunchEffect;
}

bool BoardPlayer::waitUntilPlayable() {
    // Kept so that later calls need not walk the nodes again. With no board on screen it stays
    // null, and the wait below looks for one on each check.
    if (!board_) board_ = board();
    return engine_.stepUntil([this] { return canPlay(); }, kPatienceSeconds);
}

bool BoardPlayer::isAllowed(const ChessGrid* cell) const {
    const int step = board()->getHost()->getHostLayer()->getCurrentOnThisLayerTutorialID();
    return step == GameTutorial::kNoStep || board()->isGridCanTouchOnTutorial(step, cell);
}

BoardPlayer::Cells BoardPlayer::findLink(int length, int kind) const {
    if (!board()) return {};
    const Cells& cells = board()->getBoardData()->getGrids();
    Cells best;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        // Only the first cell is held to the wanted kind; from there on isCanLink decides what may
        // follow.
        Cells link{cells[(moves_ * kSearchStride + index) % cells.size()]};
        if (link[0]->isCanLink() && isAllowed(link[0]) &&
            (kind == kAnyKind || link[0]->getDonutType() == kind))
            extend(link, length, best);
    }
    // Asking for fewer than kShortestLink cells gives an empty result, since the search stops
    // growing at the length asked for.
    return best.size() >= NormalDonutType::kShortestLink ? best : Cells{};
}

// Grows the link by one cell per level and takes that cell off again on the way back, so the
// caller finds its link unchanged. Only a strictly longer link replaces the best, so the first of
// equals wins.
void BoardPlayer::extend(Cells& link, std::size_t length, Cells& best) const {
    if (link.size() > best.size()) best = link;
    for (ChessGrid* next : board()->getBoardData()->getGrids()) {
        // Once the best is long enough, this also ends the remaining searches that findLink starts
        // from other cells.
        if (best.size() >= length) return;
        if (!link.back()->isNeighbor(*next) || !link.back()->isCanLink(next) || !next->isCanLink() ||
            !isAllowed(next) || std::ranges::find(link, next) != link.end())
            continue;
        link.push_back(next);
        extend(link, length, best);
        link.pop_back();
    }
}

// The cells must not be empty. A single cell gives a touch down and up at the same point, which is
// how tapSpecial taps. All positions are worked out before the first touch.
void BoardPlayer::draw(const Cells& cells) {
    std::vector<engine::Point> path;
    for (const ChessGrid* cell : cells)
        path.push_back(board()->getGridWorldPosition(cell));
    ++moves_;
    engine_.touchDown(path.front());
    for (std::size_t index = 1; index < path.size(); ++index)
        engine_.touchMove(path[index]);
    engine_.touchUp(path.back());
}

bool BoardPlayer::playLink(int length, int preferredKind) {
    if (!waitUntilPlayable()) return false;
    Cells link = findLink(length, preferredKind);
    if (link.empty()) link = findLink(length);
    if (link.empty()) return false;
    draw(link);
    return true;
}

bool BoardPlayer::tapSpecial() {
    if (!waitUntilPlayable()) return false;
    for (ChessGrid* cell : board()->getBoardData()->getGrids()) {
        if (!cell->getDonut()->isSpecialDonut() || !isAllowed(cell)) continue;
        draw({cell});
        return true;
    }
    return false;
}

bool BoardPlayer::playMove(int length, int preferredKind) {
    return waitUntilPlayable() && (tapSpecial() || playLink(length, preferredKind));
}

}  // namespace support
