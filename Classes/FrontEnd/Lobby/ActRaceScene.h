#pragma once

#include "FrontEnd/Lobby/FeaturedRaces.h"
#include "FrontEnd/Lobby/PageMarkers.h"
#include "FrontEnd/Lobby/RaceLobby.h"
#include "Game/GameScene/Cars/CarResManager.h"
#include "Screens/Shop/KeyPurchase.h"

class PanelKeyData;

namespace engine {
class Scene;
}

/// The lobby of the event races, which are run against other players' recorded runs: a page for each race,
/// with the ticket that it takes, over its ranking.
///
/// The scene switch prepares it off-screen. This is the only place where an event's ticket and key are spent,
/// also when the player races again from the result.
class ActRaceScene : public RaceLobby, public TutorialLayerDelegate {
public:
    class RankItem;

    /// A lobby that waits for its replies on screen, under its cover.
    static engine::Scene* scene();

    ActRaceScene();
    ~ActRaceScene() override;

    void initPrexSendPackage() override;
    bool isPrexSendPackageOK() override { return featured_.isComplete(); }
    void finishPrexSendPackage() override;
    void update(float dt) override;

    void rec_FeaturedRace(const std::vector<FeaturedRaceData>& races) override;
    void rec_GetPlayerRaceData(int raceID, const PlayerRaceData* record) override;
    void rec_GetRaceRankWithMyID(int raceID, const std::vector<RaceRankData>& ranks,
                                 const PlayerData* ownRecord) override;
    void rec_GetplayerAct(int kind, int keys, int pCoins, int secondsToNextKey) override;

    void dlgFuncOfOpenTutorial(int step) override;
    void dlgFuncOfFinishTutorial(int step) override;

    // The pool of parts for the ranking's cars; see `CarResManager`.
    AnimationInfo* getCarPartByID(int type, int id, bool load) {
        return cars_.getCarPartByID(type, id, load);
    }
    int clearOverResources(int type, int limit) { return cars_.clearOverResources(type, limit); }

private:
    bool isReady() override { return isPrexSendPackageOK(); }
    void onShown() override;
    void onButton(const std::string& name) override;
    void fillRaceCard(flash::SymbolItem& card, const PointInfo* stage) override;
    std::vector<RaceRankData> rankingOf(int raceID) const override;
    RankRow* createRankRow() override;
    void onPageShown() override;
    void requestRace() override;

    void turnToHandedOverRace();
    void showTicket(int kind);
    void startShownRace();
    /// Says that a ticket or a key is missing; false for any other item.
    bool reportLack(int item);
    void openEventInfo(PropsScene* propsStore);
    void initTeachUIDataSetting();

    FeaturedRaces featured_;
    CarResManager cars_{this};
    PageMarkers markers_;
    zqLib::ZQPtr<PanelKeyData> keyPanel_;
    KeyPurchase keyPurchase_{*this, *this};
};
