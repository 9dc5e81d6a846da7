#pragma once

#include <array>
#include <memory>

#include "Engine/Scene/Layer.h"

class PlayCar;
class Player;
class PlayerManager;
class RaceRoad;
class RaceScenery;

/// The side view of a race. The player's car stands still while road and scenery pass, and rivals are
/// placed by how far ahead or behind they are.
///
/// The scene calls `update` in every frame. Whatever the zoom, the view reaches 225 above its parent's
/// origin; with two racers, the player's wheels are about level with that origin.
class RaceLayer : public engine::Layer {
public:
    /// The zoom for one to four racers.
    static constexpr std::array<float, 4> RACE_SCALE_ARRAY2{1.0F, 0.75F, 0.6F, 0.5F};
    /// The lanes, from the nearest. Fewer racers take the far ones.
    static constexpr std::array<float, 4> CARS_SETY_ARRAY2{-13, 65, 135, 210};
    /// Where the cars slide to in a corner.
    static constexpr engine::Point RightTargetOff{256, -50};
    static constexpr engine::Point LeftTargetOff{256, 50};

    /// `realLength` is the track's. The manager must outlive the updates.
    static RaceLayer* create(const PlayerManager* manager, int backgroundID, float realLength, int terrain);
    RaceLayer(const PlayerManager* manager, int backgroundID, int terrain);
    ~RaceLayer() override;

    /// Lays road and scenery out anew.
    void randRaceMap(float length, int zoomIndex);
    /// Puts the manager's cars into their lanes.
    void initPlayCars();
    /// Back to the start line, for another race.
    void initAllPosition();
    /// Places the view; use this instead of `setPosition`, since it adds the lift that the zoom needs.
    void setNoScalePosition(float x, float y);

    void update(float dt) override;
    /// 1 turns towards the viewer, -1 away, and 0 ends the corner.
    void setCrossCornerBg(int direction);

    /// Of the local racer's car.
    engine::Point getCarWorldPosition() const;
    int getPlayCount() const;
    PlayCar* getPlayCarAtIndex(int index) const;
    /// A whole number of tiles.
    float getViewLength() const;
    /// Whether a rival follows within about half a screen.
    bool isEnemyCloseMe() const;

private:
    /// The cars' glide into and out of a corner.
    struct Slide {
        engine::Point offset;
        engine::Point target;
        engine::Point velocity;

        void advance(float dt);
    };

    void updateBG();
    void updateCarPostion(float dt);
    float giveWay() const;
    engine::Point rivalPosition(int index) const;
    void placeMarker(PlayCar& rival, bool ahead, int below);
    float laneY(int index) const;
    float viewRate() const;
    float lead(const Player& rival) const;
    bool isInSight(const PlayCar& sprite) const;

    const PlayerManager* manager_;
    int backgroundID_;
    int terrain_;
    int zoomIndex_ = 0;
    engine::Point noScalePosition_;
    float scroll_ = 0;
    int curveDirection_ = 0;
    Slide slide_;
    engine::Point basePosition_;  // of the local car, outside corners
    std::unique_ptr<RaceRoad> road_;
    std::unique_ptr<RaceScenery> scenery_;
    std::vector<engine::Node*> holders_;  // one for each car, which lurches by moving it
};
