// The board's share of the driving lesson.

#include <algorithm>

#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Game/GameScene/Board/NormalBoard.h"
#include "Game/GameScene/Board/Pieces/DonutManager.h"
#include "flash/FlashItem.h"

using namespace engine;
using boardLayouts::tutorialMove;

namespace {

// The one lights the bomb up, and the next has it tapped.
constexpr int kShowBombStep = 9, kTapBombStep = 10;

constexpr std::uint8_t kDimLevel = _FocusMaskRange::DefaultMaskColor.a;

}  // namespace

int NormalBoard::currentTutorialStep() {
    const GameTutorial* tutorial = TutorialLayer::ShareTutorial;
    return tutorial && tutorial->isCurrentStepOnLayer(VontrelTutorial::LayerRace)
               ? tutorial->getCurrentStepID()
               : GameTutorial::kNoStep;
}

void NormalBoard::tutorialInitFillDonut() {
    lay(boardLayouts::kTutorial, false);
}

bool NormalBoard::fillForTutorial(ChessGrid* cell, Point start) {
    const auto* move = tutorialMove(currentTutorialStep());
    const EmptyFill* fill = move ? boardLayouts::find(move->fills, cell) : nullptr;
    if (!fill) return false;

    donuts_->setNewDonutToGrid(cell, fill->kind, fill->withMoney, start);
    const auto isEmpty = [this](const EmptyFill& entry) {
        return getGridAt(entry.x, entry.y)->isNormalEmpty();
    };
    if (std::ranges::none_of(move->fills, isEmpty)) host_->getHostLayer()->setFinishIfOnTutorial(move->step);
    return true;
}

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

void NormalBoard::tintForTutorial(int sparedStep) {
    for (const ChessGrid* cell : model_->getGrids()) {
        if (cell->getDonut() && !isGridCanTouchOnTutorial(sparedStep, cell))
            cell->getDonut()->getFlash()->setColor({kDimLevel, kDimLevel, kDimLevel});
    }
}

void NormalBoard::boardDlgFuncOfOpenTutorial(int step) {
    tintForTutorial(step == kShowBombStep ? kTapBombStep : step);
    if (const ChessGrid* first = getFirstLinkGridOnTutorial(step))
        host_->showTutorialArrow(getGridWorldPosition(first) - Point(kCellSize.width / 2, 0));
}

void NormalBoard::boardDlgFuncOfTutorialStartFinishDeley(int /*step*/) {
    tintForTutorial(GameTutorial::kNoStep);
    host_->clearTutorialArrow();
}

void NormalBoard::boardDlgFuncOfFinishTutorial(int /*step*/) {
    for (Zediz* piece : pieces())
        piece->setBright();
    host_->clearTutorialArrow();
}
