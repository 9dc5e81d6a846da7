#pragma once

#include "Server/Records/ServerRecord.h"

/// One car part that the player owns.
class PlayerDressData : public ServerRecord {
public:
    void layout(Wire& wire) override;
    void print() const;

    int dressType = -1;  ///< 0 tire, 1 body, 2 head
    int dressUID = -1;
    int playerUID = -1;
    int isBuy = 0;
    int isNew = 0;
    int attrType = -1;  ///< 0 speed, 1 stability, 2 dress
    float attrValue = 0;
    int limitTime = -1;
    int end_Time = -1;
    int getCount = 0;  ///< set by the capsule draw
};
