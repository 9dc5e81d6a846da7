/*
 * Members are built in the order the header declares them, so each can use the earlier ones.
 */
#include "LocalServer/Server.h"

#include "Engine/Files/Files.h"

namespace localserver {

Server::Server(const std::string& dataFolder, int updatePort)
    : package(UpdatePackage::of(engine::files::packageDirectory())),
      store(dataFolder),
      dispatcher(store, catalog, {catalog.gameVersion, package.dataVersion}),
      gamePort(store.gamePort(),
               [this](const Bytes& packet, Peer& peer) { return dispatcher.respond(packet, peer); }),
      updates(updatePort, catalog.gameVersion, package, gamePort.port()) {
    // The port is known only once it is open, and is written only if it changed.
    if (store.gamePort() != gamePort.port()) store.setGamePort(gamePort.port());
}

}  // namespace localserver
