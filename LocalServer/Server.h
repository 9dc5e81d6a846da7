#pragma once

#include <string>

#include "LocalServer/Net/Dispatcher.h"
#include "LocalServer/Net/GamePort.h"
#include "LocalServer/Rules/Catalog.h"
#include "LocalServer/Storage/Store.h"
#include "LocalServer/Updates/UpdatePackage.h"
#include "LocalServer/Updates/UpdateServer.h"

namespace localserver {

/// The game server and the update server together.
///
/// Updates are served from the moment it is built. Game requests wait until `gamePort` is run or polled.
struct Server {
    /// Update port 0 picks a free one. The game port is that of the last run if it is free, so that a game
    /// which outlives its server finds the next one. Throws `ServerError`.
    Server(const std::string& dataFolder, int updatePort);

    Catalog catalog;
    UpdatePackage package;
    Store store;
    Dispatcher dispatcher;
    GamePort gamePort;
    UpdateServer updates;
};

}  // namespace localserver
