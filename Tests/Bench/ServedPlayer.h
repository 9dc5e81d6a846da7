#pragma once

#include <string>

#include "Desktop/ServerProcess.h"
#include "Tests/Support/Game/GameClient.h"
#include "Tests/Support/TemporaryFolder.h"

namespace bench {

/// The local server in a process of its own, as the game runs it, holding the sample player's account.
///
/// The account is made in the server's folder before the server starts, by a child of the benchmark that
/// ends before the game does anything, so no part of the server ever counts towards the game's memory.
/// The player has keys enough for every race of the benchmark; the races are paid for with them, as a lobby
/// does, since nothing else can change the player once the server runs.
class ServedPlayer {
public:
    ServedPlayer();

    /// Connects the game as its update screen would, logs the player in and fills the data store.
    void logIn(support::OffscreenEngine& engine, support::GameClient& client) const;

private:
    support::TemporaryFolder folder_;
    desktop::ServerProcess server_;
};

/// The body of the child that makes the account in an empty server folder.
int preparePlayer(const std::string& serverFolder);

}  // namespace bench
