/*
 * Declares the scene as the meeting point of the race: a state machine for its course, the host
 * that the board calls, the feedback that the racers call, and the delegate of three services and
 * the tutorial. Calls from outside either go straight to the part that shows them or change the
 * state. The states at the end of the class tie the private begin, update and end methods
 * together. Results gather in result_ along the way, and the pop-ups are given it at the end.
 */
#pragma once

#include <memory>

#include "Game/GameScene/Board/BoardHost.h"
#include "Game/GameScene/GameResultData.h"
#include "Game/GameScene/Hud/PanelGameInfo.h"
#include "Game/GameScene/Racers/RaceFeedback.h"
#include "Server/Services/BusinessServerClass.h"
#include "Server/Services/FriendServerClass.h"
#include "Server/Services/PlayerServerClass.h"
#include "Toolkit/Lock/LockClass.h"
#include "Toolkit/State/CFSM.h"
#include "Toolkit/Tutorial/TutorialLayer.h"

class LapGauge;
class NormalBoard;
class PathMap;
class PlayerManager;
class PointInfo;
class PopupLoading;
class RaceBanners;
class RaceEffects;
class RaceLayer;
class TransationLoadindLayer;

namespace engine {
class Scene;
}

/// The race. It puts together what `PlaySetting` describes, and takes it from the pre-race sale to the
/// result.
///
/// The parts are built one frame after the scene, behind a cover, so the getters give null until then. The
/// operations are spread over the files of Flow/ by topic.
class GameScene : public TutorialLayer,
                  public CFSM,
                  public LockClass,
                  public BoardHost,
                  public RaceFeedback,
                  public PlayerServerHandleDelegate,
                  public FriendServerHandleDelegate,
                  public BusinessServerHandleDelegate,
                  public TutorialLayerDelegate {
public:
    // None is only the starting value, so the first real choice always counts as a change.
    enum class Music { None = 0, Level = 1, Chase = 2 };

    static engine::Scene* scene();

    GameScene();
    // Defined in the .cpp, since the unique_ptr members hold types that are only declared here.
    ~GameScene() override;

    Player* getMe() const;
    // Lent, not handed over: the scene keeps ownership, and the pointer is no longer valid once
    // the scene is gone.
    PlayerManager* getPlayerManager() const { return racers_.get(); }
    PathMap* getPathMap() const { return track_; }
    NormalBoard* getBoard() const { return board_; }
    const PanelGameInfo& getHud() const { return hud_; }
    const GameResultData& getResult() const { return result_; }
    engine::Point getBoardCenter() const { return hud_.getBoardWorldPosition(); }
    /// Of the lap gauge.
    engine::Point getWorldDistanceBarCenter() const;
    /// The laps that the player has completed.
    int getMyRound() const;
    /// True once anybody has covered the race; never during the tutorial.
    bool isGameOver() const;

    // Stops the states, racers, view and HUD, but sets no lock, so in a play state the board still
    // takes touches unless something else locks it.
    void pauseGame() { isRaceRunning_ = false; }
    void resumeGame() { isRaceRunning_ = true; }
    void switchBGMusic(Music music);
    /// Closes the result, and runs the race again in this scene.
    void popDlgFunResult_Select(void* popup, int choice);

    // Both overrides do the base class's work first and then bring the board's touch into line.
    void lock(void* owner) override;
    void unLock(void* owner) override;
    void update(float dt) override;
    void onExit() override;

    using TutorialLayer::touchedBegin;
    using TutorialLayer::touchedEnd;
    bool touchedBegin(Node* node, const engine::Touch& touch) override;
    void touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point point) override;

    // For the board
    TutorialLayer* getHostLayer() override { return this; }
    BoardRacer* getBoardRacer() override;
    float getLeaderProgress() const override;
    void playEffectAtGrid(EffectType type, ChessGrid* cell) override;
    void playDonut12DeleteEffect(engine::Point from) override;
    void playDonut14DeleteEffect(engine::Point from) override;
    void playDonut16DeleteEffect(engine::Point from) override;
    void playIceBubbleToOtherCar(engine::Point from) override;
    void playColorBubbleToMyCar(engine::Point from) override;
    void playBombEffect(engine::Point at) override;
    void playMyCarDonut11Effect() override;
    void showTutorialArrow(engine::Point at) override;
    void clearTutorialArrow() override;
    /// The lesson's pointing hand, while one is shown.
    const Node* getTutorialArrow() const { return hand_.get(); }

    // For the racers
    void playLink(Player* racer, const std::vector<engine::Point>& points, int kind, bool isCombo,
                  float speed, float fuel) override;
    void throwNewDonutWithID(int kind) override;
    void playRoundRenew(float bonus) override;
    void playReflashRound() override { hud_.playMiss(); }
    void setCrossCornerBg(int direction) override;

    // For the services and the tutorial
    void rec_ResultOK(const GM_Result* reply) override;
    void rec_GiftList(std::int8_t mode, const std::vector<int>& friendIDs, int friendID) override;
    void rec_buySpecialInGame(int specialID, std::int8_t moneyType, int price) override;
    void dlgFuncOfOpenTutorial(int step) override;
    void dlgFuncOfFinishTutorial(int step) override;
    void dlgFuncOfTutorialStartFinishDeley(int step) override;

