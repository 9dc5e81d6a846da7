/*
 * Drives the game's own network client and waits for its replies by running frames. For a request,
 * a catcher subscribes to the packet type, the request is sent, settle runs frames until no reply
 * is awaited, and the caught message is handed back. Connecting comes first, since the other calls
 * send through that connection.
 */
#include "Tests/Support/Game/GameClient.h"

#include <stdexcept>

#include "DataBase/DataBase.h"
#include "Server/Messages/FriendMessages.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/MessageCatalogue.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/SettingMessages.h"
#include "Server/Services/LoginSHandleClass.h"
#include "Server/Services/PowerClientClass.h"
#include "ZQLib/SimpleDesignPattern/Observer/ZQObserver.h"

namespace support {
namespace {

// In seconds of game time, for each wait on its own.
constexpr double kLongestWait = 60;

/// Keeps the last packet of one type that reached the client.
class ReplyCatcher : public zqLib::ZQPacketObserver {
public:
    explicit ReplyCatcher(int packetType) : packetType_(packetType) {
        PowerClientClass::share()->subscribeEvent(packetType_, this);
    }
    ~ReplyCatcher() override { PowerClientClass::share()->unSubscribeEvent(packetType_, this); }

    void actionWhenReceivePacket(int /*packetType*/, zqLib::ZQByteBuffer* packet) override {
        // The decoded message is a temporary. Assigning it to the Ref takes a share in it before
        // that temporary is gone, so the reply outlives this call.
        reply = decodeMessage(packet->bytes()).get();
    }

    engine::Ref<GameDataHeader> reply;

private:
    int packetType_;
};

}  // namespace

void GameClient::connect(const std::string& gameVersion, const std::string& dataVersion,
                         const std::string& updateAddress, int gamePort) {
    DataBase& store = *DataBase::share();
    store.gameVersion = gameVersion;
    store.dataVersion = dataVersion;
    store.updateAddress = updateAddress;
    PowerClientClass::share()->init("127.0.0.1", gamePort, nullptr, "", "");
    if (!engine_.stepUntil([] { return PowerClientClass::share()->isInitComplete(); }, kLongestWait))
        throw std::runtime_error("the client did not connect");
}

int GameClient::logIn(const std::string& account, const std::string& password) {
    // Subscribed before the request is sent, so that a reply arriving in the first frame of the
    // wait is not missed.
    const ReplyCatcher login(GM_Login::kType);
    LoginSHandleClass::singleton()->send_login(account_kind::kQuickStart, account, password, "", "");
    settle();
    // settle only tells that nothing is awaited any more. The catcher stays empty if that came
    // about without a log-in packet.
    if (!login.reply) throw std::runtime_error("the log-in was not answered");
    if (dynamic_cast<const GM_Login&>(*login.reply).result != 0)
        throw std::runtime_error("the log-in was refused");
    return login.reply->userUID;
}

// Each ask waits for its reply before the next request goes out. If one throws, what the earlier
// ones stored stays in place.
void GameClient::fillStore() {
    DataBase& store = *DataBase::share();
    store.setPlayerData(ask<GM_InitData>().playerData);
    store.isMyDressLoaded = false;

    const auto invitations = ask<GM_FriendInvite>();
    store.inviteList = invitations.inviteSettings;
    // The list counts from 0, so inviteValue1 is at index 0 and inviteValue6 at index 5.
    store.inviteValues = {invitations.inviteValue1, invitations.inviteValue2, invitations.inviteValue3,
                          invitations.inviteValue4, invitations.inviteValue5, invitations.inviteValue6};
    store.inviteFlag = invitations.inviteFlag;

    const auto settings = ask<GM_GameSet>();
    store.gameSetLists = settings.gameSetLists;
    store.moneyRate = settings.gameSetValue;
    store.gameSetText = settings.gameSetText;
}

void GameClient::settle() {
    if (!engine_.stepUntil([] { return PowerClientClass::share()->bRecResponseOK(); }, kLongestWait))
        throw std::runtime_error("a request was never answered");
}

engine::Ref<GameDataHeader> GameClient::exchange(GameDataHeader* request) {
    // A reply has the same packet type as its request, so the request's own type is the one to
    // listen for.
    const ReplyCatcher catcher(request->packetTypeDefine());
    PowerClientClass::share()->pushPacketToSend(request, /*needsReply=*/true, /*authenticate=*/true);
    settle();
    if (!catcher.reply) throw std::runtime_error("the server turned the request away");
    // Returns a second reference, which keeps the message alive when the catcher unsubscribes and
    // goes.
    return catcher.reply;
}

}  // namespace support
