/*
 * Hands out part documents from pools, one pool for each type and id, made when that part is first
 * asked for. Counting and trimming work on flat lists of pools that poolsOf gathers for the chosen
 * types, so one limit can span several types.
 */
#include "Game/GameScene/Cars/CarResManager.h"

#include <algorithm>

#include "Game/GameScene/Cars/CarPart.h"
#include "Toolkit/Pools/AnimateManager.h"

namespace {

constexpr int kPartZ = 1;

int countInstances(const std::vector<AnimateManager*>& pools) {
    int count = 0;
    for (const AnimateManager* pool : pools)
        count += pool->getResourcesCount();
    return count;
}

// With 30 instances and a limit of 20 the excess is 10; each pool in turn is asked to free what is
// still left of it. Pools with equal use are ordered by the negated count, larger counts first.
// The list is a copy, so sorting it does not disturb the caller.
int trim(std::vector<AnimateManager*> pools, int limit) {
    const int excess = countInstances(pools) - limit;
    std::ranges::stable_sort(pools, {}, [](const AnimateManager* pool) {
        return std::pair(pool->getTotolUseInstanceCount(), -pool->getOnUseOrNotCount(false));
    });

    int deleted = 0;
    for (AnimateManager* pool : pools)
        deleted += pool->deleteFreeResources(excess - deleted);
    return deleted;
}

}  // namespace

CarResManager::CarResManager(engine::Node* parent) : parent_(parent) {}

CarResManager::~CarResManager() = default;

AnimationInfo* CarResManager::getCarPartByID(int type, int id, bool create) {
    if (!carPart::isType(type)) return nullptr;
    auto& pools = pools_[type];
    // Checked before indexing, so that a lookup without create leaves no null pool behind for the
    // counts to trip over.
    if (!pools.contains(id)) {
        if (!create) return nullptr;
        pools[id] =
            AnimateManager::newInstance(parent_, kPartZ, carPart::folder(type), carPart::file(type, id));
    }
    AnimationInfo* instance = pools[id]->getNew(create);
    if (instance) instance->setFlTag(type);
    return instance;
}

int CarResManager::getResourcesCountByType(int type) const {
    return countInstances(poolsOf({type}));
}

int CarResManager::getAllResourcesCount() const {
    return countInstances(poolsOf({carPart::Head, carPart::Body, carPart::Tire, carPart::Special}));
}

int CarResManager::clearOverResources(bool head, bool body, bool tire, bool special, int limit) {
    std::vector<int> types;
    if (head) types.push_back(carPart::Head);
    if (body) types.push_back(carPart::Body);
    if (tire) types.push_back(carPart::Tire);
    if (special) types.push_back(carPart::Special);
    return trim(poolsOf(types), limit);
}

// Specials are left alone here and answer 0; they are trimmed through the overload with flags.
int CarResManager::clearOverResources(int type, int limit) {
    return type == carPart::Special ? 0 : trim(poolsOf({type}), limit);
}

std::vector<AnimateManager*> CarResManager::poolsOf(const std::vector<int>& types) const {
    std::vector<AnimateManager*> result;
    for (const int type : types) {
        const auto found = pools_.find(type);
        // A type that was never asked for has no entry and adds nothing.
        if (found == pools_.end()) continue;
        for (const auto& [id, pool] : found->second)
            result.push_back(pool);
    }
    return result;
}
