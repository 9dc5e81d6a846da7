#pragma once

#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Props/PropsScene.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/RaceMessages.h"
#include "Tests/Support/Game/OnlineTest.h"

/// What the tests of both lobbies do alike.
class LobbyTest : public support::OnlineTest {
protected:
    void openPropsStore() {
        tap("btn_start");
        waitFor<PropsScene>();
    }

    /// From the props store.
    GameScene* startRace() {
        tap("btn_start");
        return waitFor<GameScene>();
    }

    /// The topmost part of that name that the ranking shows.
    static engine::Node* firstInRanking(const std::string& name) {
        engine::Node* first = nullptr;
        for (engine::Node* node : support::partsOnScreen(name)) {
            if (!first || support::middleOf(*node).y > support::middleOf(*first).y) first = node;
        }
        return first;
    }

    /// Taps the tutorial's message, which must be that of the step.
    void readStep(int step) {
        play();
        ASSERT_EQ(tutorialStep(), step);
        savePicture("lobby_step_" + std::to_string(step));
        tap("explanation");
    }
};
