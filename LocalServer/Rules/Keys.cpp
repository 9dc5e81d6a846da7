/*
 * Answers the message that buys or spends keys, and adds the keys that time has brought. Spending
 * one sets `racePaid`, which the settling of a race result later uses up. Both share `keyClock`,
 * from which the wait for the next key is measured and which counts only below `kFullKeys`.
 */
#include "LocalServer/Rules/Keys.h"

#include <algorithm>

#include "LocalServer/Rules/Routes.h"
#include "LocalServer/Rules/Visit.h"
#include "Server/Messages/PlayerMessages.h"

namespace localserver {
namespace {

// As the key shop shows them.
constexpr int kKeysInPack = 5;
constexpr int kPackPrice = 10;
constexpr int kNoCountdown = -1;

void spendKey(Visit& visit) {
    Player& player = visit.player;
    player.racePaid = player.keys > 0;
    if (!player.racePaid) return;
    player.propsInHand.clear();  // they go into the race
    // The wait starts only on leaving the full mark: going from 5 to 4 sets the clock, 7 to 6
    // needs none, and 4 to 3 lets the running one go on.
    if (player.keys-- == kFullKeys) player.keyClock = visit.now;
}

void actOnKeys(Visit& visit, GM_updateAct& message) {
    const Player& player = visit.player;
    message.price = 0;
    message.useCount = 0;
    if (message.kind == GM_updateAct::kBuyKeys && visit.pay(GameDefine::ItemPCoins, kPackPrice)) {
        visit.grant({GameDefine::ItemKey, 0, kKeysInPack});
        message.price = kPackPrice;
    } else if (message.kind == GM_updateAct::kSpendKey) {
        spendKey(visit);
        message.useCount = player.racePaid ? 1 : 0;
    }

    message.pmoney = player.pcoins;
    message.actValue = static_cast<std::int16_t>(player.keys);
    message.nextTime = player.keys >= kFullKeys
                           ? kNoCountdown
                           : static_cast<int>(player.keyClock + visit.catalog.secondsPerKey - visit.now);
}

}  // namespace

void refillKeys(Visit& visit) {
    Player& player = visit.player;
    if (player.keys >= kFullKeys) return;
    player.keyClock = std::min(player.keyClock, visit.now);  // the system's clock may have been set back
    const std::int64_t due = std::min<std::int64_t>(
        (visit.now - player.keyClock) / visit.catalog.secondsPerKey, kFullKeys - player.keys);
    player.keys += static_cast<int>(due);
    // Moves on by whole periods, so time already waited still counts: with 1 key and 600 seconds a
    // key, 1500 seconds bring two keys and leave 300.
    player.keyClock += due * visit.catalog.secondsPerKey;
}

void addKeyRules(Routes& routes) {
    routes.on(actOnKeys);
}

}  // namespace localserver
