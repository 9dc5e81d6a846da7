#pragma once

#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Tests/Support/Game/BoardPlayer.h"
#include "Tests/Support/Game/Driver.h"
#include "Tests/Support/Game/GameTest.h"

/// The fixture for the race scene. Its player is a beginner: level 1, on stage 1, in the starter car.
class RaceTest : public support::GameTest {
protected:
    using Driver = support::Driver;

    RaceTest();

    /// Opens the race, and waits until its parts are built.
    void enterRace(int stage = 1, long seed = 1);
    /// Also declines the sale, and waits for the end of the countdown.
    void startRace(int stage = 1, long seed = 1);
    /// Plays until somebody has finished.
    void drive(const Driver& driver);
    /// Lets the racer cover the whole race within a second.
    void rush(Player& racer) const { support::rush(racers(), racer); }

    /// Replaces every piece. The kinds are given by column and row.
    void layBoard(const std::function<int(int, int)>& kindAt) const;
    engine::Point cell(int x, int y) const { return board().getGridMoneyWorldPosition(x, y); }
    int kindAt(int x, int y) const { return board().getGridAt(x, y)->getDonutType(); }
    int countOnBoard(int kind) const;
    void settle();

    void waitForState(const std::string& name, double seconds = 20);
    const std::string& state() const { return race->getCurrentState().getName(); }
    PlayerManager& racers() const { return *race->getPlayerManager(); }
    Player& me() const { return *race->getMe(); }
    Player& rival() const { return *racers().getPlayAtIndex(1); }
    NormalBoard& board() const { return *race->getBoard(); }

    engine::WeakRef<GameScene> race;
    support::BoardPlayer fingers{*this};
};
