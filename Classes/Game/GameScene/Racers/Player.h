#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"
#include "Game/GameScene/Board/BoardHost.h"
#include "Game/GameScene/Racers/CarMotion.h"
#include "Game/GameScene/Racers/NewAI.h"
#include "Game/GameScene/Racers/PropsValueSystem.h"
#include "Game/GameScene/Rounds/GameCondition.h"
#include "Server/Records/BattlePlayerData.h"

class PlayCar;
class PlayerManager;

/// One racer: the player's car, which links drive, or a rival, which a table of speeds drives.
///
/// It knows the rules of the race and draws nothing. What should be shown goes through its manager.
class Player : public engine::Object, public BoardRacer {
public:
    /// `Resumed` is only ever asked for: it restarts the combo window and leads back to `Racing`.
    enum class State { Waiting = 0, Racing = 2, Resumed = 3, Finished = 4 };

    /// A car of this speed covers one unit of the track in a second.
    static constexpr float kSpeedPerDistance = 10;

    /// These are autoreleased. The racer keeps a copy of the record.
    static Player* createMe(PlayerManager* manager, const BattlePlayerData& record);
    static Player* createCompetitor(PlayerManager* manager, const BattlePlayerData& record,
                                    bool isTableDriven);
    static Player* create(PlayerManager* manager, const BattlePlayerData& record, bool isMe,
                          bool isTableDriven);
    Player(PlayerManager* manager, const BattlePlayerData& record, bool isMe, bool isTableDriven);

    void update(float dt);
    /// A racer that finishes short of the goal is given the time that it would have needed, and a penalty.
    void setState(State state);
    State getState() const { return state_; }
    /// Back to the start line.
    void reset();

    /// Scores a link of the board, given the world positions of its pieces, and has it shown.
    void compute(int kind, const std::vector<engine::Point>& points) override;
    /// Scores several links as one step of the combo, and tells what they gave together.
    void computeForMultiType(float& speed, float& fuel, const std::vector<DonutCount>& links) override;
    /// What a link would give now.
    void getComputeValue(int kind, int count, float& speed, float& fuel) const;

    PlayerManager* getPlayerManager() const { return manager_; }
    PlayCar* getPlayCar() const { return playCar_; }
    void setPlayCar(PlayCar* car) { playCar_ = car; }
    NewAI& getAI() { return rivalTable_; }
    bool isMe() const { return isMe_; }
    /// The place that the result has given, from 0. Until then all have 0, and start side by side.
    int getOrder() const { return order_; }
    void setOrder(int place) { order_ = place; }

    void addSpeed(float speed) { motion_.addSpeed(speed); }
    void addOil(float fuel) { motion_.addOil(fuel); }
    float getSpeed() const { return motion_.getSpeed(); }
    float getOil() const { return motion_.getOil(); }
    float getMoveDistance() const { return distance_; }
    /// In seconds.
    float getRunTime() const { return runTime_; }
    std::int64_t getRunMilliseconds() const { return static_cast<std::int64_t>(runTime_ * 1000); }
    int getCombo() const override { return combo_; }
    /// -1 or 1 while in a corner, else 0.
    int getCurveDirection() const { return curveDirection_; }
    int getGameMoney() const { return money_; }
    void addGetMoneyCount(int count) override { money_ += count; }
    /// Bombs earned by full combos, which the board has yet to drop.
    int getGenerateBombDonutCount() const override { return bombCredit_; }
    void addGenerateBombDonutCount(int count) override;

    float getPropEffectValue(int type) const override { return props_.getValue(type); }
    void addPropsValueEffect(const PropsValueEffect& effect) { props_.addEffect(effect); }
    void addPropsValueEffectOfDonut(int kind) override;

    /// The special pieces that the racer brought, and that have yet to turn up on the board.
    int getUseToolCount() const override;
    /// The kind of one of them; -1 when none is left.
    int getRandUseTool() const override;
    void addUseTool(int kind, int count) override { tools_[kind] += count; }
    void setUseTool(int kind, int count) { tools_[kind] = count; }

    float getCarMaxAcc() const { return getCarAttribute(0); }
    float getCarMaxSpeed() const { return getCarAttribute(1); }
    float getCarMaxOil() const { return getCarAttribute(2); }
    /// What every speed gain starts from.
    float getCarMinSpeed() const;
    float getCarBaseConsumeOil() const;

    const BattlePlayerData& getRecord() const { return record_; }
    int getUID() const { return record_.uid; }
    const std::string& getName() const { return record_.nickname; }
    int getLV() const { return record_.lv; }
    int getCarHeadID() const { return record_.eqCarHead; }
    int getCarBodyID() const { return record_.eqCarBody; }
    int getCarTireID() const { return record_.eqCarTire; }
    /// In milliseconds.
    std::int64_t getBestRecord() const { return record_.bestRecord; }
    /// Null when the racer has no statistics.
    const NewPlayStatistics* getDBRecord() const;

    // Rounds: short spells of the race, each with a goal. See Rounds/PlayerRounds.cpp.

    void initRoundCondSet(bool rebuild);
    void addDeleteDountRecord(int kind, int count);
    void updateRound(float dt);
    int getRoundConditionCount() const;
    int getRoundConditionAtIndex(int index) const;
    int getRoundFieldTaget(int type, int index) const;
    int getRoundFieldValue(int type, int index) const;
    float getCurrentRoundTime() const { return roundTime_; }
    /// The length of the running round.
    float getRoundAllTime() const;

private:
    float getCarAttribute(int attribute) const;
    void updateSpeed(float dt);
    void updateClocks(float dt);
    bool isCornerSlow(float distance) const;
    void crossCorner(float step);
    void raiseCombo();
    void finish();

    int roundRow() const { return roundIndex_ + 1; }
    void rewardRound();

    PlayerManager* manager_;
    PropsValueSystem props_{*this};
    NewAI rivalTable_;
    CarMotion motion_;
    float roundTime_ = 0;
    std::optional<ConditionSet> goals_;
    std::optional<float> roundPause_;  // the seconds until the next round, between two rounds
    int bombCredit_ = 0;
    std::map<int, int> tools_;  // kind to uses left
    PlayCar* playCar_ = nullptr;
    BattlePlayerData record_;
    bool isMe_;
    bool isTableDriven_;
    State state_ = State::Waiting;
    float distance_ = 0;
    int combo_ = 0;
    float comboTime_ = 0;
    int order_ = 0;
    float runTime_ = 0;
    int curveDirection_ = 0;
    float curveTime_ = 0;
    int roundIndex_ = 1;
    int money_ = 0;
};
