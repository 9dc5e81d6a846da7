/*
 * Puts the sample player on the local server and then in the game's data store. The constructor
 * logs in before it edits, as the edit needs a stored player.
 */
#include "Tests/Support/Game/OnlineTest.h"

#include "Engine/Base/Clock.h"
#include "LocalServer/Rules/Visit.h"

namespace support {

void becomeSamplePlayer(localserver::Player& player) {
    const PlayerData sample = samplePlayer();
    player.nickname = sample.nickname;
    player.stars = sample.cookie;
    player.pcoins = sample.pmoney;
    player.keys = sample.actValue;
    player.level = sample.lv;
    player.exp = sample.exp;
    player.pointID = sample.pointID;
    player.tutorialStep = localserver::Player::kTutorialOver;
    player.calendar = {.lastDay = localserver::dayOf(engine::Clock::shared().epochSeconds()), .position = 1};
    player.mailbox.clear();
    player.racePaid = true;
}

OnlineTest::OnlineTest() {
    local.connectGame();
    local.logInGame(samplePlayer().nickname);
    give(becomeSamplePlayer);
}

void OnlineTest::give(const std::function<void(localserver::Player&)>& change) {
    // The edit comes first, so that the store is filled from the changed player.
    local.edit(change);
    local.fillStore();
}

}  // namespace support
