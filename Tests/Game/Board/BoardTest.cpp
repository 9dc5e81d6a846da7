/*
 * Builds a live board inside a RecordingRace and translates between its cells and rows of text, so
 * that tests can set up, play and compare whole boards. Each start replaces race and board
 * together. Touches go in at the world positions of cells, and what the board reports is read from
 * the race.
 */
#include "Tests/Game/Board/BoardTest.h"

#include <algorithm>

#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Scene/Scene.h"
#include "flash/FlashItem.h"

namespace support {

namespace {

// The index is the kind: '1' is found at 1 and 'A' at 11. Kinds 5 to 10 print as a dot, and a dot
// reads back as 0.
constexpr std::string_view kSymbols = ".1234......ABCDEFGHIJK";  // by kind
constexpr int kTopRow = NormalBoardData::kRows - 1;

}  // namespace

void BoardTest::start() {
    if (race) race->removeFromParent();
    race = show(engine::make<RecordingRace>());
    board = race->board = BoardFactory::CreateBoard(race, 1);
    board->setPosition(0.5F, 10);  // so that mixing up its space with the world shows
    race->addChild(board);
    board->reset();
    race->setTutorialLayerDelegate(race);
    race->TutorialInitWithLayerID(VontrelTutorial::LayerRace);
    step();
}

void BoardTest::start(const Rows& rows) {
    start();
    for (ChessGrid* cell : board->getBoardData()->getGrids()) {
        // Text runs from the top down but y from the bottom up, so with six rows y = 5 is rows[0].
        const char symbol = rows.at(kTopRow - cell->getY()).at(cell->getX());
        board->changeDonut(cell, static_cast<int>(kSymbols.find(symbol)), false);
    }
    step(2);
    race->coins = 0;
}

BoardTest::Rows BoardTest::rows() const {
    Rows rows(NormalBoardData::kRows);
    // Appending works only because the cells of a row come in order of rising x.
    for (const ChessGrid* cell : board->getBoardData()->getGrids())
        rows[kTopRow - cell->getY()] += kSymbols[std::max(cell->getDonutType(), 0)];
    return rows;
}

int BoardTest::count(char symbol) const {
    int sum = 0;
    for (const std::string& row : rows())
        sum += static_cast<int>(std::ranges::count(row, symbol));
    return sum;
}

void BoardTest::hold(const std::vector<At>& cells) {
    touchDown(place(cells.front()));
    for (const At at : cells)
        touchMove(place(at));
}

void BoardTest::link(const std::vector<At>& cells) {
    hold(cells);
    touchUp(place(cells.back()));
}

void BoardTest::settle() {
    waitUntil([this] { return board->isSettled() && !PlaySetting::isLaunchEffect; }, "the board to settle");
}

int BoardTest::documentsShown(const std::string& file) const {
    return static_cast<int>(std::ranges::count_if(board->getChildren(), [&](engine::Node* child) {
        const auto* document = dynamic_cast<flash::FlashItem*>(child);
        return document && document->isVisible() && document->getName().starts_with(file);
    }));
}

}  // namespace support