private:
    using State = CStateTemplate<GameScene>;

    // GameScene.cpp
    void initialize();
    // False if the track or the laps cannot make a race; initialize then calls refuseRace.
    bool initPlayers();
    void initViews();
    void initEffective();
    void refreshBoardTouch();

    // Flow/RaceStates.cpp
    void beginBuySpecial(float dt);
    void endBuySpecial(float dt);
    // The kind is the id of the piece bought, or 0 for none.
    void popDlgFunSaleSelect(void* popup, int kind);
    void beginReady(float dt);
    void beginPlay(float dt);
    // Differs from beginPlay only in telling the racers that play goes on after a refill, not that
    // it starts.
    void beginPlayAfterRefill(float dt);
    void updatePlay(float dt);
    void endPlay(float dt);
    void beginNoLink(float dt);
    void updateNoLink(float dt);
    void beginRefill(float dt);
    void updateRefill(float dt);
    void beginCrush(float dt);
    void updateCrush(float dt);
    void beginFinish(float dt);
    /// What goes on whenever the cars are racing. False once that has ended the race.
    bool followRace();
    // Called from followRace, so a race can end in play, while the board is cleared, or during a
    // refill.
    void endGame();

    // Flow/RaceResult.cpp
    void beginRequestResult(float dt);
    void beginResult(float dt);
    void beginNewRecord(float dt);
    void popDlgFunNewRecord_Select(void* popup, int choice);
    // Changes the player's stored money, tickets, experience and level. It adds to them, so it
    // must run once per race; the state test in rec_ResultOK sees to that.
    void takeRewards(const GM_Result& reply);
    // Reads result_, which must already hold the server's reply.
    void storeRecord();

    // Flow/RaceExits.cpp
    void openOptions();
    void askToLeave();
    void popDlgFunSetting_Select(void* popup, int quit);
    void popDlgFunIfExitGame_Yes(void* popup);
    void popDlgFunIfExitGame_Close(void* popup);
    void refuseRace();

    // Flow/RaceTutorial.cpp
    void initTutorial();
    // Takes away the mask shown before, so there is one at a time.
    void showDashboardMask(const std::string& picture);

    // Belongs to the database. Null until initialize, and afterwards too if the database has no
    // stage for the chosen id.
    const PointInfo* stage_ = nullptr;
    TransationLoadindLayer* cover_ = nullptr;
    // Declared before the banners and effects, which are built with references to it and so are
    // destroyed first.
    PanelGameInfo hud_;
    // Must stay above effects_, which is built on it: members are destroyed in reverse order.
    std::unique_ptr<PlayerManager> racers_;
    std::unique_ptr<RaceBanners> banners_;
    std::unique_ptr<RaceEffects> effects_;
    // Null until initViews. This and the pointers around it are plain ones, which the scene does
    // not delete itself.
    NormalBoard* board_ = nullptr;
    PathMap* track_ = nullptr;
    RaceLayer* view_ = nullptr;
    LapGauge* lapGauge_ = nullptr;
    // Created late in initialize, while the services can call from the constructor on, hence the
    // null test in rec_GiftList.
    PopupLoading* busy_ = nullptr;
    // These three are weak because the nodes belong to the scene's tree and may leave it on their
    // own; test them before use.
    engine::WeakRef<Node> linkLesson_;
    engine::WeakRef<Node> dashboardMask_;
    engine::WeakRef<Node> hand_;

    bool isRaceRunning_ = true;
    Music music_ = Music::None;
    // Filled in steps: endGame sets the earlier best time, beginFinish the win, beginRequestResult
    // the stars and money, and rec_ResultOK the rest. Reading it sooner gives defaults or, on a
    // second run, values of the race before.
    GameResultData result_;
    // Kept from the reply for the result pop-up, as GameResultData has no field for it.
    bool resultHasNotice_ = false;

    // Each state names its begin, update and end method, with null where there is nothing to do.
    State buySpecial_{this, &GameScene::beginBuySpecial, nullptr, &GameScene::endBuySpecial, "FW_BUYSPECAIL"};
    State ready_{this, &GameScene::beginReady, nullptr, nullptr, "FW_READY"};
    State play_{this, &GameScene::beginPlay, &GameScene::updatePlay, &GameScene::endPlay, "FW_PLAY"};
    // Shares update, end and even the label with play_, but is a state of its own, so a test for
    // playing has to ask for both.
    State playAfterRefill_{this, &GameScene::beginPlayAfterRefill, &GameScene::updatePlay,
                           &GameScene::endPlay, "FW_PLAY"};
    // Leads to refill_ once the board has finished its crush, and from there to playAfterRefill_.
    State noLink_{this, &GameScene::beginNoLink, &GameScene::updateNoLink, nullptr, "FW_NOLINK"};
    State refill_{this, &GameScene::beginRefill, &GameScene::updateRefill, nullptr, "FW_REFILL"};
    State crush_{this, &GameScene::beginCrush, &GameScene::updateCrush, nullptr, "FW_CRUSH"};
    // Has no update: the banner's callback moves on to requestResult_.
    State finish_{this, &GameScene::beginFinish, nullptr, nullptr, "FW_FINISH"};
    State requestResult_{this, &GameScene::beginRequestResult, nullptr, nullptr, "FW_REQUEST_RESULT"};
    // Entered from the server's reply, from itself while a purchase is outstanding, and after the
    // new-record pop-up closes.
    State showResult_{this, &GameScene::beginResult, nullptr, nullptr, "FW_RESULT"};
    State newRecord_{this, &GameScene::beginNewRecord, nullptr, nullptr, "FW_NEW_RECORD"};
};
