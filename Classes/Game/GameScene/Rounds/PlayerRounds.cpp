// A racer's rounds. Meeting a round's goal in time earns speed and a special piece; missing it costs nothing.

#include "DataBase/ParameterInfo.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"

namespace {

constexpr float kPauseAfterGoal = 2;
constexpr float kBonusPerGoal = 1.5F;

int prizeFor(int goal) {
    switch (goal) {
        case GameCondition::SpeedPieces: return NormalDonutType::Bear;
        case GameCondition::TurboPieces: return NormalDonutType::Tornado;
        case GameCondition::TurnPieces: return NormalDonutType::PaintPot;
        case GameCondition::FuelPieces: return NormalDonutType::Cross;
        default: return NormalDonutType::None;
    }
}

}  // namespace

// Without rebuild this only fills in a set that was never made, so callers can use it before each
// access to goals_. A rebuild starts the counts at 0 again.
void Player::initRoundCondSet(bool rebuild) {
    if (rebuild || !goals_)
        goals_ = GameCondition::createByReadData(manager_->getPointConditionType(roundRow()),
                                                 manager_->getPointConditionValue(roundRow()));
}

void Player::addDeleteDountRecord(int kind, int count) {
    initRoundCondSet(false);
    // Pieces cleared during the pause still count towards the old round, and go with it when the
    // set is rebuilt.
    goals_->addFieldValue(GameCondition::converDountTypeToDonutCond(kind), 0, count);
}

// A round runs until its time is up or its goals are met; either sets roundPause_, and the next
// round starts once that has run down. Time is tested first, so goals met only when the time is
// already up earn nothing. roundTime_ is read and zeroed here, but not advanced.
void Player::updateRound(float dt) {
    initRoundCondSet(false);
    if (roundPause_) {
        *roundPause_ -= dt;
        if (*roundPause_ > 0) return;
        roundPause_.reset();
        roundTime_ = 0;
        // The index counts from 0 and rows from 1: with 4 rounds, row 4 is followed by row 1.
        if (++roundIndex_ >= manager_->getPointRoundCount()) roundIndex_ = 0;
        initRoundCondSet(true);
    } else if (roundTime_ >= getRoundAllTime()) {
        manager_->playReflashRound(this);
        // A pause of 0 lets the next call start the new round at once.
        roundPause_ = 0.0F;
    } else if (goals_->isAccomplish()) {
        // While the pause is set this branch is out of reach, so a round pays only once.
        roundPause_ = kPauseAfterGoal;
        rewardRound();
    }
}

void Player::rewardRound() {
    const ParameterInfo& tuning = *ParameterInfo::shared();
    float bonus = 0;
    for (int i = 0; i < getRoundConditionCount(); ++i) {
        const int goal = getRoundConditionAtIndex(i);
        if (const int prize = prizeFor(goal); prize != NormalDonutType::None) {
            // Every goal of pieces throws its prize, but only the last one pays speed.
            const auto target = static_cast<float>(getRoundFieldTaget(goal, 0));
            // Assigned, not added, so it replaces what earlier goals gave. With a minimum speed of
            // 10, a target of 20, an addition of 0.5 and a parameter of 2 it is 40, which the
            // factor below raises to 60.
            bonus = (getCarMinSpeed() + target * tuning.tubo_addition) * tuning.tubo_parameter;
            manager_->throwNewDonutWithID(this, prize);
        }
        // Applies to goals without a prize too: one that follows a goal of pieces raises its bonus
        // by half again.
        bonus *= kBonusPerGoal;
    }
    manager_->playRoundRenew(this, bonus);
    // Rivals gain the speed as well, though the manager shows nothing for them.
    addSpeed(bonus);
}

int Player::getRoundConditionCount() const {
    return goals_ ? goals_->getCondtionCount() : 0;
}

int Player::getRoundConditionAtIndex(int index) const {
    return goals_ ? goals_->getConditionAtIndex(index) : -1;
}

int Player::getRoundFieldTaget(int type, int index) const {
    return goals_ ? goals_->getFieldTarget(type, index) : 0;
}

int Player::getRoundFieldValue(int type, int index) const {
    return goals_ ? goals_->getFieldValue(type, index) : 0;
}

float Player::getRoundAllTime() const {
    return static_cast<float>(manager_->getPointTime(roundRow()));
}
