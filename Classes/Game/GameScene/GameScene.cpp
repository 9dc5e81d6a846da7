/*
 * Builds the race and drives it frame by frame. The constructor only puts up a cover and registers
 * with the services; initialize then makes the racers, the views and the feedback, in that order
 * because each uses the ones before, and enters the first state. From then on update advances the
 * state machine, the racers, the view and the HUD. Whether the board takes touches is worked out
 * in one place from the state and the locks, and is asked again whenever either may have changed.
 */
#include "Game/GameScene/GameScene.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Nodes/Sprite.h"
#include "FrontEnd/TransationLoadindLayer.h"
#include "Game/GameScene/Board/BoardFactory.h"
#include "Game/GameScene/Board/NormalBoard.h"
#include "Game/GameScene/Cars/Car.h"
#include "Game/GameScene/Cars/PlayCar.h"
#include "Game/GameScene/Feedback/RaceBanners.h"
#include "Game/GameScene/Feedback/RaceEffects.h"
#include "Game/GameScene/Flow/RaceDepth.h"
#include "Game/GameScene/Flow/RaceDocuments.h"
#include "Game/GameScene/Flow/RaceEntrants.h"
#include "Game/GameScene/Hud/LapGauge.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Game/GameScene/View/PathMap.h"
#include "Game/GameScene/View/RaceLayer.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "flash/FlashItem.h"

using engine::Point;

namespace {

constexpr Point kLapGaugeFromHudTop{-14, 17};
constexpr int kBackgroundTag = 1;

}  // namespace

engine::Scene* GameScene::scene() {
    return GameUISetting::sceneOf(engine::make<GameScene>());
}

GameScene::GameScene() : CFSM("game") {
    engine::Sprite* background = GameUISetting::createCommonBackground();
    background->setPosition(getContentSize().center());
    addChild(background, race_depth::kBackground, kBackgroundTag);
    cover_ = TransationLoadindLayer::createAddToNode(this, race_depth::kCover);
    cover_->play();
    scheduleOnce("initialize", 0, [this](float) { initialize(); });

    PlayerServerClass::singleton()->setDelegate(this);
    FriendServerClass::singleton()->setDelegate(this);
    BusinessServerClass::singleton()->setDelegate(this);
}

GameScene::~GameScene() = default;

// Unregisters from the three services that the constructor registered with, so that none calls a
// scene that has left.
void GameScene::onExit() {
    race_documents::dropAll();
    PlayerServerClass::singleton()->removeDelegate(this);
    FriendServerClass::singleton()->removeDelegate(this);
    BusinessServerClass::singleton()->removeDelegate(this);
    engine::Audio::shared().playMusic("sound/title.mp3");
    TutorialLayer::onExit();
}

void GameScene::initialize() {
    cover_->close();
    stage_ = DataBase::share()->getPointInfo(PlaySetting::GameDataInfoID);
    // The null test must come first, as initPlayers dereferences stage_. After a refusal update is
    // never scheduled, so no frame runs on the missing parts.
    if (!stage_ || !initPlayers()) {
        refuseRace();
        return;
    }
    initViews();
    // Needs initViews to have run: the effects are given the lap gauge's place, which is the zero
    // point until there is a gauge.
    initEffective();
    race_documents::keepForRace();
    removeChildByTag(kBackgroundTag);  // the race fills the screen
    busy_ = PopupLoading::create(this);
    initTutorial();
    // During the lesson the race starts at once, without sale or countdown.
    gotoState(isCurrentTutorialOnThisLayer() ? play_ : buySpecial_);
    switchBGMusic(Music::Level);
    scheduleUpdate();
}

// Works on locals until the track has proved usable, so a refused race leaves racers_ and track_
// null and getMe() keeps giving null.
bool GameScene::initPlayers() {
    prepareRaceEntrants(*stage_);
    auto racers = std::make_unique<PlayerManager>(this, stage_);
    // The track gets a plain pointer to the racers. Moving the unique_ptr below hands over
    // ownership but not the object's address, so that pointer stays good.
    PathMap* track = PathMap::create(stage_->pathResID, racers.get(), 1, stage_->pathLength);
    // A race without length would be won on the start line.
    if (track->getPathLength() <= 0 || track->getSpeedPathLength() <= 0 || stage_->roundNum < 1) return false;

    track_ = track;
    racers_ = std::move(racers);
    // The track, lap length and lap count are set before the racers are created and before the
    // loop asks for the race length.
    racers_->setPathMap(track_);
    racers_->setLapLength(track_->getSpeedPathLength());
    racers_->setLapCount(stage_->roundNum);
    racers_->createPlayers(PlaySetting::GameBattlePlayers);
    for (int i = 0; i < racers_->getPlayCount(); ++i) {
        Player* racer = racers_->getPlayAtIndex(i);
        const auto [slowest, fastest] = NewAI::boundsFor(racer->getRecord(), *stage_);
        // Each racer gets a run table, the player included, between a slowest and a fastest bound
        // taken from its record and the stage.
        racer->getAI().createAIRunTable(racers_->getRaceLength(), slowest, fastest);
        // The depth falls by one per racer, so no two markers share one. A car without a frame
        // gets no marker.
        if (Node* marker = racer->getPlayCar()->getFrame())
            addChild(marker, race_depth::kFirstRivalMarker - i);
    }
    getMe()->getPlayCar()->getNormalCar()->preload();
    getMe()->initRoundCondSet(false);  // so that the first goal shows during the countdown
    return true;
}

