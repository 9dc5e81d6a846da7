#pragma once

#include <vector>

#include "Server/Records/PlayerDressData.h"
#include "Server/Services/Service.h"

/// Hears the replies of `PlayerDressServerClass`.
class PlayerDressServerHandleDelg : public zqLib::WeakListener {
public:
    virtual void rec_GetPlayerAllDressData(const std::vector<PlayerDressData>& /*dresses*/) {}
};

/// The car parts and props that the player owns.
class PlayerDressServerClass : public Service<PlayerDressServerClass, PlayerDressServerHandleDelg> {
public:
    void send_GetPlayerAllDressData();
    void send_GetPlayerToolDataList();

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    PlayerDressServerClass();
};
