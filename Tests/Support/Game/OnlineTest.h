#pragma once

#include "Tests/Support/Game/GameTest.h"
#include "Tests/Support/Game/TestServer.h"

namespace support {

/// Gives the server's player the sample player's name, money, keys, level and stage, an empty mailbox and
/// one race paid for; the tutorial is over and today's calendar reward taken.
void becomeSamplePlayer(localserver::Player& player);

/// `GameTest` against the real local server, in place of scripted answers.
///
/// The game is connected and logged in, and the data store is filled as after the log-in scene. The player
/// has the sample player's name, money, keys, level and stage, three computer friends and an empty mailbox;
/// the tutorial is over and today's calendar reward taken. One race is paid for, so a test may open the race
/// without going through a lobby.
///
///     give([](auto& player) { player.pcoins = 10; player.post({.item = {GameDefine::ItemStars, 0, 50}}); });
///     open(GotoScene::CountryMap);
///     ...
///     expectBalancesMatch();
///
/// Do not use `answer`, `requests` or `server` here; `local` has `onReply` and `served`.
class OnlineTest : public GameTest {
protected:
    OnlineTest();

    /// Changes the player on the server, and fills the data store anew. Call it before opening a screen.
    void give(const std::function<void(localserver::Player&)>& change);

    void expectBalancesMatch() { local.expectBalancesMatch(); }

    TestServer local{*this};
};

}  // namespace support
