#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "LocalServer/Net/Peer.h"
#include "LocalServer/Net/Pieces.h"
#include "LocalServer/Rules/Accounts.h"
#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Versions.h"

class FIT_RequestNormalUserAct;
class GM_Login;

namespace localserver {

class Catalog;
class Store;

/// Turns a request into its replies: checks who sent it, and runs its rule in one transaction.
///
/// Tokens are kept in memory only. After a restart every client's token is stale, and the client is asked
/// to send its request again with the account and password.
class Dispatcher {
public:
    /// The error code that a client with a wrong account or password is given.
    static constexpr int kAccountRefused = 1;
    /// The error code of a request that could not be saved, and so has changed nothing.
    static constexpr int kNotSaved = 2;

    Dispatcher(Store& store, const Catalog& catalog, Versions versions);

    /// The packets to send back, in order, to a packet that came from that connection. Nothing when the
    /// packet is no request. A request that cannot be carried out or saved changes nothing, and gets the
    /// answer that the game takes for a failure.
    std::optional<std::vector<Bytes>> respond(const Bytes& packet, Peer& peer);

    /// Sees each request before it is carried out.
    std::function<void(const GameDataHeader&)> beforeServe;
    /// Sees each answered message last, and may still change it.
    std::function<void(GameDataHeader&)> beforeReply;

private:
    using Replies = std::vector<Bytes>;

    /// False when the sender is turned away, and `replies` says why.
    bool serve(GameDataHeader& message, Peer& peer, Replies& replies);
    Replies refuseUnsaved(const Bytes& packet) const;
    bool authenticate(GameDataHeader& request, Replies& replies);
    void logIn(GM_Login& message, Peer& peer, Replies& replies);
    void createAccount(FIT_RequestNormalUserAct& message, Peer& peer);
    void admit(int playerID, GameDataHeader& request, Replies& replies);
    Bytes encodeReply(GameDataHeader& message) const;

    Store& store_;
    const Catalog& catalog_;
    Versions versions_;
    Accounts accounts_;
    Routes routes_;
    std::map<int, int> tokens_;
    std::mt19937_64 random_;
};

}  // namespace localserver
