#pragma once

class Player;
class PlayerManager;

namespace support {

class BoardPlayer;

/// Somebody who races at an even pace.
struct Driver {
    double secondsPerMove = 1.5;
    int linkLength = 4;
    bool isSkilled = false;  ///< taps specials, goes for the round's goal, and minds the tank

    void makeMove(BoardPlayer& fingers, Player& racer) const;
};

/// Lets the racer cover the whole race within a second.
void rush(PlayerManager& racers, Player& racer);

}  // namespace support
