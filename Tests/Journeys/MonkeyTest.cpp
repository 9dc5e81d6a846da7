// Random taps, drags and back keys over every screen. Each test plays a short seeded share; for a long run
// set QUILLFEN_MONKEY_EVENTS to the events of each test, and QUILLFEN_MONKEY_SEED to try other seeds.
#include <cstdlib>
#include <iostream>
#include <string>

#include "DataBase/GameDefine.h"
#include "Tests/Journeys/Installation.h"
#include "Tests/Journeys/Monkey.h"

namespace {

long eventsOr(long share) {
    const char* events = std::getenv("QUILLFEN_MONKEY_EVENTS");
    return events ? std::stol(events) : share;
}

std::uint64_t seedOr(std::uint64_t seed) {
    const char* chosen = std::getenv("QUILLFEN_MONKEY_SEED");
    return chosen ? std::stoull(chosen) : seed;
}

bool isTracing() {
    return std::getenv("QUILLFEN_MONKEY_TRACE") != nullptr;
}

/// Plays sitting after sitting, as often as the monkey quits the game, until the plan is through.
void run(Installation& game, const Monkey::Plan& plan) {
    constexpr const char* kTally = "tally";
    constexpr const char* kDone = "done";
    // The tally outlives the process of each sitting.
    const support::TemporaryFolder kept;
    int sittings = 0;
    while (!kept.contains(kDone)) {
        ++sittings;
        game.play([&](Sitting& sitting) {
            Monkey::Tally tally = Monkey::Tally::load(kept.read(kTally));
            const bool isThrough = Monkey(sitting, plan, tally, sittings).play();
            kept.write(kTally, tally.save());
            if (isThrough) kept.write(kDone, "");
        });
    }
    const Monkey::Tally tally = Monkey::Tally::load(kept.read(kTally));
    std::cout << "seed " << plan.seed << ": " << tally.events << " events in " << sittings << " sittings, "
              << tally.quits << " quits, " << tally.rescues << " rescues (the longest " << tally.longestRescue
              << " s; " << tally.strayedTutorials << " with the tutorial astray), scenes";
    for (const int scene : tally.scenes)
        std::cout << ' ' << scene;
    std::cout << ", " << tally.documents.size() << " documents, of the interface:";
    for (const std::string& document : tally.documents) {
        if (document.starts_with("gui/")) std::cout << ' ' << document;
    }
    std::cout << std::endl;
}

TEST(Monkey, PlaysFromAFreshInstallThroughTheTutorial) {
    Installation game;
    // The patient player often takes over, to move the tutorial on.
    run(game,
        {.seed = seedOr(1), .events = eventsOr(200), .eventsBetweenRescues = 20, .tracing = isTracing()});
}

/// Past the tutorial, at the first stage of a country, with enough of everything for every screen: the
/// event races, the shop, the capsule draw and the slot machine.
class MonkeyPastTheTutorial : public testing::TestWithParam<int> {};

TEST_P(MonkeyPastTheTutorial, LeavesNoScreenThatThePlayerCannotLeave) {
    const int stage = GetParam();
    Installation game;
    game.skipToStage(stage, [](localserver::Player& player) {
        player.level = 6;
        player.stars = 50000;
        player.pcoins = 900;
        player.tickets[GameDefine::ItemAreaTicket] = 9;
        player.tickets[GameDefine::ItemNationTicket] = 9;
    });
    run(game, {.seed = seedOr(stage),
               .events = eventsOr(400),
               .eventsBetweenRescues = 100,
               .tracing = isTracing()});
}

INSTANTIATE_TEST_SUITE_P(Monkey, MonkeyPastTheTutorial, testing::Values(9, 17));

}  // namespace
