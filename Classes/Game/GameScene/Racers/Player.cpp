/*
 * Runs one racer, whether local or a rival: its movement along the path, its clocks, its combo and
 * what its links are worth. A link enters through compute or computeForMultiType, becomes fuel and
 * a timed speed bonus, and raises the combo. Each update then turns the current speed into
 * distance, and a table-driven rival gets its next bonus when the last has run out. The manager
 * supplies the path, the race length and the terrain, and is told about corners and links.
 */
#include "Game/GameScene/Racers/Player.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/ParameterInfo.h"
#include "Engine/Base/Log.h"
#include "Game/GameScene/Cars/PlayCar.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "ZQLib/OtherUtil/ZQRand.h"

namespace {

constexpr float kPercent = 100;
constexpr float kNoSlowDown = 0.0001F;

constexpr float kCornerReach = 3;
constexpr float kWidestCorner = 140;  // degrees
constexpr float kCornerSeconds = 4;

constexpr float kNeverMoved = 0.1F;
constexpr float kLongestRun = 3599;  // the most that a clock of minutes and seconds shows
constexpr float kUnfinishedPenalty = 1.2F;

// A part that is not found leaves the value unscaled.
float terrainScale(const DressInfo* part, int terrain) {
    return part ? part->getTerrainScale(terrain) : 1;
}

float baseSpeed(int level) {
    return static_cast<float>(DataBase::share()->getBaseSpeed(level));
}

}  // namespace

Player* Player::createMe(PlayerManager* manager, const BattlePlayerData& record) {
    return create(manager, record, true, false);
}

Player* Player::createCompetitor(PlayerManager* manager, const BattlePlayerData& record, bool isTableDriven) {
    return create(manager, record, false, isTableDriven);
}

Player* Player::create(PlayerManager* manager, const BattlePlayerData& record, bool isMe,
                       bool isTableDriven) {
    return engine::make<Player>(manager, record, isMe, isTableDriven);
}

Player::Player(PlayerManager* manager, const BattlePlayerData& record, bool isMe, bool isTableDriven)
    : manager_(manager), record_(record), isMe_(isMe), isTableDriven_(isTableDriven) {
    motion_.setMaxOil(getCarMaxOil());
    motion_.setMaxSpeed(getCarMaxSpeed());
    // Every racer gets these tools, rivals included, since the list is shared and not part of the
    // record. Kinds without a special entry are skipped.
    for (const int kind : PlaySetting::MyUseToolIDs)
        if (const SpecialInfo* special = DataBase::share()->getSpecialInfo(kind))
            setUseTool(kind, special->appearNum);
}

// Resumed is stored as Racing but keeps the run time, which Racing sets back to 0. Both restart
// the combo clock.
void Player::setState(State state) {
    // The second test matters because finish scales the run time, and running it twice for an
    // unfinished race would scale it again.
    if (state == State::Finished && state_ != State::Finished) finish();
    if (state == State::Racing) runTime_ = 0;
    if (state == State::Racing || state == State::Resumed) comboTime_ = 0;
    state_ = state == State::Resumed ? State::Racing : state;
}

void Player::finish() {
    if (playCar_) playCar_->closeIce();
    const float length = manager_->getRaceLength();
    if (distance_ >= length) return;
    // A racer who did not get to the end is given an estimate: the time for the full length at the
    // pace so far, plus a fifth. Half the race in 60 seconds gives 2 * 60 * 1.2 = 144. The test
    // for hardly any distance avoids dividing by almost nothing.
    runTime_ = distance_ < kNeverMoved ? kLongestRun : length / distance_ * runTime_ * kUnfinishedPenalty;
}

void Player::reset() {
    distance_ = 0;
    combo_ = 0;
    state_ = State::Waiting;
    // This drops the speed bonuses but leaves the fuel as it is.
    motion_.clear();
}

void Player::update(float dt) {
    // Movement runs in every state, so a car rolls on after the finish until its bonuses expire.
    // It also comes before the rival's refill, so a bonus that ends in this update is replaced in
    // the same one.
    updateSpeed(dt);
    const bool isRacing = state_ == State::Racing;
    if (isTableDriven_ && isRacing && !motion_.hasSpeedObject()) addSpeed(rivalTable_.getNextRunTable());
    if (!isMe_ && playCar_ && playCar_->isIceEffect() &&
        getPropEffectValue(PropsValueSystem::Slow) <= kNoSlowDown)
        playCar_->closeIce();
    if (!isRacing) return;

    runTime_ += dt;
    // The combo, round, corner and effect clocks wait during a launch effect, but the run time
    // above goes on.
    if (!PlaySetting::isLaunchEffect) updateClocks(dt);
    updateRound(dt);
}

