#pragma once

#include "FrontEnd/Maps/CountryMapScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Tests/Support/Game/OnlineTest.h"
#include "flash/FlashItem.h"

/// A player on the local server who has won every stage before a given one.
class MapTest : public support::OnlineTest {
protected:
    /// Stage N was won with N % 3 + 1 stars.
    void reach(int pointID) {
        give([pointID](auto& player) {
            player.pointID = pointID;
            for (int id = 1; id < pointID; ++id)
                player.records[0][id] = {.plays = 1, .bestMilliseconds = 60000, .stars = id % 3 + 1};
        });
        PlaySetting::GameCountryID = store().getSafePointInfoByID(pointID)->getCountryID();
    }

    CountryMapScene* openMap() {
        open(GotoScene::CountryMap);
        return waitForMap();
    }

    /// Until the map is shown, and has all its replies and portraits.
    CountryMapScene* waitForMap() {
        waitForScene(GotoScene::CountryMap);
        auto* map = waitFor<CountryMapScene>();
        waitUntil([map] { return map->isShown(); }, "the map");
        local.settle();
        play(1);
        return map;
    }
};
