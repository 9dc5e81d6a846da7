#pragma once

#include <cstdint>
#include <string>

#include "Engine/Base/Object.h"
#include "Server/Messages/GameDataHeader.h"
#include "Tests/Support/OffscreenEngine.h"

namespace support {

/// The game's side of a local server, for tests that skip the title and the log-in screens.
///
/// It talks through the game's own client, to a server in the same process or in one of its own. Each call
/// runs frames until the reply is in, and throws after a minute of game time.
class GameClient {
public:
    explicit GameClient(OffscreenEngine& engine) : engine_(engine) {}

    /// Gives the data store the server's versions and address, and makes the client's first connection.
    void connect(const std::string& gameVersion, const std::string& dataVersion,
                 const std::string& updateAddress, int gamePort);
    /// Logs in with that account, or with a new quick one when both are empty, which the client uses from
    /// then on. Returns the player's id.
    int logIn(const std::string& account = {}, const std::string& password = {});
    /// Fills the data store with the player's record, the invitations and the game settings.
    void fillStore();
    /// Runs frames until the client awaits no reply.
    void settle();

    /// Sends a request and returns the reply. A screen that listens hears it too.
    template <class Message>
    Message ask(Message request = {}) {
        return dynamic_cast<Message&>(*exchange(engine::make<Message>(request)));
    }

private:
    engine::Ref<GameDataHeader> exchange(GameDataHeader* request);

    OffscreenEngine& engine_;
};

}  // namespace support
