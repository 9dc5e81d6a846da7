#pragma once

#include "Server/Records/ServerRecord.h"

#include <cstdint>
#include <string>

/// A gift that a friend has sent.
class FriendGiftData : public ServerRecord {
public:
    void layout(Wire& wire) override;
    void print() const;

    std::int16_t giftUID = -1;
    int friendUID = -1;
    std::string friendNickname;
};
