#pragma once

#include <optional>

#include "FrontEnd/Lobby/RaceLobby.h"
#include "Screens/Shop/KeyPurchase.h"

namespace engine {
class Scene;
}

/// The lobby of the stage chosen on the map, `PlaySetting::GameDataInfoID`: its card, the player's car and
/// how the terrain suits it, and the best times.
///
/// The card of the stage's rival covers it until the player's record and the ranking have come.
class PointRaceScene : public RaceLobby, public flash::PlayListener {
public:
    class RankItem;

    static engine::Scene* scene();
    /// A lobby that is centred on its own position. It reports to nobody.
    static PointRaceScene* createLayer(PopupSelectDlg* delegate);

    explicit PointRaceScene(bool isLayer);

    void finalEnd(flash::MySpriteBatchNode* timeline) override;

    void rec_GetPlayerRaceData(int raceID, const PlayerRaceData* record) override;
    void rec_GetRaceRankWithMyID(int raceID, const std::vector<RaceRankData>& ranks,
                                 const PlayerData* ownRecord) override;
    void rec_GiftList(std::int8_t mode, const std::vector<int>& friendIDs, int friendID) override;
    void rec_GetplayerAct(int kind, int keys, int pCoins, int secondsToNextKey) override;

private:
    bool isReady() override { return ranks_.has_value(); }
    void onShown() override;
    void onButton(const std::string& name) override;
    void fillRaceCard(flash::SymbolItem& card, const PointInfo* stage) override;
    std::vector<RaceRankData> rankingOf(int raceID) const override;
    RankRow* createRankRow() override;
    void requestRace() override;

    /// The record decides whose ranking is asked for.
    void setPlayerRaceDataAndNextLoad(const PlayerRaceData& race) const;
    void showStage(const PointInfo& stage);
    void initTeachUIDataSetting();

    int stageID_;
    std::optional<std::vector<RaceRankData>> ranks_;  // empty until the reply
    KeyPurchase keyPurchase_{*this, *this};
};
