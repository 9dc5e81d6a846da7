/*
 * Pairs a request to open treasures with the listener operation that later brings the outcome.
 */
#pragma once

#include <vector>

#include "Server/Services/Service.h"

/// Hears the replies of `TreasureServerClass`.
class TreasureHandleDelegate : public zqLib::WeakListener {
public:
    virtual void rec_treasureUnpackage(int /*kind*/, const std::vector<int>& /*treasureIDs*/) {}
};

/// Opens treasures.
class TreasureServerClass : public Service<TreasureServerClass, TreasureHandleDelegate> {
public:
    // Returns before the outcome is known; the IDs that count are those in
    // `rec_treasureUnpackage`.
    void send_treasureUnpackage(int kind, const std::vector<int>& treasureIDs);

    void packetHandle(int packetType, zqLib::ZQByteBuffer* buffer) override;

private:
    friend Service;
    TreasureServerClass();
};
