#pragma once

#include <map>
#include <vector>

class ConditionSet;

/// The goals that a row of a stage's round file can set.
class GameCondition {
public:
    /// Only these are ever counted; the other codes that `createByReadData` knows stay at 0.
    enum ConditionType : int { SpeedPieces = 203, TurboPieces = 204, TurnPieces = 205, FuelPieces = 206 };

    /// How a field's count must stand to its target.
    enum class CompareType { Less = -1, Equal = 0, Greater = 1, Exactly = 2, AtLeast = 3 };

    /// Both give -1 for what has no counterpart.
    static int converDountTypeToDonutCond(int kind);
    static int converDonutCondToDountType(int type);

    /// A goal whose values are missing from the row is left out.
    static ConditionSet createByReadData(const std::vector<int>& types, const std::vector<int>& values);
    static void setCondtionSetByReadData(ConditionSet& set, const std::vector<int>& types,
                                         const std::vector<int>& values);
};

/// The counters of one goal, which is met when all of them are.
struct ConditionFields {
    struct Field {
        GameCondition::CompareType compare = GameCondition::CompareType::AtLeast;
        int target = 0;
        int count = 0;

        bool isAccomplish() const;
    };

    std::vector<Field> fields;
};

/// The goals of one round, at most one of each type, in ascending order of type.
class ConditionSet {
public:
    /// Replaces any goal of that type.
    void createCondition(int type, std::vector<ConditionFields::Field> fields);
    void removeAllCondtion() { conditions_.clear(); }
    void clearAllCountValue();

    /// An empty set is met.
    bool isAccomplish() const;
    bool isExistConidtion(int type) const { return conditions_.contains(type); }
    int getCondtionCount() const { return static_cast<int>(conditions_.size()); }
    /// The type; -1 past the end.
    int getConditionAtIndex(int index) const;

    /// 0 without such a goal, and -1 when the goal has no such field.
    int getFieldTarget(int type, int index) const;
    int getFieldValue(int type, int index) const;
    void addFieldValue(int type, int index, int count);
    void setFieldValue(int type, int index, int count);

    void print() const;

private:
    int read(int type, int index, int ConditionFields::Field::*member) const;

    std::map<int, ConditionFields> conditions_;
};
