/*
 * Turns the type and value lists of a round into a set of goals, and keeps their counts. The
 * reader walks both lists together, because a goal type decides how many values it takes. Counts
 * then arrive through addFieldValue under a goal type, which converDountTypeToDonutCond derives
 * from the kind of piece. A goal is met when each of its fields compares well with its target, and
 * the set when all goals are.
 */
#include "Game/GameScene/Rounds/GameCondition.h"

#include <algorithm>
#include <array>
#include <string>

#include "Engine/Base/Log.h"
#include "Game/GameScene/Board/NormalDonutType.h"

namespace {

using Compare = GameCondition::CompareType;
using Field = ConditionFields::Field;

// One offset serves both directions, so the piece kinds from Speed to Fuel must be numbered
// without gaps in the same order as the goals 203 to 206.
constexpr int kKindToCondition = int{GameCondition::SpeedPieces} - int{NormalDonutType::Speed};
constexpr int kPairGoal = 201;
constexpr int kCountedPairGoal = 202;
constexpr std::array kSingleFieldGoals{101, 104, 203, 204, 205, 206, 301, 302, 303, 401, 402, 403};

bool hasField(const ConditionFields& goal, int index) {
    return index >= 0 && index < static_cast<int>(goal.fields.size());
}

}  // namespace

int GameCondition::converDountTypeToDonutCond(int kind) {
    return kind >= NormalDonutType::Speed && kind <= NormalDonutType::Fuel ? kind + kKindToCondition : -1;
}

int GameCondition::converDonutCondToDountType(int type) {
    return type >= SpeedPieces && type <= FuelPieces ? type - kKindToCondition : -1;
}

ConditionSet GameCondition::createByReadData(const std::vector<int>& types, const std::vector<int>& values) {
    ConditionSet set;
    setCondtionSetByReadData(set, types, values);
    return set;
}

// Adds to what the set already holds, replacing only goals of the same type.
void GameCondition::setCondtionSetByReadData(ConditionSet& set, const std::vector<int>& types,
                                             const std::vector<int>& values) {
    std::size_t cursor = 0;
    for (const int type : types) {
        // Types {202, 203} with values {3, 2, 15} give 202 two fields that must equal 3 and one of
        // at least 2, then leave 15 as the target of 203.
        const std::size_t needed = type == kCountedPairGoal ? 2 : 1;
        // Stops at the first goal that lacks values; the goals read before it stay in the set.
        if (cursor + needed > values.size()) return;

        const Field equal{Compare::Equal, values[cursor]};
        const Field atLeast{Compare::AtLeast, values[cursor + needed - 1]};
        if (type == kPairGoal)
            set.createCondition(type, {equal, equal});
        else if (type == kCountedPairGoal)
            set.createCondition(type, {equal, equal, atLeast});
        else if (std::find(kSingleFieldGoals.begin(), kSingleFieldGoals.end(), type) !=
                 kSingleFieldGoals.end())
            set.createCondition(type, {atLeast});
        // An unknown type makes no goal but still uses up one value, which keeps the later types
        // in step with theirs.
        cursor += needed;
    }
}

bool ConditionFields::Field::isAccomplish() const {
    switch (compare) {
        case Compare::Less: return count < target;
        case Compare::Equal:
        case Compare::Exactly: return count == target;
        case Compare::Greater: return count > target;
        case Compare::AtLeast: return count >= target;
    }
    return false;
}

void ConditionSet::createCondition(int type, std::vector<Field> fields) {
    // The new fields bring their own counts, so progress on a replaced goal is lost.
    conditions_[type].fields = std::move(fields);
}

void ConditionSet::clearAllCountValue() {
    for (auto& [type, goal] : conditions_)
        for (Field& field : goal.fields)
            field.count = 0;
}

bool ConditionSet::isAccomplish() const {
    for (const auto& [type, goal] : conditions_)
        for (const Field& field : goal.fields)
            if (!field.isAccomplish()) return false;
    return true;
}

int ConditionSet::getConditionAtIndex(int index) const {
    // The map is walked from its start, so index 0 is the lowest type.
    return index >= 0 && index < getCondtionCount() ? std::next(conditions_.begin(), index)->first : -1;
}

// The member pointer lets targets and counts share one lookup. It uses find because operator[]
// would add an empty goal, which would change the number of goals.
int ConditionSet::read(int type, int index, int Field::*member) const {
    const auto goal = conditions_.find(type);
    if (goal == conditions_.end()) return 0;
    return hasField(goal->second, index) ? goal->second.fields[static_cast<std::size_t>(index)].*member : -1;
}

int ConditionSet::getFieldTarget(int type, int index) const {
    return read(type, index, &Field::target);
}

int ConditionSet::getFieldValue(int type, int index) const {
    return read(type, index, &Field::count);
}

void ConditionSet::addFieldValue(int type, int index, int count) {
    // For a goal or field that does not exist the sum is meaningless, but setFieldValue looks
    // again and drops it. Pieces without a goal can therefore be reported freely.
    setFieldValue(type, index, getFieldValue(type, index) + count);
}

void ConditionSet::setFieldValue(int type, int index, int count) {
    const auto goal = conditions_.find(type);
    if (goal != conditions_.end() && hasField(goal->second, index))
        goal->second.fields[static_cast<std::size_t>(index)].count = count;
}

void ConditionSet::print() const {
    engine::logInfo("ConditionSet========");
    for (const auto& [type, goal] : conditions_) {
        std::string fields;
        // Each field prints as index, target and count: {0,15,4} is 4 of 15.
        for (std::size_t i = 0; i < goal.fields.size(); ++i)
            fields += (i ? ",{" : "{") + std::to_string(i) + "," + std::to_string(goal.fields[i].target) +
                      "," + std::to_string(goal.fields[i].count) + "}";
        engine::logInfo("Condition【%d】%s", type, fields.c_str());
    }
}