void Player::updateClocks(float dt) {
    comboTime_ += dt;
    roundTime_ += dt;
    if (curveDirection_ != 0) {
        curveTime_ += dt;
        if (curveTime_ > kCornerSeconds) {
            curveDirection_ = 0;
            manager_->setCrossCornerBg(this, 0);
        }
    }
    props_.update(dt);
    // While NoConsume is active the speed bonuses do not age. The flag takes effect at the next
    // updateSpeed, which runs before this.
    motion_.setTimersFrozen(getPropEffectValue(PropsValueSystem::NoConsume) > 0);
}

void Player::updateSpeed(float dt) {
    if (state_ == State::Racing) {
        motion_.start();
        if (comboTime_ > ParameterInfo::getComboTime()) combo_ = 0;
    }
    // Slow is a percentage: 30 leaves 0.7 of the speed, and 100 or more stops the car without ever
    // driving it backwards.
    const float grip = std::max(0.0F, 1 - getPropEffectValue(PropsValueSystem::Slow) / kPercent);
    // The step is worked out before the bonuses age, so a bonus still moves the car in the update
    // in which it expires.
    const float step = grip * getSpeed() * dt / kSpeedPerDistance;
    motion_.getVarSpeedAndUpdate(dt, !PlaySetting::isLaunchEffect);
    // This must come before the distance changes, because crossCorner compares the positions at
    // both ends of the step.
    if (isCornerSlow(distance_ + step)) crossCorner(step);
    distance_ += step;
}

bool Player::isCornerSlow(float distance) const {
    int vertex = 0;
    float gap = 0;
    manager_->getNearAtPath(distance, vertex, gap);
    return gap <= kCornerReach && manager_->getCornerAngle(vertex - 1, vertex) <= kWidestCorner;
}

void Player::crossCorner(float step) {
    int from = 0;
    int to = 0;
    engine::Point place;
    manager_->getAtPath(distance_, from, place);
    manager_->getAtPath(distance_ + step, to, place);
    // The same vertex at both ends means that the step has not passed the corner yet.
    if (from == to) return;

    const engine::Point corner = manager_->getPointAtPath(to);
    const engine::Point in = corner - manager_->getPointAtPath(from);
    const engine::Point out = manager_->getPointAtPath(to + 1) - corner;
    // The sign of the cross product tells the two turning directions apart; exactly straight
    // counts as -1. The direction stays set until updateClocks clears it after four seconds, and
    // meanwhile Turn links use the second set of turn values.
    curveDirection_ = in.cross(out) >= 0 ? -1 : 1;
    curveTime_ = 0;
    manager_->setCrossCornerBg(this, curveDirection_);
}

void Player::getComputeValue(int kind, int count, float& speed, float& fuel) const {
    const ParameterInfo& tuning = *ParameterInfo::shared();
    // The shortest link that counts gives 1, and each further piece adds 1.
    const auto extra = static_cast<float>(count - (NormalDonutType::kShortestLink - 1));
    const bool isFree = static_cast<int>(getPropEffectValue(PropsValueSystem::NoConsume)) > 0;
    const auto drive = [&](float addition, float factor, float thirst) {
        speed = (getCarMinSpeed() + extra * addition) * factor;
        // Consumption is negative so that it can be added to the tank like a refill. Only Fuel
        // links give a positive amount.
        fuel = isFree ? 0 : -getCarBaseConsumeOil() * extra * thirst;
    };

    speed = fuel = 0;
    if (kind == NormalDonutType::Speed) {
        drive(tuning.speed_addition, tuning.speed_parameter, tuning.basic_fuel_parameter);
        speed *= 1 + getPropEffectValue(PropsValueSystem::SpeedUp) / kPercent;
    } else if (kind == NormalDonutType::Turbo) {
        drive(tuning.tubo_addition, tuning.tubo_parameter, tuning.tubo_fuel_parameter);
    } else if (kind == NormalDonutType::Turn && curveDirection_ == 0) {
        drive(tuning.turn1_addition, tuning.turn1_parameter, tuning.basic_fuel_parameter);
    } else if (kind == NormalDonutType::Turn) {
        drive(tuning.turn2_addition, tuning.turn2_parameter, tuning.basic_fuel_parameter);
    } else if (kind == NormalDonutType::Fuel) {
        fuel = getCarMinSpeed() * extra * tuning.gasoline_parameter;
    }

    if (getOil() <= 0) speed *= tuning.halved_parameter;
    // The test looks at the bonuses already running, not at this one, so a single link can still
    // carry the car past its maximum.
    if (motion_.isOverMaxSpeed()) speed *= ParameterInfo::getLimitMaxAddSpCoef();
}

