#include "LocalServer/Rules/Crowd.h"

#include <algorithm>
#include <optional>
#include <random>
#include <set>

#include "LocalServer/Rules/ComputerPlayers.h"
#include "LocalServer/Rules/Visit.h"

namespace localserver {
namespace {

// Tries before the whole list is read. Where at least an eighth of the ids are sought, that is seldom.
constexpr std::size_t kTriesPerPick = 8;
constexpr std::size_t kSpareTries = 16;
constexpr int kFirstComputerID = 1;
// The index of names lists this many ids in well under the time of the tries, since it reads no player.
constexpr std::size_t kListedAtOnce = 1000;

bool isSoughtComputer(const Visit& visit, int id, const Seeking& seeking) {
    const auto& computers = visit.catalog.computerPlayers;
    const auto found = std::ranges::find(computers, id, &Player::id);
    return found != computers.end() && seeking.admits(*found);
}

}  // namespace

std::vector<int> pickAtRandom(Visit& visit, const Seeking& seeking, std::size_t count,
                              const std::function<bool(int)>& isWanted, Among among) {
    const bool withComputers = among == Among::PeopleAndComputers;
    const auto isFit = [&](int id) {
        if (id == visit.player.id || !isWanted(id)) return false;
        if (isComputerPlayer(id)) return withComputers && isSoughtComputer(visit, id, seeking);
        return visit.store.isSought(id, seeking);
    };

    const int lowest = withComputers ? kFirstComputerID : Store::kFirstPlayerID;
    const int highest = visit.store.lastPlayerID();
    const std::size_t tries = kTriesPerPick * count + kSpareTries;
    // Those whose names hold a text are listed at once when they are few, since random ids would seldom meet
    // them.
    std::optional<std::vector<int>> listed = visit.store.soughtAmongFew(seeking, kListedAtOnce);
    std::vector<int> picked;
    if (!listed && highest >= lowest && static_cast<std::size_t>(highest - lowest) >= tries) {
        std::uniform_int_distribution<int> anyID(lowest, highest);
        std::set<int> tried;
        for (std::size_t i = 0; i < tries && picked.size() < count; ++i) {
            const int id = anyID(visit.random);
            if (tried.insert(id).second && isFit(id)) picked.push_back(id);
        }
        if (picked.size() == count) return picked;
    }

    // As good as a shuffle of everyone sought.
    picked = listed ? std::move(*listed) : visit.store.sought(seeking);
    if (withComputers) {
        for (const Player& computer : visit.catalog.computerPlayers) {
            if (seeking.admits(computer)) picked.push_back(computer.id);
        }
    }
    std::erase_if(picked, [&](int id) { return id == visit.player.id || !isWanted(id); });
    std::ranges::shuffle(picked, visit.random);
    picked.resize(std::min(picked.size(), count));
    return picked;
}

}  // namespace localserver
