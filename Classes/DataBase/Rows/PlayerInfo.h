#pragma once

#include "DataBase/Tables/DataInfoInterface.h"

/// A player level: a row of "data/playerinfo".
class PlayerInfo final : public DataInfoInterface {
public:
    PlayerInfo() = default;
    explicit PlayerInfo(zqLib::ZQDataInputStream* stream) { readFromSream(stream); }

    int getID() const override { return level; }
    int readFromSream(zqLib::ZQDataInputStream* stream) override;

    int level = 0;
    int baseSpeed = 0;
    int upgradeExp = 0;  ///< the experience that leads to the next level
};