void Player::computeForMultiType(float& speed, float& fuel, const std::vector<DonutCount>& links) {
    speed = fuel = 0;
    bool hasScored = false;
    for (const auto& [kind, count] : links) {
        if (count < NormalDonutType::kShortestLink) continue;
        float linkSpeed = 0;
        float linkFuel = 0;
        getComputeValue(kind, count, linkSpeed, linkFuel);
        // Each link is applied before the next is valued, so the order of the list matters: a Fuel
        // link ahead of a Speed link can refill an empty tank in time to spare it the empty-tank
        // factor.
        addOil(linkFuel);
        addSpeed(linkSpeed);
        addDeleteDountRecord(kind, count);
        speed += linkSpeed;
        fuel += linkFuel;
        hasScored = true;
    }
    // Links that score together raise the combo once, however many there are.
    if (hasScored) raiseCombo();
}

void Player::raiseCombo() {
    // A combo of 0 goes to 1 whatever the clock says. A higher one grows only if the last scoring
    // link lies within the combo time.
    combo_ = comboTime_ <= ParameterInfo::getComboTime() || combo_ == 0 ? combo_ + 1 : 0;
    if (combo_ >= ParameterInfo::getMaxCombo()) {
        if (isTableDriven_) engine::logInfo("AI_Combo了");
        // Reaching the maximum trades the whole combo for one bomb credit, and counting starts
        // over.
        combo_ = 0;
        addGenerateBombDonutCount(1);
    }
    comboTime_ = 0;
}

void Player::compute(int kind, const std::vector<engine::Point>& points) {
    const auto count = static_cast<int>(points.size());
    if (count < NormalDonutType::kShortestLink) return;
    float speed = 0;
    float fuel = 0;
    computeForMultiType(speed, fuel, {{kind, count}});
    // The combo has already been raised at this point, so the first link of a series passes false
    // and the second passes true.
    manager_->doLink(kind, this, combo_ > 1, points, speed, fuel);
}

void Player::addGenerateBombDonutCount(int count) {
    // Negative counts spend credit, which never falls below 0.
    bombCredit_ = std::max(0, bombCredit_ + count);
}

void Player::addPropsValueEffectOfDonut(int kind) {
    if (const auto effect = PropsValueSystem::newEffectByDonutType(kind)) addPropsValueEffect(*effect);
}

int Player::getUseToolCount() const {
    int total = 0;
    for (const auto& [kind, uses] : tools_)
        total += uses;
    return total;
}

int Player::getRandUseTool() const {
    const int total = getUseToolCount();
    if (total < 1) return NormalDonutType::None;
    const int drawn = zqLib::randTool.nextInt(total);
    int sum = 0;
    for (const auto& [kind, uses] : tools_) {
        if (uses < 1) continue;
        sum += uses;
        if (sum >= drawn) return kind;
    }
    return NormalDonutType::None;
}

float Player::getCarAttribute(int attribute) const {
    return DressInfo::getSumAttr(attribute, getCarHeadID(), getCarBodyID(), getCarTireID());
}

float Player::getCarMinSpeed() const {
    const DressInfo* tire = DataBase::share()->getCarTireInfo(getCarTireID());
    // The tire decides how terrain affects speed, while the head does so for fuel in
    // getCarBaseConsumeOil.
    return baseSpeed(getLV()) * getCarMaxAcc() * terrainScale(tire, manager_->getTerrain());
}

float Player::getCarBaseConsumeOil() const {
    const DressInfo* head = DataBase::share()->getCarHeadInfo(getCarHeadID());
    return baseSpeed(getLV()) * ParameterInfo::shared()->fuel_parameter *
           terrainScale(head, manager_->getTerrain());
}

const NewPlayStatistics* Player::getDBRecord() const {
    // The pointer leads into the racer's own record, or is null if that has no statistics.
    return record_.statistics ? &*record_.statistics : nullptr;
}
