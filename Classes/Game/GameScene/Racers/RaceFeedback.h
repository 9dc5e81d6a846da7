#pragma once

#include <vector>

#include "Engine/Base/Geometry.h"

class Player;

/// Whoever shows the player what the local racer has gained or met: in the game, the race scene.
class RaceFeedback {
public:
    virtual ~RaceFeedback() = default;

    virtual void playLink(Player* racer, const std::vector<engine::Point>& points, int kind, bool isCombo,
                          float speed, float fuel) = 0;
    /// Puts the special piece that a round's goal has earned on the board.
    virtual void throwNewDonutWithID(int kind) = 0;
    virtual void playRoundRenew(float bonus) = 0;
    /// The round's time ran out.
    virtual void playReflashRound() = 0;
    virtual void setCrossCornerBg(int direction) = 0;
};
