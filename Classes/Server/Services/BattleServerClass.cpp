#include "Server/Services/BattleServerClass.h"

#include "Server/Messages/RaceMessages.h"

BattleServerClass::BattleServerClass() : Service({packet_type::kBattleData}) {}

void BattleServerClass::send_RequestPKPlayers(std::int8_t raceType, int raceID, int playerNumber,
                                              const std::vector<int>& excludeIDs) {
    auto* request = zqLib::NEW<GM_BattleData>();
    request->raceType = raceType;
    request->race_id = raceID;
    request->gamePlayerNumber = playerNumber;
    request->excludeIDs = excludeIDs;
    send(request);
}

void BattleServerClass::send_RequestTrailPlayer(std::int8_t raceType, int raceID, int playerNumber) {
    auto* request = zqLib::NEW<GM_BattleData>();
    request->raceType = raceType;
    request->race_id = raceID;
    request->gamePlayerNumber = playerNumber;
    request->isTrail = true;
    send(request);
}

void BattleServerClass::packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) {
    deliver<GM_BattleData>(packetType, buffer, [](auto& listener, const auto& reply) {
        if (reply.isTrail)
            listener.rec_RequestTrailPlayer(&reply);
        else
            listener.rec_RequestPKPlayers(&reply);
    });
}
