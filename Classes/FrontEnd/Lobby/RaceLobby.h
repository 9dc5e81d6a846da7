#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Server/Services/BattleServerClass.h"
#include "Server/Services/FriendServerClass.h"
#include "Server/Services/PlayerRaceServerClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/Popups/PopupDelegates.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "flash/MyTableView.h"

class GetFBPhotoShow;
class ItemLoader;
class PointInfo;
class PopupLoading;
class PopupTurnEgg3;
class PropsScene;
class RankRow;
class TransationLoadindLayer;

/// What the two lobbies share: a pager of races over the ranking of the one on show, the ways to the garage,
/// the capsule draw and the map, and the start of a race.
///
/// A start leads through the props store, and then has the server charge for the props and for one key. The
/// reply about the key switches to the race. Nothing is spent before that, and nothing twice.
class RaceLobby : public HideCoverLayer,
                  public LockClass,
                  public flash::MyTableViewDelegate,
                  public flash::CellUpdate,
                  public PlayerServerHandleDelegate,
                  public PlayerRaceServerHandleDelg,
                  public FriendServerHandleDelegate,
                  public BattleServerHandleDelg {
public:
    ~RaceLobby() override;

    /// False for as long as the cover hides the lobby.
    bool isShown() const { return shown_; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    using HideCoverLayer::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override;
    void updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    using MyTableViewDelegate::tableCellTouched;
    void tableCellTouched(flash::MyTableView* table, engine::TableViewCell* cell, int index,
                          engine::Point point) override;

    void rec_RequestPKPlayers(const GM_BattleData* reply) override { rec_RequestTrailPlayer(reply); }
    void rec_RequestTrailPlayer(const GM_BattleData* reply) override;
    void rec_UseTools(const std::vector<int>& toolIDs, int stars, int pCoins) override;
    void rec_GetplayerAct(int kind, int keys, int pCoins, int secondsToNextKey) override;

protected:
    /// `raceType` is a `PlaySetting::RaceType`.
    RaceLobby(std::int8_t raceType, float rowLoadInterval);

    /// Whether every reply that the lobby needs is in.
    virtual bool isReady() = 0;
    /// The cover has just gone.
    virtual void onShown() = 0;
    virtual void onButton(const std::string& name) = 0;
    virtual void fillRaceCard(flash::SymbolItem& card, const PointInfo* stage) = 0;
    virtual std::vector<RaceRankData> rankingOf(int raceID) const = 0;
    virtual RankRow* createRankRow() = 0;
    /// Another page is on show, and its ranking has been built.
    virtual void onPageShown() {}
    /// Sends the first request of a start.
    virtual void requestRace() = 0;

    void listenToServices();
    /// Hidden until the lobby is ready.
    void loadDocument(const std::string& file);
    void initRaceTableView(std::vector<int> raceIDs);
    /// Has the ranking follow the pager.
    void updateRankView();

    const std::vector<int>& raceIDs() const { return raceIDs_; }
    /// The stage of the race on show; null when there is none.
    const PointInfo* shownStage() const;
    /// For the race on show; null when there is none.
    PropsScene* openPropsStore();
    void spendKey();

    TransationLoadindLayer* cover_;
    ItemLoader* rowLoader_;
    flash::FlashItem* document_ = nullptr;
    flash::MyTableView* pager_ = nullptr;
    flash::MyTableView* rankTable_ = nullptr;

private:
    static constexpr int kNoPage = -1;

    void show();
    flash::MyTableView* rebuildTable(const std::string& container, const std::string& cell, std::size_t count,
                                     flash::DragType type);
    void initRankTableView(std::vector<RaceRankData> rows);
    void openCapsuleDraw();
    void onPropsSelected(void* store, int selection);
    void sendEndRequestToServer();

    PopupLoading* busy_;
    PopupTurnEgg3* capsuleDraw_ = nullptr;  // a child, once it has been opened
    std::int8_t raceType_;
    std::unique_ptr<GetFBPhotoShow> photos_;
    std::vector<int> raceIDs_;  // one a page
    std::vector<RaceRankData> ranking_;
    int rankedPage_ = kNoPage;
    bool shown_ = false;
    bool endRequestSent_ = false;
    bool keySpendSent_ = false;
    bool switchedToRace_ = false;
};
