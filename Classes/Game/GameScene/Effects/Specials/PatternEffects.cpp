/*
 * Each launch queues cells by a plain test of place or kind, with delays that set the order. None
 * calls `setDelecteDonutCount`, which is why nothing is paid out.
 */
#include "Game/GameScene/Effects/Specials/PatternEffects.h"

#include <cstdlib>

#include "Game/GameScene/Board/Grid/NormalBoardData.h"
#include "Game/GameScene/Board/Pieces/Zediz.h"

namespace {
constexpr float kSquareGap = 0.2F, kLineGap = 0.1F;
}

void EF_Delete3x3::launchEffect(float) {
    constexpr engine::Point kAround[] = {{-1, 1}, {0, 1},  {1, 1},   {1, 0},
                                         {1, -1}, {0, -1}, {-1, -1}, {-1, 0}};
    float delay = 0;
    for (const engine::Point offset : kAround) {
        removeDonut(model_->getGridAt(effectGrid()->getPoint() + offset), delay);
        // Missing or refused cells use up their turn as well, so the tapped one always goes after
        // 8 * 0.2 = 1.6 seconds.
        delay += kSquareGap;
    }
    removeDonut(effectGrid(), delay, true);
}

void EF_DeleteLine::launchEffect(float) {
    // Queued first with the permission for special pieces. The loop meets this cell again at
    // distance 0, where it is refused as queued already.
    removeDonut(effectGrid(), 0, true);
    for (ChessGrid* cell : model_->getGrids()) {
        const int columns = std::abs(cell->getX() - x_), rows = std::abs(cell->getY() - y_);
        // One of the two distances is 0 here, so their sum is the way along the line: three cells
        // off means 0.3 seconds.
        if ((rows == 0 && lineType_ != LineType::Column) || (columns == 0 && lineType_ != LineType::Row))
            removeDonut(cell, static_cast<float>(columns + rows) * kLineGap);
    }
}

void EF_LinkDelTheSame::launchEffect(float) {
    for (ChessGrid* cell : model_->getGrids()) {
        if (cell->getDonutType() == kind_ && !cell->getDonut()->getIsLinked()) removeDonut(cell, 0);
    }
}
