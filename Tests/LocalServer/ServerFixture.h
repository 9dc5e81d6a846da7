#pragma once

#include "DataBase/GameDefine.h"
#include "Engine/Base/Clock.h"
#include "Server/Messages/FriendMessages.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Messages/LoginMessages.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Messages/ProgressMessages.h"
#include "Server/Messages/RaceMessages.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Game/TestServer.h"

namespace localserver {

using enum GameDefine::ITEM_TYPE;

inline constexpr double kDay = 24 * 60 * 60;

/// The server, with the game's client connected to it.
class ServerFixture : public support::EngineTest {
protected:
    ServerFixture() { server.connectGame(); }

    /// Sends a request after `fill` has had it.
    template <class Message>
    Message ask(const std::function<void(Message&)>& fill = [](Message&) {}) {
        Message request;
        fill(request);
        return server.ask(request);
    }

    /// Moves the server's time on without running frames, as when the game is in the background.
    static void pass(double seconds) { engine::Clock::shared().advance(seconds); }

    support::TestServer server{*this};
};

/// The same with a player logged in, who has 1000 stars, 100 P-coins, five keys and no mail.
class RulesFixture : public ServerFixture {
protected:
    RulesFixture() {
        server.logInGame("Pip");
        ask<GM_InitData>();
        server.edit([](Player& player) {
            player.stars = 1000;
            player.pcoins = 100;
            player.mailbox.clear();
        });
    }

    Player saved() const { return server.player(); }

    GM_updateAct actOnKeys(std::int16_t kind) {
        return ask<GM_updateAct>([&](auto& request) { request.kind = kind; });
    }

    GM_Result report(int raceType, int raceID, float seconds, bool won, int collected = 0) {
        return ask<GM_Result>([&](auto& request) {
            request.raceType = static_cast<std::int8_t>(raceType);
            request.raceID = raceID;
            request.runTime = seconds;
            request.isWin = request.isRankFirst = won;
            request.gameMoney = collected;
        });
    }

    GM_Result raceStage(int raceID, float seconds, bool won = true, int collected = 0) {
        actOnKeys(GM_updateAct::kSpendKey);
        return report(0, raceID, seconds, won, collected);
    }

    std::vector<MailData> listMail() {
        return ask<GM_MailSystem>([](auto& request) { request.mode = GM_MailSystem::kListMails; }).mails;
    }
};

}  // namespace localserver
