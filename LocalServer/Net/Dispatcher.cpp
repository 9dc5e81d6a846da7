/*
 * Decodes one packet, settles whose it is, runs its rule and encodes the answer. respond drives it
 * all: serve works inside a store transaction and changes the decoded message in place, so the
 * same object goes out as the reply. Log-ins and registrations carry their own credentials, while
 * other requests must first pass authenticate, which matches a token in tokens_ or checks the
 * password. Both logIn and authenticate can end in admit, which queues a new identity ahead of the
 * reply. An exception from the transaction discards the collected replies, and refuseUnsaved
 * builds an answer from the original bytes.
 */
#include "LocalServer/Net/Dispatcher.h"

#include "Engine/Base/Clock.h"
#include "Engine/Base/Log.h"
#include "LocalServer/Rules/Profile.h"
#include "LocalServer/Rules/Visit.h"
#include "LocalServer/Secrets.h"
#include "LocalServer/Storage/Store.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/MessageCatalogue.h"

namespace localserver {
namespace {

using zqLib::PacketClass::AuthenticationPacket;
using Result = AuthenticationPacket::Result;

// A refusal's error code travels in the field for the user ID: with kAccountRefused the packet
// carries userUID 1 and token 0.
Bytes controlPacket(Result result, const GameDataHeader& request, int userID = 0, int token = 0) {
    AuthenticationPacket packet;
    packet.result = result;
    packet.requestID = request.requestID;
    packet.userUID = userID;
    packet.userToken = token;
    return encodePacket(packet);
}

/// The header names an account as "name,kind".
Credentials credentialsOf(const GameDataHeader& request) {
    const std::string text = request.account;
    // The last comma splits the text, so "a,b,0" is the publisher account "a,b". Without a comma
    // the whole text is the name, and the kind is quick start.
    const std::size_t comma = text.rfind(',');
    const bool isPublisher = comma != std::string::npos && text.substr(comma) == ",0";
    return {isPublisher ? account_kind::kPublisher : account_kind::kQuickStart, text.substr(0, comma),
            request.password};
}

}  // namespace

Dispatcher::Dispatcher(Store& store, const Catalog& catalog, Versions versions)
    : store_(store),
      catalog_(catalog),
      versions_(std::move(versions)),
      accounts_(store, catalog),
      routes_(Routes::all()),
      random_(engine::Clock::shared().nextSeed()) {
    store_.countComputerTimes(catalog_.computerPlayers);
}

std::optional<std::vector<Bytes>> Dispatcher::respond(const Bytes& packet, Peer& peer) {
    const zqLib::ZQPtr<GameDataHeader> decoded = decodeMessage(packet);
    GameDataHeader* message = decoded;
    const auto* directed = dynamic_cast<RequestOrReply*>(message);
    // A message that is not a RequestOrReply has no direction to check and counts as a request.
    if (!message || (directed && !directed->isRequest)) return std::nullopt;
    if (beforeServe) beforeServe(*message);

    Replies replies;
    bool answered = false;
    const Peer before = peer;
    try {
        store_.transact([&] { answered = serve(*message, peer, replies); });
    } catch (const std::exception& error) {
        engine::logWarning("A request of type %d was not saved: %s", message->packetType, error.what());
        peer = before;  // an account that could not be saved was never made, so it takes nothing of the limit
        return refuseUnsaved(packet);
    }
    if (!answered) return replies;

    // A kADshow message is encoded too, so that beforeReply sees it, but only packets already
    // queued, such as a new identity, are sent.
    Bytes reply = encodeReply(*message);
    if (message->packetType != packet_type::kADshow) replies.push_back(std::move(reply));
    return replies;
}

Dispatcher::Replies Dispatcher::refuseUnsaved(const Bytes& packet) const {
    // Read again, since the rule may have begun to turn the request into its reply.
    const zqLib::ZQPtr<GameDataHeader> request = decodeMessage(packet);
    if (request->packetType == packet_type::kADshow) return {};  // the game awaits no answer
    if (auto* login = dynamic_cast<GM_Login*>(request.get())) {
        login->result = kNotSaved;
        login->account = login->password = "";
        return {encodeReply(*login)};
    }
    if (auto* registration = dynamic_cast<FIT_RequestNormalUserAct*>(request.get())) {
        // accountType doubles as the result here: 0 for success, 1 for a refused account, 2 for
        // one not saved.
        registration->accountType = kNotSaved;
        registration->account = registration->password = "";
        return {encodeReply(*registration)};
    }
    // The game has no failure of its own for the other requests. This one it tells the player of, as it
    // does a refused account, and takes them back to the title, from where the log-in starts again.
    return {controlPacket(Result::AccountError, *request, kNotSaved)};
}

bool Dispatcher::serve(GameDataHeader& message, Peer& peer, Replies& replies) {
    // The client discards a reply whose versions are not its own, so nothing may happen on its behalf.
    const bool isCurrent = message.gameVersion == versions_.game && message.dataVersion == versions_.data;
    // True without any change: the request itself, pinned to the server's versions by encodeReply,
    // becomes the answer.
    if (!isCurrent || message.packetType == packet_type::kVerErr) return true;

    if (auto* login = dynamic_cast<GM_Login*>(&message)) {
        logIn(*login, peer, replies);
    } else if (auto* registration = dynamic_cast<FIT_RequestNormalUserAct*>(&message)) {
        createAccount(*registration, peer);
    } else {
        if (!authenticate(message, replies)) return false;
        // By now userUID has been matched by token or set by admit, so the rule does not run for
        // an ID that the sender merely claims.
        Visit visit(store_, catalog_, random_, message.userUID);
        routes_.serve(visit, message);
        store_.save(visit.player);
    }
    return true;
}

// After a restart tokens_ is empty, so a request with token 77 is answered with SendAgain. The
// same request with token 0 and a password goes on to verify, and admit then issues a token.
bool Dispatcher::authenticate(GameDataHeader& request, Replies& replies) {
    const auto refuse = [&](Result result, int code = 0) {
        replies.push_back(controlPacket(result, request, code));
        return false;
    };
    if (!request.needAuthenticate) return refuse(Result::AuthenticationRequired);

    const auto issued = tokens_.find(request.userUID);
    if (issued != tokens_.end() && issued->second == request.userToken) return true;
    if (request.userToken != 0) return refuse(Result::SendAgain);
    if (request.password.empty())
        return refuse(request.userUID == 0 ? Result::UnknownUser : Result::SendAgain);

    const std::optional<int> playerID = accounts_.verify(credentialsOf(request));
    // A right password does not open another player's ID; an ID of 0 claims none and takes the
    // account's own.
    if (!playerID || (request.userUID != 0 && request.userUID != *playerID))
        return refuse(Result::AccountError, kAccountRefused);
    admit(*playerID, request, replies);
    return true;
}

void Dispatcher::logIn(GM_Login& message, Peer& peer, Replies& replies) {
    // A copy, because Accounts::logIn replaces the name and password when it issues a new account.
    Credentials credentials{message.accountType, message.account, message.password};
    const std::optional<Player> player = accounts_.logIn(credentials, peer.accountsMade);
    message.result = player ? 0 : kAccountRefused;
    if (!player) return;

    message.account = credentials.name;
    message.password = credentials.password;
    message.loginType = player->nickname.empty() ? 0 : 1;
    admit(player->id, message, replies);
}

// Makes the account but admits nobody: the player gets a token by a later log-in or authenticated
// request.
void Dispatcher::createAccount(FIT_RequestNormalUserAct& message, Peer& peer) {
    Credentials credentials{account_kind::kPublisher, message.account, message.password};
    const std::optional<Player> player = accounts_.enrol(credentials, peer.accountsMade);
    message.accountType = player ? 0 : kAccountRefused;
    if (!player) return;

    message.account = credentials.name;
    message.password = credentials.password;
    message.playerData = recordOf(catalog_, *player);
}

void Dispatcher::admit(int playerID, GameDataHeader& request, Replies& replies) {
    // One token serves all of a player's requests that were under way when the last one went stale.
    request.userUID = playerID;
    // try_emplace keeps a token that is already there, and first points at the entry in both
    // cases.
    request.userToken = tokens_.try_emplace(playerID, secrets::token()).first->second;
    replies.push_back(controlPacket(Result::NewIdentity, request, playerID, request.userToken));
}

Bytes Dispatcher::encodeReply(GameDataHeader& message) const {
    if (auto* directed = dynamic_cast<RequestOrReply*>(&message)) directed->isRequest = false;
    if (auto* check = dynamic_cast<GM_VerErr*>(&message)) check->serverState.clear();
    message.password = "";
    message.pinVersions(versions_.game, versions_.data);
    // Last before the encoding, so that its changes go out and can override the pinned versions.
    if (beforeReply) beforeReply(message);
    return encodePacket(message);
}

}  // namespace localserver