// The HUD's display is created first because the map, the race view and the board are all hung
// into the HUD.
void GameScene::initViews() {
    flash::FlashItem* display = hud_.createFlash();
    addChild(display, race_depth::kHud);
    display->setPosition(getContentSize().center());
    display->setSymbolActionListener(this);
    addLockSymbleItemAction(display, this);
    hud_.addMap(track_);

    view_ =
        RaceLayer::create(racers_.get(), stage_->raceBgID, track_->getRealPathLength(), stage_->attribute);
    view_->setNoScalePosition(-view_->getContentSize().width / 2, 0);
    hud_.addRace(view_);

    board_ = BoardFactory::CreateBoard(this, stage_->getID());
    // Shifts the board by half its size, so that its middle lies on the HUD's anchor: a board of
    // 600 by 600 goes to (-300, -300).
    board_->setPosition(-board_->getContentSize().center());
    hud_.addBoard(board_);
    board_->reset();
    board_->setTouchEnabled(false);

    lapGauge_ = engine::make<LapGauge>(*racers_);
    // Measured from the top edge of the HUD: with a display 1000 high, the gauge sits 517 above
    // the HUD's position and 14 to the left.
    lapGauge_->setPosition(hud_.getPosition() + Point(0, display->getContentSize().height / 2) +
                           kLapGaugeFromHudTop);
    addChild(lapGauge_, race_depth::kLapGauge);
}

void GameScene::initEffective() {
    banners_ = std::make_unique<RaceBanners>(*this, hud_, getBoardCenter());
    effects_ = std::make_unique<RaceEffects>(*this, *racers_, hud_, getWorldDistanceBarCenter());
}

// Touch and race documents are looked after even while the race is paused; the rest stops. The
// state runs before the racers move, so its checks see the distances of the frame before.
void GameScene::update(float dt) {
    refreshBoardTouch();
    // The sale holds the board's work too, but nothing plays meanwhile.
    race_documents::tend(PlaySetting::isLaunchEffect && &getCurrentState() != &buySpecial_);
    if (!isRaceRunning_) return;

    cfsmUpdate(dt);
    racers_->update(dt);
    view_->update(dt);
    hud_.update(dt, *getMe());

    // Acts only on the frame where the launch flag changes: the combo is captured when an effect
    // starts, held while it lasts, and set to 0 when it ends.
    if (PlaySetting::isLaunchEffect != PlaySetting::bSetLaunchEftFrame) {
        PlaySetting::bSetLaunchEftFrame = PlaySetting::isLaunchEffect;
        PlaySetting::tmpComboFrame = PlaySetting::isLaunchEffect ? getMe()->getCombo() : 0;
    }
}

// Refreshes at once instead of waiting for the next update, so the board does not take a touch
// meant for a pop-up.
void GameScene::lock(void* owner) {
    LockClass::lock(owner);
    refreshBoardTouch();
}

void GameScene::unLock(void* owner) {
    LockClass::unLock(owner);
    refreshBoardTouch();
}

// The board is open only in the two play states and with no lock held. It is told only of changes,
// and may not exist yet, since lock can be called before initViews.
void GameScene::refreshBoardTouch() {
    const bool isPlaying = !isLock() && (isState(play_) || isState(playAfterRefill_));
    if (board_ && board_->isTouchEnabled() != isPlaying) board_->setTouchEnabled(isPlaying);
}

Player* GameScene::getMe() const {
    return racers_ ? racers_->getMe() : nullptr;
}

Point GameScene::getWorldDistanceBarCenter() const {
    return lapGauge_ ? toWorld(lapGauge_->getPosition()) : Point{};
}

int GameScene::getMyRound() const {
    if (!racers_) return 0;
    // The cast drops the fraction: 2500 on laps of 1000 gives 2. The clamp keeps a car behind the
    // start at 0 and one past the flag at the lap count.
    const auto laps = static_cast<int>(getMe()->getMoveDistance() / racers_->getLapLength());
    return std::clamp(laps, 0, racers_->getLapCount());
}

bool GameScene::isGameOver() const {
    return racers_ && !isCurrentTutorialOnThisLayer() && racers_->isFinishRacing();
}

void GameScene::switchBGMusic(Music music) {
    // Stores the new choice and compares it with the old one in one step. followRace asks on each
    // frame, and without this test the track would restart each time.
    if (music == std::exchange(music_, music)) return;
    engine::Audio& audio = engine::Audio::shared();
    if (music == Music::Level) audio.playMusic("sound/0bgm.mp3");
    if (music == Music::Chase) {
        audio.playEffect("sound/V_fight.wav");
        audio.playMusic("sound/gameq.mp3");
    }
}
