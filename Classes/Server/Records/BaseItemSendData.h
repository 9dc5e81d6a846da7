#pragma once

#include "Server/Records/ServerRecord.h"

/// An item that the server grants for a tutorial step.
class BaseItemSendData : public ServerRecord {
public:
    void layout(Wire& wire) override;

    int itemType = 0;
    int itemID = 0;
    int itemCount = 0;
};
