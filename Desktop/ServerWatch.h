#pragma once

#include "Desktop/ServerProcess.h"
#include "ZQLib/OtherUtil/Ticker.h"

namespace desktop {

/// Keeps the local server there while the game runs: a server that has ended is started again on its folder,
/// so that the player's reconnection finds it.
///
/// A server that cannot start again (its disk full, its database damaged or not writable) is tried again at
/// every look, and the player can go on as soon as the cause is gone. Its reason is told once in the game's
/// box, in the server's own words: the watchdog's connection box alone would not say why.
class ServerWatch {
public:
    /// Looks every second, from the engine's scheduler, until the watch ends.
    explicit ServerWatch(ServerProcess& server);
    ServerWatch(const ServerWatch&) = delete;
    ServerWatch& operator=(const ServerWatch&) = delete;

    /// One look.
    void look();

private:
    ServerProcess& server_;
    std::string told_;  // the reason last told, until the server runs again
    zqLib::Ticker ticker_;
};

}  // namespace desktop
