#pragma once

#include <memory>
#include <vector>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Object.h"

class BattlePlayerData;
class PathMap;
class PlayCar;
class Player;
class PointInfo;
class RaceFeedback;

/// The racers of one race, and their way to its stage, its track and its scene.
///
/// It works without any of the three, so rules can be tried without a screen.
class PlayerManager {
public:
    explicit PlayerManager(RaceFeedback* scene = nullptr, const PointInfo* stage = nullptr);
    PlayerManager(const PlayerManager&) = delete;
    PlayerManager& operator=(const PlayerManager&) = delete;
    ~PlayerManager();

    /// Makes a racer and a car for each record. The one with the player's id is the local racer.
    void createPlayers(const std::vector<std::unique_ptr<BattlePlayerData>>& records);
    void update(float dt);

    void beginPlay();
    void beginPlayAfterRefill();
    void finishAllRacing();
    void reset();

    Player* getMe() const { return me_; }
    int getPlayCount() const;
    /// Null out of range.
    PlayCar* getPlayCarAtIndex(int index) const;
    Player* getPlayAtIndex(int index) const;

    /// 0 is first. Places go by run time, so they mean something once the race is over; equal times share
    /// one.
    int getPlayRanking(const Player* racer) const;
    int getMyRanking() const { return getPlayRanking(me_); }
    /// The racer that has come farthest.
    Player* getFirstPlayRangking() const;
    /// True once any racer has covered the race.
    bool isFinishRacing() const;
    bool isTrailGame() const { return false; }

    float getLapLength() const { return lapLength_; }
    void setLapLength(float length) { lapLength_ = length; }
    int getLapCount() const { return lapCount_; }
    void setLapCount(int count) { lapCount_ = count; }
    float getRaceLength() const { return lapLength_ * static_cast<float>(lapCount_); }

    // The track; without one, every answer is 0.

    void setPathMap(const PathMap* track) { track_ = track; }
    void getAtPath(float distance, int& segment, engine::Point& point) const;
    void getNearAtPath(float distance, int& vertex, float& gap) const;
    engine::Point getPointAtPath(int vertex) const;
    float getCornerAngle(int previous, int vertex) const;

    // The stage, and its rounds by row id

    int getTerrain() const;
    int getPointRoundCount() const;
    int getPointTime(int row) const;
    int getPointBonusTime(int row) const;
    std::vector<int> getPointConditionType(int row) const;
    std::vector<int> getPointConditionValue(int row) const;

    // The scene, which is told about the local racer only

    void doLink(int kind, Player* racer, bool isCombo, const std::vector<engine::Point>& points, float speed,
                float fuel);
    void throwNewDonutWithID(const Player* racer, int kind);
    void playRoundRenew(const Player* racer, float bonus);
    void playReflashRound(const Player* racer);
    void setCrossCornerBg(const Player* racer, int direction);

private:
    bool isShown(const Player* racer) const { return scene_ && racer == me_; }

    Player* me_ = nullptr;
    std::vector<engine::Ref<PlayCar>> cars_;  // each holds its racer
    float lapLength_ = 1500;
    int lapCount_ = 1;
    RaceFeedback* scene_;
    const PointInfo* stage_;
    const PathMap* track_ = nullptr;
};
