#pragma once

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Scene.h"
#include "Server/Services/BattleServerClass.h"
#include "Server/Services/PlayerDressServerClass.h"
#include "Server/Services/PlayerRaceServerClass.h"
#include "Server/Services/PlayerServerClass.h"

/// For developers: starts the fake server, sends a request at every touch and logs the replies.
///
/// It leaves `PowerClientClass::ConnectServerType` as it finds it, so choose the fake server first.
class TestFKServerScene : public engine::Layer,
                          public PlayerRaceServerHandleDelg,
                          public PlayerDressServerHandleDelg,
                          public PlayerServerHandleDelegate,
                          public BattleServerHandleDelg {
public:
    static engine::Scene* scene();

    TestFKServerScene();

    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

    void rec_RequestTrailPlayer(const GM_BattleData* reply) override;
    void rec_RequestPKPlayers(const GM_BattleData* reply) override;
    void rec_GetAllFriendRaceData(const std::vector<BattlePlayerData>& racers) override;
    void rec_GetPlayerAllRaceData(int userID, const std::vector<PlayerRaceData>& races) override;
    void rec_InitPlayerDataOK(const GM_InitData* reply) override;
};
