#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PlayerServerClass.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/Support/Game/OnlineTest.h"

namespace {

class OnlineFixture : public support::OnlineTest {};

TEST_F(OnlineFixture, TheStoreStartsOutEqualToTheServer) {
    EXPECT_EQ(store().getMyID(), local.player().id);
    EXPECT_EQ(player().cookie, support::samplePlayer().cookie);
    EXPECT_EQ(player().actValue, support::samplePlayer().actValue);
    EXPECT_FALSE(store().gameSetLists[DataBase::kAdvertList].empty());
    give([](auto& saved) { saved.keys = 0; });
    EXPECT_EQ(store().getActValue(), 0);
    expectBalancesMatch();
}

TEST_F(OnlineFixture, AReplyComesWithinASecondOfGameTimeUnlessTheServerIsHeld) {
    local.hold();
    PlayerServerClass::singleton()->send_getDayLoginData();
    play(5);
    EXPECT_EQ(local.served<GM_DayLogin>(), 0);

    local.hold(false);
    play(1);
    EXPECT_EQ(local.served<GM_DayLogin>(), 1);
    EXPECT_TRUE(PowerClientClass::share()->bRecResponseOK());
}

}  // namespace
