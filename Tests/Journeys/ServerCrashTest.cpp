// The server dies and comes back. The player must get the box, and lose nothing that the server has saved.
#include <set>

#include "DataBase/Tutorial/GameTutorial.h"
#include "Game/GameScene/GameScene.h"
#include "Screens/Props/PropsScene.h"
#include "Server/Connection/ResetConnect.h"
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
/// next, and so on, until a lap has fewer requests than the one that is due. Returns the number of crashes.
int crashAtEachRequestOfALap(Sitting& sitting, Moment moment) {
    sitting.reconnects = true;
    sitting.playUntilMap();
    int crashes = 0;
    for (int due = 1;; ++due) {
        int requests = 0;
        sitting.local.crashWhen([&](int /*type*/) { return ++requests == due; }, moment);
        const int reconnections = sitting.reconnections;
        const localserver::Player before = sitting.local.player();
        raceLap(sitting);
        sitting.local.crashWhen({});

        const localserver::Player after = sitting.local.player();
        EXPECT_EQ(sitting.reconnections, reconnections + (requests >= due ? 1 : 0)) << "request " << due;
        // The result of a race may be what was lost, but never what the server had.
        EXPECT_GE(after.pointID, before.pointID) << "request " << due;
        EXPECT_GE(after.playCount, before.playCount) << "request " << due;
        if (requests < due) return crashes;
        ++crashes;
    }
}

class AtEachRequestOfTheMainRoad : public testing::TestWithParam<Moment> {};

TEST_P(AtEachRequestOfTheMainRoad, TheServerDiesAndNothingSavedIsLost) {
    Installation game;
    game.skipToStage(1);
    game.play([](Sitting& sitting) {
        const int crashes = crashAtEachRequestOfALap(sitting, GetParam());
        EXPECT_GE(crashes, 8);
        EXPECT_GE(sitting.local.player().pointID, 3);
    });
    // What was saved outlasts the sitting too.
    game.play([](Sitting& sitting) { sitting.expectBalancesOnMap(); });
}

INSTANTIATE_TEST_SUITE_P(ServerCrash, AtEachRequestOfTheMainRoad,
                         testing::Values(Moment::BeforeServing, Moment::BeforeReplying), momentName);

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
