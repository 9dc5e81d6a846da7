#pragma once

#include <map>
#include <vector>

#include "Engine/Base/Object.h"

namespace engine {
class Node;
}

class AnimateManager;
class AnimationInfo;

/// Pools of part documents, for screens that show many parts or cars. Types are those of `carPart::Type`.
class CarResManager {
public:
    /// New documents become children of `parent`.
    explicit CarResManager(engine::Node* parent);
    CarResManager(const CarResManager&) = delete;
    CarResManager& operator=(const CarResManager&) = delete;
    virtual ~CarResManager();

    /// A free instance, tagged with its type; give it back with `releaseInstace`. Null for an unknown type,
    /// and without `create` when none is free.
    AnimationInfo* getCarPartByID(int type, int id, bool create = true);

    int getResourcesCountByType(int type) const;
    int getAllResourcesCount() const;

    /// Trims the chosen types together down to `limit` instances, least used first, and answers how many
    /// went. Instances in use stay, and so does one of each document.
    int clearOverResources(bool head, bool body, bool tire, bool special, int limit);
    /// The same for one of the three types of car part.
    int clearOverResources(int type, int limit);

private:
    std::vector<AnimateManager*> poolsOf(const std::vector<int>& types) const;

    std::map<int, std::map<int, engine::Ref<AnimateManager>>> pools_;  // by type, then id
    engine::Node* parent_;
};
