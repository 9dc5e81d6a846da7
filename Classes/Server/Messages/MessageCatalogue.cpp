/*
 * Turns packet bytes into message objects and back. decodeMessage reads the type number, has
 * makeMessage create the matching class and lets that object read the buffer. encodePacket goes
 * the other way and needs no type lookup.
 */
#include "Server/Messages/MessageCatalogue.h"

#include "Server/Messages/FriendMessages.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/ProgressMessages.h"
#include "Server/Messages/RaceMessages.h"
#include "Server/Messages/SettingMessages.h"

namespace {

// Compares packetType with the kType of each class in turn and creates an object on a match. A
// later match would replace an earlier one, so no two listed classes may share a type.
template <class... Messages>
GameDataHeader* makeOneOf(int packetType) {
    GameDataHeader* message = nullptr;
    ((message = Messages::kType == packetType ? zqLib::NEW<Messages>() : message), ...);
    return message;
}

}  // namespace

zqLib::ZQPtr<GameDataHeader> makeMessage(int packetType) {
    // FIT_RequestNormalUserAct has kType 34, so without this step 0xA002 would match no class and
    // give null.
    if (packetType == packet_type::kServerNewAccount) packetType = packet_type::kNewAccount;
    return makeOneOf<GM_FriendList, GM_SearchPlayer, GM_SendGift, GM_AddFriend, GM_GiftList, GM_MailSystem,
                     GM_Invite, GM_FriendInvite, GM_PlayerDressList, GM_Store, GM_SellItem, GM_TurnEgg,
                     GM_BuySpecialInGame, GM_UnpackageTreasures, GM_VerErr, GM_Login,
                     FIT_RequestNormalUserAct, GM_InitData, GM_UpdateDress, GM_Result, GM_Announce,
                     GM_FriendGift, GM_DayLogin, GM_updateAct, GM_UseTools, GM_DailyMission, GM_Teaching,
                     GM_PlayerRaceList, GM_RaceHotSort, GM_RaceRank, GM_FriendsRaceData, GM_UpdateRace,
                     GM_BattleData, GM_FeaturedRace, GM_PlayerRaceData, GM_GetPointFriendInfo, GM_getMessage,
                     GM_GameSet, GM_ADshow, GM_UIBuilder>(packetType);
}

zqLib::ZQPtr<GameDataHeader> decodeMessage(std::span<const unsigned char> packet) {
    zqLib::ZQByteBuffer* buffer = zqLib::ZQByteBuffer::copyOf(packet);
    auto message = makeMessage(zqLib::PacketClass::getPacketTypeByByteBuffer(buffer));
    // The null test comes first, so an unknown type never reaches the read.
    if (!message || !message->readFromBufByReceive(buffer)) return nullptr;
    return message;
}

std::vector<unsigned char> encodePacket(zqLib::PacketClass::DataHeader& message) {
    const auto bytes = message.writeToBufForSend()->getByteBuffer()->bytes();
    // Copied, so that the result does not depend on the pooled buffer.
    return {bytes.begin(), bytes.end()};
}
