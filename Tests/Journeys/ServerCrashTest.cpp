// The server dies and comes back. The player must get the box, and lose nothing that the server has saved.
#include <map>
#include <set>

#include "DataBase/Tutorial/GameTutorial.h"
#include "Game/GameScene/GameScene.h"
#include "Screens/Garage/OwnedParts.h"
#include "Screens/Props/PropsScene.h"
#include "Screens/TopBar/PanelKeyData.h"
#include "Server/Connection/ResetConnect.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/Journeys/Installation.h"

namespace {

using Moment = support::TestServer::Moment;

std::string momentName(const testing::TestParamInfo<Moment>& info) {
    return info.param == Moment::BeforeServing ? "BeforeServing" : "BeforeReplying";
}

/// From the map through the lobby, the props store (with one prop bought), the key, the race and its result
/// back to the map, whatever comes in between.
void raceLap(Sitting& sitting) {
    sitting.playUntil([] { return Sitting::find<PropsScene>() != nullptr; }, "the props store");
    if (sitting.shows("item1")) sitting.tap("item1");
    sitting.winRace();
    sitting.expectBalancesOnMap();
}

/// Runs laps from the map, killing the server at the first request of the first lap, at the second of the
/// next, and so on, until a lap has fewer requests than the one that is due. After each lap `check` has the
/// server's player from before and after, and whether the lap had its crash. Returns the number of crashes.
int crashAtEachRequestOfALap(
    Sitting& sitting, Moment moment, const std::function<void(Sitting&)>& lap,
    const std::function<void(const localserver::Player&, const localserver::Player&, bool)>& check) {
    sitting.reconnects = true;
    sitting.playUntilMap();
    int crashes = 0;
    for (int due = 1;; ++due) {
        int requests = 0;
        int crashedType = 0;
        sitting.local.crashWhen(
            [&](int type) {
                if (++requests != due) return false;
                crashedType = type;
                return true;
            },
            moment);
        const int reconnections = sitting.reconnections;
        const localserver::Player before = sitting.local.player();
        lap(sitting);
        sitting.local.crashWhen({});

        const bool crashed = requests >= due;
        SCOPED_TRACE("request " + std::to_string(due) + ", of type " + std::to_string(crashedType));
        EXPECT_EQ(sitting.reconnections, reconnections + (crashed ? 1 : 0));
        check(before, sitting.local.player(), crashed);
        if (!crashed) return crashes;
        ++crashes;
    }
}

/// The result of a race may be what was lost, but never what the server had.
void expectNoRaceUndone(const localserver::Player& before, const localserver::Player& after,
                        bool /*crashed*/) {
    EXPECT_GE(after.pointID, before.pointID);
    EXPECT_GE(after.playCount, before.playCount);
}

/// The garage's lists of owned parts, once loaded, hold what the server holds.
void expectOwnedPartsMatch(const Sitting& sitting) {
    if (!Sitting::store().isMyDressLoaded) return;
    const localserver::Player saved = sitting.local.player();
    for (const int type : {GameDefine::ItemTire, GameDefine::ItemBody, GameDefine::ItemHead}) {
        for (const auto& [id, part] : *Sitting::store().getDressTable(type)) {
            const auto copies = saved.parts[type].find(id);
            EXPECT_EQ(ownedParts::owns(type, id), copies != saved.parts[type].end() && copies->second > 0)
                << "part " << id << " of type " << type;
        }
    }
}

int copiesOfParts(const localserver::Player& player) {
    int copies = 0;
    for (const auto& parts : player.parts) {
        for (const auto& [id, count] : parts)
            copies += count;
    }
    return copies;
}

constexpr int kSecondTire = 3;
constexpr int kKeysInPack = 5;
constexpr int kPriceOfKeys = 10;
constexpr int kGeneralCapsule = 2;

/// From the map: a pack of keys from the key shop; then in the garage a draw paid with stars, and the tire
/// that is not on the car put on. Each errand is given up when the connection is lost.
void shoppingLap(Sitting& sitting) {
    sitting.runErrand({
        {"buy3", [] { return Sitting::shows("item_buy_btn"); }},
        {"item_buy_btn", [] { return !Sitting::shows("item_buy_btn"); }},
    });
    const int otherTire = Sitting::player().carTireID == kSecondTire ? 1 : kSecondTire;
    sitting.runErrand({
        {"btn_car", [] { return Sitting::shows("cell0"); }},
        {"btn_shop", [] { return Sitting::shows("general"); }},
        {"general", [] { return Sitting::shows("yes"); }},
        {"yes", [] { return Sitting::shows("ok"); }},
        {"ok", [] { return !Sitting::shows("ok"); }},
        {"btn_shop", [] { return !Sitting::shows("general"); }},
        {"cell0/item" + std::to_string(otherTire), {}},
        {"close", [] { return Sitting::isMapAtRest(); }},
    });
    sitting.expectBalancesOnMap();
    expectOwnedPartsMatch(sitting);
}

/// Whatever the server has carried out is there, once; what it has not, has cost nothing.
void expectShoppingDoneOnce(const localserver::Player& before, const localserver::Player& after,
                            bool crashed) {
    const int packs = (after.keys - before.keys) / kKeysInPack;
    EXPECT_EQ(after.keys - before.keys, packs * kKeysInPack);
    EXPECT_EQ(before.pcoins - after.pcoins, packs * kPriceOfKeys);

    const int draws = copiesOfParts(after) - copiesOfParts(before);
    EXPECT_EQ(before.stars - after.stars, draws * Sitting::store().getGachaInfo(kGeneralCapsule)->money);
    const bool tireChanged = after.equipped[GameDefine::ItemTire] != before.equipped[GameDefine::ItemTire];
    if (crashed) {
        EXPECT_LE(packs, 1);
        EXPECT_LE(draws, 1);
    } else {
        EXPECT_EQ(packs, 1);
        EXPECT_EQ(draws, 1);
        EXPECT_TRUE(tireChanged);
    }
}

class AtEachRequestOfTheMainRoad : public testing::TestWithParam<Moment> {};

TEST_P(AtEachRequestOfTheMainRoad, TheServerDiesAndNothingSavedIsLost) {
    Installation game;
    game.skipToStage(1);
    game.play([](Sitting& sitting) {
        const int crashes = crashAtEachRequestOfALap(sitting, GetParam(), raceLap, expectNoRaceUndone);
        EXPECT_GE(crashes, 8);
        EXPECT_GE(sitting.local.player().pointID, 3);
    });
    // What was saved outlasts the sitting too.
    game.play([](Sitting& sitting) { sitting.expectBalancesOnMap(); });
}

INSTANTIATE_TEST_SUITE_P(ServerCrash, AtEachRequestOfTheMainRoad,
                         testing::Values(Moment::BeforeServing, Moment::BeforeReplying), momentName);

class AtEachRequestOfTheShops : public testing::TestWithParam<Moment> {};

TEST_P(AtEachRequestOfTheShops, TheServerDiesAndNothingIsLostOrTwiceBought) {
    Installation game;
    game.skipToStage(1, [](localserver::Player& player) {
        player.stars = 100000;
        player.pcoins = 1000;
        player.keys = PanelKeyData::kFullKeys;
        player.parts[GameDefine::ItemTire][kSecondTire] = 1;
    });
    game.play([](Sitting& sitting) {
        EXPECT_GE(crashAtEachRequestOfALap(sitting, GetParam(), shoppingLap, expectShoppingDoneOnce), 7);
    });
    game.play([](Sitting& sitting) {
        sitting.expectBalancesOnMap();
        expectOwnedPartsMatch(sitting);
    });
}

INSTANTIATE_TEST_SUITE_P(ServerCrash, AtEachRequestOfTheShops,
                         testing::Values(Moment::BeforeServing, Moment::BeforeReplying), momentName);

/// The props are paid for when the race is asked for. When that answer is lost, the race never begins.
TEST(ServerCrash, PropsBoughtForARaceThatNeverBeganStayWithThePlayer) {
    Installation game;
    game.skipToStage(1);
    game.play([](Sitting& sitting) {
        sitting.reconnects = true;
        sitting.playUntilMap();
        const localserver::Player before = sitting.local.player();
        bool crashed = false;
        sitting.local.crashWhen(
            [&](int type) { return type == GM_UseTools::kType && !std::exchange(crashed, true); });
        sitting.playUntil([] { return Sitting::find<PropsScene>() != nullptr; }, "the props store");
        sitting.tap("item1");
        sitting.playUntil([&] { return sitting.reconnections > 0; }, "the box");
        sitting.playUntilMap();
        sitting.local.crashWhen({});

        const localserver::Player after = sitting.local.player();
        std::map<int, int> bought;
        for (const auto& [id, count] : after.props) {
            const auto owned = before.props.find(id);
            if (const int more = count - (owned == before.props.end() ? 0 : owned->second); more != 0)
                bought[id] = more;
        }
        ASSERT_EQ(bought.size(), 1U);
        const auto [prop, count] = *bought.begin();
        EXPECT_EQ(count, 1);
        EXPECT_EQ(before.stars - after.stars, Sitting::store().getSpecialInfo(prop)->money);
        sitting.expectBalancesOnMap();

        // Taken again, it costs nothing.
        int charged = -1;
        sitting.local.onReply<GM_UseTools>([&](GM_UseTools& reply) { charged = reply.costCookie; });
        sitting.playUntil([] { return Sitting::find<PropsScene>() != nullptr; }, "the props store");
        sitting.tap("item1");
        sitting.winRace();
        EXPECT_EQ(charged, 0);
        EXPECT_EQ(sitting.local.player().props.at(prop),
                  before.props.contains(prop) ? before.props.at(prop) : 0);
    });
}

/// Killed at the k-th request after the program starts, for each k of the log-in's road to the map.
class AtEachRequestOfTheLogIn : public testing::TestWithParam<Moment> {};

TEST_P(AtEachRequestOfTheLogIn, TheServerDiesAndThePlayerGetsBackIn) {
    Installation game;
    game.skipToStage(2);
    // Sittings are processes of their own, so each leaves a note when its crash has come.
    const support::TemporaryFolder notes;
    for (int due = 1;; ++due) {
        const std::string note = "crashed-at-" + std::to_string(due);
        game.play(
            [&](Sitting& sitting) {
                sitting.expectBalancesOnMap();
                EXPECT_EQ(sitting.player().pointID, 2);
                sitting.local.crashWhen({});
                if (sitting.reconnections > 0) notes.write(note, "");
                EXPECT_LE(sitting.reconnections, 1) << "request " << due;
            },
            [due](Sitting& sitting) {
                sitting.reconnects = true;
                sitting.local.crashWhen(
                    [due, requests = 0](int /*type*/) mutable { return ++requests == due; }, GetParam());
            });
        if (!notes.contains(note)) {
            EXPECT_GE(due, 8);
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ServerCrash, AtEachRequestOfTheLogIn,
                         testing::Values(Moment::BeforeServing, Moment::BeforeReplying), momentName);

/// A new player, with the server killed at the first request of each step of the tutorial.
class OnceInEachStepOfTheTutorial : public testing::TestWithParam<Moment> {};

TEST_P(OnceInEachStepOfTheTutorial, TheLessonStartsAgainWhereItCanBeFollowed) {
    Installation game;
    game.play([](Sitting& sitting) {
        sitting.reconnects = true;
        std::set<int> crashedSteps;
        sitting.local.crashWhen(
            [&](int /*type*/) { return crashedSteps.insert(sitting.tutorialStep()).second; }, GetParam());
        sitting.playThroughTutorial();
        sitting.local.crashWhen({});
        sitting.expectBalancesOnMap();
        EXPECT_EQ(sitting.tutorialStep(), GameTutorial::kEndStep);
        // A report of a step that the server never read is sent again only when a reconnection follows.
        if (GetParam() == Moment::BeforeReplying) {
            EXPECT_EQ(sitting.local.player().tutorialStep, GameTutorial::kEndStep);
        }
        // Those in which nothing is asked of the server cannot crash it. One box may tell of two crashes.
        EXPECT_GE(crashedSteps.size(), 40U);
        EXPECT_GE(sitting.reconnections, std::ssize(crashedSteps) / 2);
        EXPECT_LE(sitting.reconnections, std::ssize(crashedSteps));
    });
}

INSTANTIATE_TEST_SUITE_P(ServerCrash, OnceInEachStepOfTheTutorial,
                         testing::Values(Moment::BeforeServing, Moment::BeforeReplying), momentName);

TEST(ServerCrash, BeforeTheRequestsOfTheMainRoadAreRead) {
    Installation game;
    game.skipToStage(1);
    game.play([](Sitting& sitting) {
        const auto crashAtNextRequest = [&] {
            sitting.local.hold();
            sitting.playUntil([] { return !PowerClientClass::share()->bRecResponseOK(); }, "a request");
            sitting.local.restart();
            sitting.local.hold(false);
            sitting.playUntil([] { return Sitting::find<ResetConnect>() != nullptr; }, "the box", 10);
            sitting.playUntil([] { return !Sitting::find<ResetConnect>(); }, "the reconnection", 10);
        };
        const auto reach = [&](const std::function<bool()>& isThere) {
            sitting.playUntil(isThere, "the next place");
            sitting.local.settle();
        };
        sitting.reconnects = true;

        sitting.playUntilMap();
        crashAtNextRequest();  // the lobby's
        reach([] { return Sitting::find<PropsScene>(); });
        crashAtNextRequest();  // the key
        reach([] { return Sitting::find<GameScene>(); });
        crashAtNextRequest();  // the result
        EXPECT_EQ(sitting.player().pointID, 1);
        sitting.winRace();
        crashAtNextRequest();  // the map's
        sitting.expectBalancesOnMap();

        EXPECT_EQ(sitting.reconnections, 4);
        EXPECT_EQ(sitting.player().pointID, 2);
        EXPECT_EQ(sitting.local.player().playCount, 1);
    });
}

}  // namespace
