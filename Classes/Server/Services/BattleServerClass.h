#pragma once

#include <cstdint>
#include <vector>

#include "Server/Services/Service.h"

class GM_BattleData;

/// Hears the replies of `BattleServerClass`.
class BattleServerHandleDelg : public zqLib::WeakListener {
public:
    virtual void rec_RequestPKPlayers(const GM_BattleData* /*reply*/) {}
    virtual void rec_RequestTrailPlayer(const GM_BattleData* /*reply*/) {}
};

/// Finds the opponents of an event race, or a ghost racer.
class BattleServerClass : public Service<BattleServerClass, BattleServerHandleDelg> {
public:
    void send_RequestPKPlayers(std::int8_t raceType, int raceID, int playerNumber,
                               const std::vector<int>& excludeIDs);
    void send_RequestTrailPlayer(std::int8_t raceType, int raceID, int playerNumber);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    BattleServerClass();
};
