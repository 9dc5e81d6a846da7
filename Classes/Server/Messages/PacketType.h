/*
 * Numbers the packet types and ties them to message classes. The classes take a constant as
 * template argument, and makeMessage compares it with the number read from a packet. The values
 * are thus part of the wire format and cannot change at one end alone. kNone equals no listed
 * type, so makeMessage returns null for it.
 */
#pragma once

/// The numbers that select a packet's message class. 19 and 24 are not in use.
namespace packet_type {
inline constexpr int kVerErr = 1;
inline constexpr int kLogin = 2;
inline constexpr int kInitData = 3;
inline constexpr int kPlayerRaceList = 4;
inline constexpr int kRaceHotSort = 5;
inline constexpr int kRaceRank = 6;
inline constexpr int kFriendsRaceData = 7;
inline constexpr int kUpdateRace = 8;
inline constexpr int kPlayerDressList = 9;
inline constexpr int kUpdateDress = 10;
inline constexpr int kBattleData = 11;
inline constexpr int kStore = 12;
inline constexpr int kSellItem = 13;
inline constexpr int kFriendList = 14;
inline constexpr int kSearchPlayer = 15;
inline constexpr int kSendGift = 16;
inline constexpr int kAddFriend = 17;
inline constexpr int kResult = 18;
inline constexpr int kFeaturedRace = 20;
inline constexpr int kAnnounce = 21;
inline constexpr int kFriendGift = 22;
inline constexpr int kDayLogin = 23;
inline constexpr int kUpdateAct = 25;
inline constexpr int kTurnEgg = 26;
inline constexpr int kPlayerRaceData = 27;
inline constexpr int kUseTools = 28;
inline constexpr int kGetPointFriendInfo = 29;
inline constexpr int kGiftList = 30;
inline constexpr int kMailSystem = 31;
// GM_DailyMission and GM_DayMission both carry this number; makeMessage lists only the first, so a
// packet of type 32 becomes a GM_DailyMission.
inline constexpr int kDailyMission = 32;
inline constexpr int kTeaching = 33;
// makeMessage turns kServerNewAccount into this value, so both numbers give a
// FIT_RequestNormalUserAct.
inline constexpr int kNewAccount = 34;
inline constexpr int kInvite = 35;
inline constexpr int kBuySpecialInGame = 36;
inline constexpr int kGetMessage = 37;
inline constexpr int kGameSet = 38;
inline constexpr int kADshow = 39;
inline constexpr int kFriendInvite = 40;
inline constexpr int kUnpackageTreasures = 41;
inline constexpr int kUIBuilder = 42;

/// Sent only by the server, with the body of `kNewAccount`.
inline constexpr int kServerNewAccount = 0xA002;

/// What a bare `GameDataHeader` answers.
inline constexpr int kNone = -999;
}  // namespace packet_type
