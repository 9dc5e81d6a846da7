#pragma once

#include "Server/Records/ServerRecord.h"

#include <cstdint>
#include <string>

/// A friend, or a player found by a search.
///
/// A copy does not take `openIDtype` along; a move does.
class FriendBaseData : public ServerRecord {
public:
    FriendBaseData() = default;
    FriendBaseData(const FriendBaseData& other);
    FriendBaseData(FriendBaseData&&) noexcept = default;
    FriendBaseData& operator=(const FriendBaseData& other);
    FriendBaseData& operator=(FriendBaseData&&) noexcept = default;
    ~FriendBaseData() override = default;

    void layout(Wire& wire) override;
    void print() const;

    int uid = 0;
    std::string nickname;
    int eqCarHeadID = 0;
    int eqCarBodyID = 0;
    int eqCarTireID = 0;
    std::int16_t eqCarHeadAttrValue = 0;
    std::int16_t eqCarBodyAttrValue = 0;
    std::int16_t eqCarTireAttrValue = 0;
    std::uint8_t accountType = 0;
    std::int64_t fbID = 0;
    std::string openIDtype;
};
