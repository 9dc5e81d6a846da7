/*
 * Shared steps of the race tests: the constructor sets a known player and race type, enterRace()
 * and startRace() open a seeded race, and the rest lay the board, wait for it or play it to the
 * finish.
 */
#include "Tests/Game/Race/RaceTest.h"

#include <algorithm>

#include "Engine/Base/Clock.h"
#include "ZQLib/OtherUtil/ZQRand.h"

RaceTest::RaceTest() {
    // PlaySetting is global and outlives a test, so leftovers are cleared here.
    PlaySetting::GameRaceType = PlaySetting::PointRace;
    PlaySetting::ClearGameBattlePlayers();
    PlaySetting::MyUseToolIDs.clear();
    player().lv = 1;
    player().pointID = 1;
    standIn({GotoScene::CountryMap, GotoScene::PointLobby, GotoScene::EventLobby});
}

void RaceTest::enterRace(int stage, long seed) {
    PlaySetting::GameDataInfoID = stage;
    // Seeded before the scene opens, so that its first random draws are repeatable too.
    zqLib::randTool.seed(seed);
    open(GotoScene::Race);
    race = waitFor<GameScene>();
    step(2);
}

void RaceTest::startRace(int stage, long seed) {
    enterRace(stage, seed);
    // The sale appears only in some races, and play would not begin under it.
    if (shows("close")) tap("close");
    waitForState("FW_PLAY");
}

void RaceTest::waitForState(const std::string& name, double seconds) {
    waitUntil([&] { return state() == name; }, name, seconds);
}

void RaceTest::drive(const Driver& driver) {
    const engine::Clock& clock = engine::Clock::shared();
    const auto isOver = [this] { return me().getState() == Player::State::Finished; };
    while (!isOver()) {
        // Taken before the move, so the time spent dragging counts: a move of 0.4 seconds at a
        // pace of 1.5 leaves 1.1 to wait.
        const double next = clock.seconds() + driver.secondsPerMove;
        driver.makeMove(fingers, me());
        waitUntil([&] { return isOver() || clock.seconds() >= next; });
    }
}

// Does not wait for a settled board; the caller does that where it matters.
void RaceTest::layBoard(const std::function<int(int, int)>& kindAt) const {
    for (ChessGrid* grid : board().getBoardData()->getGrids())
        board().changeDonut(grid, kindAt(grid->getX(), grid->getY()), false);
}

int RaceTest::countOnBoard(int kind) const {
    const auto& grids = board().getBoardData()->getGrids();
    return static_cast<int>(std::ranges::count(grids, kind, &ChessGrid::getDonutType));
}

void RaceTest::settle() {
    waitUntil([this] { return fingers.canPlay(); }, "a settled board", 10);
}
