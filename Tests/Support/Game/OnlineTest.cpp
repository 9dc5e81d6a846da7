#include "Tests/Support/Game/OnlineTest.h"

#include "Engine/Base/Clock.h"
#include "LocalServer/Rules/Visit.h"

namespace support {
namespace {

std::map<int, int> withoutZeros(std::map<int, int> counts) {
    std::erase_if(counts, [](const auto& entry) { return entry.second == 0; });
    return counts;
}

}  // namespace

OnlineTest::OnlineTest() {
    const PlayerData sample = samplePlayer();
    local.connectGame();
    local.logInGame(sample.nickname);
    give([&](localserver::Player& player) {
        player.stars = sample.cookie;
        player.pcoins = sample.pmoney;
        player.keys = sample.actValue;
        player.level = sample.lv;
        player.exp = sample.exp;
        player.pointID = sample.pointID;
        player.tutorialStep = localserver::Player::kTutorialOver;
        player.calendar = {.lastDay = localserver::dayOf(engine::Clock::shared().epochSeconds()),
                           .position = 1};
        player.mailbox.clear();
        player.racePaid = true;
    });
}

void OnlineTest::give(const std::function<void(localserver::Player&)>& change) {
    local.edit(change);
    local.fillStore();
}

void OnlineTest::expectBalancesMatch() {
    local.settle();
    const localserver::Player saved = local.player();
    const PlayerData& shown = player();
    EXPECT_EQ(shown.cookie, saved.stars);
    EXPECT_EQ(shown.pmoney, saved.pcoins);
    EXPECT_EQ(shown.actValue, saved.keys);
    EXPECT_EQ(shown.lv, saved.level);
    EXPECT_EQ(shown.exp, saved.exp);
    EXPECT_EQ(shown.pointID, saved.pointID);
    EXPECT_EQ(withoutZeros(shown.ToolData), withoutZeros(saved.props));
    EXPECT_EQ(withoutZeros(shown.ticketMap), withoutZeros(saved.tickets));
    EXPECT_EQ((std::array{shown.carTireID, shown.carBodyID, shown.carHeadID}), saved.equipped);
}

}  // namespace support
