/*
 * Carries a friend over the wire, logs it and defines what a copy takes along.
 */
#include "Server/Records/FriendBaseData.h"

#include "Engine/Base/Log.h"
#include "Server/Records/Wire.h"

// The list is written by hand to leave out `openIDtype`, which starts empty in the copy. A new
// field must be added here too, or copies lose it.
FriendBaseData::FriendBaseData(const FriendBaseData& other)
    : ServerRecord(other),
      uid(other.uid),
      nickname(other.nickname),
      eqCarHeadID(other.eqCarHeadID),
      eqCarBodyID(other.eqCarBodyID),
      eqCarTireID(other.eqCarTireID),
      eqCarHeadAttrValue(other.eqCarHeadAttrValue),
      eqCarBodyAttrValue(other.eqCarBodyAttrValue),
      eqCarTireAttrValue(other.eqCarTireAttrValue),
      accountType(other.accountType),
      fbID(other.fbID) {}

FriendBaseData& FriendBaseData::operator=(const FriendBaseData& other) {
    // The temporary is moved in, so this does not call itself. It also empties the target's
    // `openIDtype`; the self-check keeps that text when an object is assigned to itself.
    if (this != &other) *this = FriendBaseData(other);
    return *this;
}

void FriendBaseData::layout(Wire& wire) {
    wire(uid, nickname, eqCarHeadID, eqCarBodyID, eqCarTireID);
    wire(eqCarHeadAttrValue, eqCarBodyAttrValue, eqCarTireAttrValue, accountType, openIDtype, fbID);
}

void FriendBaseData::print() const {
    engine::logInfo("===FriendBaseData===");
    engine::logInfo("uid:%d", uid);
    engine::logInfo("nickname:%s", nickname.c_str());
    engine::logInfo("eqCarHeadID:%d", eqCarHeadID);
    engine::logInfo("eqCarBodyID:%d", eqCarBodyID);
    engine::logInfo("eqCarTireID:%d", eqCarTireID);
    engine::logInfo("eqCarHeadAttrValue:%d", eqCarHeadAttrValue);
    engine::logInfo("eqCarBodyAttrValue:%d", eqCarBodyAttrValue);
    engine::logInfo("eqCarTireAttrValue:%d", eqCarTireAttrValue);
    engine::logInfo("accountType:%d", accountType);
    engine::logInfo("fbID:%lld", static_cast<long long>(fbID));
}
