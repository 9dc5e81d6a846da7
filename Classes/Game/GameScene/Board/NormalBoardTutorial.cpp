// The board's share of the driving lesson.

#include <algorithm>

#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Game/GameScene/Board/NormalBoard.h"
#include "Game/GameScene/Board/Pieces/DonutManager.h"
#include "flash/FlashItem.h"

using namespace engine;

namespace {

// The one lights the bomb up, and the next has it tapped.
constexpr int kShowBombStep = 9, kTapBombStep = 10;

constexpr std::uint8_t kDimLevel = _FocusMaskRange::DefaultMaskColor.a;

}  // namespace

// Yields kNoStep without a tutorial, or while the current step belongs to another layer, so
// callers can look the result up in tutorialMoves_ without first asking whether a lesson is on.
int NormalBoard::currentTutorialStep() {
    const GameTutorial* tutorial = TutorialLayer::ShareTutorial;
    return tutorial && tutorial->isCurrentStepOnLayer(VontrelTutorial::LayerRace)
               ? tutorial->getCurrentStepID()
               : GameTutorial::kNoStep;
}

void NormalBoard::tutorialSetting() {
    constexpr bool kCoin = true;
    // Cells are given as x, y; a fill adds a kind and perhaps a coin. Fills name the cells left
    // open once the remaining pieces have dropped: in step 3 the link clears (3,4), (4,4) and
    // (4,5), the piece above (3,4) drops into it, and the new ones belong in (3,5), (4,4) and
    // (4,5). The first cell of a link gets the arrow.
    const struct {
        int step;
        std::vector<EmptyFill> link, fills;
    } lessons[] = {
        {3, {{3, 4}, {4, 4}, {4, 5}}, {{3, 5, 3}, {4, 4, 1, kCoin}, {4, 5, 2}}},
        {5, {{1, 5}, {2, 5}, {3, 4}, {4, 5}}, {{1, 5, 1}, {2, 5, 1}, {3, 5, 3}, {4, 5, 1, kCoin}}},
        {6, {{2, 3}, {2, 4}, {3, 3}, {4, 3}}, {{2, 4, 2}, {2, 5, 4}, {3, 5, 2}, {4, 5, 1, kCoin}}},
        {7, {{5, 3}, {5, 4}, {6, 5}}, {{5, 4, 1}, {5, 5, 1}, {6, 5, 4}}},
        {8, {{4, 3}, {4, 4}, {4, 5}}, {{4, 3, 3}, {4, 4, 2}, {4, 5, 4}}},
        {10, {{1, 3}}, {{0, 5, 1}, {1, 5, 3}, {2, 5, 2}, {3, 5, 4}}},
    };
    for (const auto& [step, link, fills] : lessons) {
        for (const EmptyFill& cell : link)
            addTutorialLink(step, cell.x, cell.y);
        for (const EmptyFill& fill : fills)
            addTutorialFillEmpty(step, fill.x, fill.y, fill.kind, fill.withMoney);
    }
}

void NormalBoard::addTutorialLink(int step, int x, int y) {
    tutorialMoves_[step].link.push_back({x, y});
}

void NormalBoard::addTutorialFillEmpty(int step, int x, int y, int kind, bool withMoney) {
    tutorialMoves_[step].fills.push_back({x, y, kind, withMoney});
}

const boardLayouts::TutorialMove* NormalBoard::tutorialMove(int step) const {
    const auto found = tutorialMoves_.find(step);
    return found == tutorialMoves_.end() ? nullptr : &found->second;
}

void NormalBoard::tutorialInitFillDonut() {
    lay(boardLayouts::kTutorial, false);
}

bool NormalBoard::fillForTutorial(ChessGrid* cell, Point start) {
    const int step = currentTutorialStep();
    const auto* move = tutorialMove(step);
    const EmptyFill* fill = move ? boardLayouts::find(move->fills, cell) : nullptr;
    if (!fill) return false;

    donuts_->setNewDonutToGrid(cell, fill->kind, fill->withMoney, start);
    const auto isEmpty = [this](const EmptyFill& entry) {
        return getGridAt(entry.x, entry.y)->isNormalEmpty();
    };
    // Tested after the piece is laid, so that its own cell no longer counts as open: of step 3's
    // three fills the first two leave another cell empty, and the third reports the step.
    if (std::ranges::none_of(move->fills, isEmpty)) host_->getHostLayer()->setFinishIfOnTutorial(step);
    return true;
}

// Without a scripted move the answer is true, so play outside a lesson is not held up. Linked
// cells beyond the script are not looked at.
bool NormalBoard::isLinkCompleteForTutorial() const {
    const auto* move = tutorialMove(currentTutorialStep());
    return !move || std::ranges::all_of(move->link, [this](const EmptyFill& entry) {
        return model_->isGridLink(getGridAt(entry.x, entry.y));
    });
}

bool NormalBoard::isGridCanTouchOnTutorial(int step, const ChessGrid* cell) const {
    const auto* move = tutorialMove(step);
    return move && boardLayouts::find(move->link, cell);
}

ChessGrid* NormalBoard::getFirstLinkGridOnTutorial(int step) const {
    const auto* move = tutorialMove(step);
    return move ? getGridAt(move->link.front().x, move->link.front().y) : nullptr;
}

// Only darkens: the spared pieces keep the colour they had, and boardDlgFuncOfFinishTutorial is
// what makes pieces bright again.
void NormalBoard::tintForTutorial(int sparedStep) {
    for (const ChessGrid* cell : model_->getGrids()) {
        if (cell->getDonut() && !isGridCanTouchOnTutorial(sparedStep, cell))
            cell->getDonut()->getFlash()->setColor({kDimLevel, kDimLevel, kDimLevel});
    }
}

void NormalBoard::boardDlgFuncOfOpenTutorial(int step) {
    // Step 9 has no move of its own, so it borrows step 10's and spares the bomb at (1,3). The
    // arrow below goes by the true step, finds no cell for 9 and so waits for 10.
    tintForTutorial(step == kShowBombStep ? kTapBombStep : step);
    if (const ChessGrid* first = getFirstLinkGridOnTutorial(step))
        host_->showTutorialArrow(getGridWorldPosition(first) - Point(kCellSize.width / 2, 0));
}

void NormalBoard::boardDlgFuncOfTutorialStartFinishDeley(int /*step*/) {
    // No move is stored under kNoStep, so no piece is spared and the whole board goes dark.
    tintForTutorial(GameTutorial::kNoStep);
    host_->clearTutorialArrow();
}

void NormalBoard::boardDlgFuncOfFinishTutorial(int /*step*/) {
    for (Zediz* piece : pieces())
        piece->setBright();
    host_->clearTutorialArrow();
}
