/*
 * Checks the board's geometry against distances measured on screen, and its test for having no
 * move left. Odd columns sit half a cell higher than even ones, so adjacency is worked out from
 * positions and then compared with the model's own lookups.
 */
#include "Tests/Game/Board/BoardTest.h"

namespace {

using support::BoardTest;
using Cells = NormalBoardData::Cells;

TEST_F(BoardTest, NeighboursAndBombRingsAreTheCellsOneAndTwoStepsAwayOnScreen) {
    start();
    const NormalBoardData& model = *board->getBoardData();
    EXPECT_EQ(board->getGridPosition(0, 0), engine::Point(61, 56));
    EXPECT_EQ(board->getGridPosition(1, 2), engine::Point(146.5F, 303.5F));
    for (const At off : {At{7, 0}, At{0, 6}, At{-1, 0}, At{0, -1}})
        EXPECT_EQ(cell(off), nullptr);

    for (const ChessGrid* centre : model.getGrids()) {
        const int x = centre->getX(), y = centre->getY();
        Cells inner, outer, oneStep, twoSteps;
        // Which rows are adjacent in the next column depends on that stagger, so even columns use
        // the Double lookups and odd ones the Single.
        if (x % 2 == 0) {
            model.getDonutBombDoubleInnerEffGrids(x, y, inner);
            model.getDonutBombDoubleOutsideEffGrids(x, y, outer);
        } else {
            model.getDonutBombSingleInnerEffGrids(x, y, inner);
            model.getDonutBombSingleOutsideEffGrids(x, y, outer);
        }
        for (ChessGrid* other : model.getGrids()) {
            const float distance = board->getGridPosition(other).distanceTo(board->getGridPosition(centre));
            // The centre is at distance 0 and is left out. By the positions above, (0, 0) and (1,
            // 2) are about 262 apart and so belong to neither ring.
            const bool adjacent = distance > 0 && distance < 100;
            EXPECT_EQ(centre->isNeighbor(other), adjacent);
            if (adjacent) oneStep.push_back(other);
            if (distance > 100 && distance < 200) twoSteps.push_back(other);
        }
        EXPECT_THAT(inner, testing::UnorderedElementsAreArray(oneStep)) << x << ',' << y;
        EXPECT_THAT(outer, testing::UnorderedElementsAreArray(twoSteps)) << x << ',' << y;
    }
}

TEST_F(BoardTest, IsDeadOnlyWithoutALinkOrASpecialPiece) {
    start(deadBoard());
    EXPECT_TRUE(board->isNeedRefill());

    board->changeDonut(cell({0, 1}), 2);
    board->changeDonut(cell({1, 0}), 2);
    Cells hint;
    board->getBoardData()->getRecommendLink(hint);
    // The hint stops at three cells, though (2, 0) is also a 2 and touches (1, 0).
    EXPECT_EQ(hint, (Cells{cell({0, 0}), cell({0, 1}), cell({1, 0})}));
    EXPECT_FALSE(board->isNeedRefill());

    link({{0, 1}, {0, 0}, {1, 0}});
    EXPECT_FALSE(board->isNeedRefill()) << "pieces are still to come";

    start(deadBoard());
    // A special piece can be tapped, so it counts as a move even where no link exists.
    board->changeDonut(cell({6, 5}), NormalDonutType::Shield);
    EXPECT_FALSE(board->isNeedRefill());
}

}  // namespace
