/*
 * Builds the computer players as ordinary Player values, whose level, car and race records follow
 * a skill that rises evenly with the id. Each one draws from a generator seeded with its own id,
 * so an added or moved draw in makePlayer changes the results of those after it. Catalog calls
 * this from its constructor, when its own list of computer players is still empty.
 */
#include "LocalServer/Rules/ComputerPlayers.h"

#include <cmath>
#include <random>

#include "LocalServer/Rules/Catalog.h"
#include "LocalServer/Rules/Racing.h"
#include "LocalServer/Storage/Store.h"
#include "Server/Messages/GameDataHeader.h"

namespace localserver {
namespace {

// Best times in seconds. A stage's own rival needs a little over 70.
constexpr double kBeginnersTime = 72;
constexpr double kChampionsTime = 52;
constexpr double kTimeSpread = 6;
constexpr double kPartSpread = 0.3;
constexpr int kExplorerEvery = 6;

/// `skill` runs from 0 to 1.
Player makePlayer(const Catalog& catalog, int id, const std::string& name, double skill) {
    std::mt19937 generator(id);
    // The raw output of mt19937 is fixed by the C++ standard, while the results of its
    // distributions may differ between libraries.
    const auto chance = [&] { return static_cast<double>(generator()) / std::mt19937::max(); };
    const auto upTo = [](double share, int last) {
        return 1 + static_cast<int>(std::lround(share * (last - 1)));
    };
    const auto record = [&] {
        const double seconds =
            std::lerp(kBeginnersTime, kChampionsTime, skill) + (chance() - 0.5) * kTimeSpread;
        return RaceRecord{1, static_cast<int>(seconds * 1000), starsForTime(static_cast<float>(seconds))};
    };

    Player player;
    player.id = id;
    player.accountKind = account_kind::kQuickStart;
    player.nickname = name;
    player.level = upTo(skill, catalog.levels.largestID(1));
    // One past the last stage won: with 20 stages, skill 0 gives 2 and skill 1 gives 21, so the
    // loop over the stages gives the best player a record on each.
    player.pointID = 1 + upTo(skill, catalog.stages.largestID(1));
    for (std::size_t type = 0; type < player.parts.size(); ++type) {
        const auto& table = catalog.parts[type];
        // Moves the skill three tenths of the way to a random value. Skill 0.5 and a draw of 1
        // give 0.65, which is position 14 in a table of 21 rows.
        const int position = upTo(std::lerp(skill, chance(), kPartSpread), table.size());
        player.equipped[type] = std::next(table.begin(), position - 1)->first;
        player.parts[type][player.equipped[type]] = 1;
    }
    for (const auto& [stageID, stage] : catalog.stages) {
        // Some have raced ahead of where they stand, so that even the last rankings are not bare.
        if (stageID < player.pointID || id % kExplorerEvery == 0)
            player.records[kStageRace][stageID] = record();
    }
    for (const int raceID : catalog.featuredRaces())
        player.records[kEventRace][raceID] = record();
    return player;
}

}  // namespace

std::vector<Player> makeComputerPlayers(const Catalog& catalog) {
    const auto nameOf = [&](int id) { return catalog.text("racer_" + std::to_string(id)); };
    int count = 0;
    // Stops at the first number without a text, so a gap in the names hides the later ones.
    while (!nameOf(count + 1).empty())
        ++count;

    std::vector<Player> players;
    // Five names get the skills 0, 0.25, 0.5, 0.75 and 1. A single one gets 0, where the lower
    // bound prevents a division by zero.
    for (int id = 1; id <= count; ++id)
        players.push_back(makePlayer(catalog, id, nameOf(id), (id - 1.0) / std::max(count - 1, 1)));
    return players;
}

bool isComputerPlayer(int id) {
    return id < Store::kFirstPlayerID;
}

}  // namespace localserver
