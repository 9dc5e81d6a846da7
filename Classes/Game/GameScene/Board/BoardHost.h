#pragma once

#include <vector>

#include "Engine/Base/Geometry.h"
#include "Game/GameScene/Board/NormalDonutType.h"

class ChessGrid;
class TutorialLayer;

/// What the board needs of the racer that it drives, the local `Player`.
class BoardRacer {
public:
    virtual ~BoardRacer() = default;

    /// One link, by the world positions of its pieces. Links that are too short arrive too.
    virtual void compute(int kind, const std::vector<engine::Point>& points) = 0;
    /// The pieces that an effect has removed.
    virtual void computeForMultiType(float& speed, float& fuel, const std::vector<DonutCount>& pairs) = 0;
    /// A special piece was tapped: the racer gains the timed power-up of that kind, if it has one.
    virtual void addPropsValueEffectOfDonut(int kind) = 0;
    virtual float getPropEffectValue(int type) const = 0;

    virtual int getCombo() const = 0;
    virtual void addGetMoneyCount(int coins) = 0;
    virtual int getGenerateBombDonutCount() const = 0;
    virtual void addGenerateBombDonutCount(int bombs) = 0;

    /// The special pieces that the player brought and that have yet to turn up.
    virtual int getUseToolCount() const = 0;
    virtual int getRandUseTool() const = 0;
    virtual void addUseTool(int kind, int uses) = 0;
};

/// What the board needs of the race around it, the `GameScene`. Points are in world space.
class BoardHost {
public:
    /// A bomb going off, and each cell that it reaches.
    enum class EffectType { Bomb = 0, BombedCell = 1 };

    virtual ~BoardHost() = default;

    /// The scene's own layer, which shows the tutorial and what flies off the board.
    virtual TutorialLayer* getHostLayer() = 0;
    /// Must exist before the board is made, and outlast its last frame.
    virtual BoardRacer* getBoardRacer() = 0;
    /// The share of the race that the leading racer has covered, from 0 to 1.
    virtual float getLeaderProgress() const = 0;

    virtual void playEffectAtGrid(EffectType type, ChessGrid* cell) = 0;
    virtual void playDonut12DeleteEffect(engine::Point from) = 0;
    virtual void playDonut14DeleteEffect(engine::Point from) = 0;
    virtual void playDonut16DeleteEffect(engine::Point from) = 0;
    virtual void playIceBubbleToOtherCar(engine::Point from) = 0;
    virtual void playColorBubbleToMyCar(engine::Point from) = 0;
    virtual void playBombEffect(engine::Point at) = 0;
    /// The local racer's car flashes, once for each piece that lightning removes.
    virtual void playMyCarDonut11Effect() = 0;

    virtual void showTutorialArrow(engine::Point at) = 0;
    virtual void clearTutorialArrow() = 0;
};
