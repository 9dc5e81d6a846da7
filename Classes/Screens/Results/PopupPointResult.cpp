/*
 * Shows the outcome of a point race step by step. The constructor places the racers by time, which
 * decides whether the player won, and lays out the advice and buttons to match. `playShowTime`
 * then settles the time digits, and their end starts two things side by side: the buttons with the
 * tutorial, and the stars, whose sequence closes with the mascot and the upgrade check. `isWon_`
 * steers the scenery, the tip, the mascot and the way on, so it has to be known before any of them
 * is shown.
 */
#include "Screens/Results/PopupPointResult.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "DataBase/Tutorial/GameTutorial.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Nodes/Sprite.h"
#include "FrontEnd/GotoScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Results/RaceClock.h"
#include "Toolkit/Labels/StripLabel.h"
#include "ZQLib/OtherUtil/ZQRand.h"
#include "flash/FlashItem.h"

namespace act = engine::act;

namespace {

constexpr int kTimeDigits = 6;
constexpr int kStars = 3;
constexpr int kLitFrame = 1;
constexpr float kSecondsBetweenStars = 0.5F;
// Run times are floating-point numbers, so times closer than this count as equal.
constexpr float kSameTime = 0.00001F;
// Slightly above 1, so that a rate of 1 with a rounding error does not show a bonus mark.
constexpr double kNoBonusUpTo = 1.001;
constexpr int kTipTitleText = 123;
constexpr int kLosersTip = 5;
constexpr int kGoOnStep = 26;

/// The frames of "roundrect".
enum Mood { Won = 0, Lost = 1, Waiting = 2 };

std::string digitName(int index) {
    return "order_play" + std::to_string(index + 1);
}

std::string starName(int index) {
    return "star" + std::to_string(index + 1);
}

std::string randomTip() {
    std::vector<int> ids;
    // The draw is made among the ids that the table really has, so gaps between them do no harm.
    // An empty table gives an empty tip.
    for (const auto& [id, row] : LanguageTextReader::share()->getTipTable())
        ids.push_back(id);
    if (ids.empty()) return {};
    return LanguageTextReader::share()->getTip(ids[zqLib::randTool.nextInt(static_cast<int>(ids.size()))]);
}

/// Gives each racer a place by its time, which equal times share. The fastest comes first.
std::vector<Player*> placeByTime(PlayerManager& racers) {
    std::vector<Player*> sorted;
    for (int i = 0; i < racers.getPlayCount(); ++i)
        sorted.push_back(racers.getPlayAtIndex(i));
    // The second key is false for the player, and false sorts before true. On exactly equal times
    // the player therefore comes first, which `readRacers` counts as a win.
    std::ranges::sort(sorted, {},
                      [](const Player* racer) { return std::pair(racer->getRunTime(), !racer->isMe()); });
    for (int i = 0; i < std::ssize(sorted); ++i) {
        // Each racer is compared with the one just before, and places count from 0. Times of 61.2,
        // 61.2 and 63.0 give 0, 0 and 2: the place after a tie is skipped.
        const bool isTied = i > 0 && sorted[i]->getRunTime() - sorted[i - 1]->getRunTime() < kSameTime;
        sorted[i]->setOrder(isTied ? sorted[i - 1]->getOrder() : i);
    }
    return sorted;
}

// Only a point race may go to the given scene; after another kind of race the event lobby is the
// way back.
GotoScene::Id eventLobbyOr(GotoScene::Id afterPointRace) {
    return PlaySetting::GameRaceType == PlaySetting::PointRace ? afterPointRace : GotoScene::EventLobby;
}

}  // namespace

PopupPointResult* PopupPointResult::create(int countryID, int pointID, const GameResultData& result,
                                           Node* parent, PlayerManager* racers, PopupSelectDlg* delegate,
                                           bool hasNotice) {
    auto* popup = engine::make<PopupPointResult>(countryID, pointID, result, racers);
    popup->open(parent, delegate, hasNotice);
    return popup;
}

PopupPointResult::PopupPointResult(int countryID, int pointID, const GameResultData& result,
                                   PlayerManager* racers)
    : ResultPopup("iq_result.fl", result) {
    loadInterface(countryID, pointID, racers);
}

void PopupPointResult::loadInterface(int countryID, int pointID, PlayerManager* racers) {
    parts::setText(document(), "countryname",
                   "STATION" + std::to_string(countryID) + "-" + std::to_string(pointID));
    // Countries count from 1, frames from 0.
    parts::showFrame(document(), "country", countryID - 1);
    if (flash::SymbolItem* frame = document()->findSymbol("baseframe")) frame->playWithCount(1);
    parts::showFrame(document(), "roundrect", Waiting);
    parts::play(document(), "ani_standby");
    for (int i = 0; i < kTimeDigits; ++i) {
        flash::SymbolItem* digit = document()->findSymbol(digitName(i));
        if (!digit) continue;
        digit->gotoAndStop(0);
        parts::play(digit, "order_play");
    }
    for (int i = 0; i < kStars; ++i)
        parts::showFrame(document(), starName(i), 0);
    parts::putWords(document()->findSymbol("btn_gomap"), "btn_title_name", "btn/go_push.png");

    // The racers have to be read before the advice, which depends on `isWon_`. Without racers the
    // player is treated as a loser with a run time of 0.
    if (racers) readRacers(*racers);
    showBonusMarks();
    showAdvice();
}

void PopupPointResult::readRacers(PlayerManager& racers) {
    const std::vector<Player*> sorted = placeByTime(racers);
    // The win is taken from the head of the sorted list, before the check for the player's own
    // racer.
    isWon_ = !sorted.empty() && sorted.front()->isMe();
    const Player* me = racers.getMe();
    if (!me) return;
    // The run time is only kept here, until `beginCount` counts it in; the best time is shown at
    // once.
    runTime_ = me->getRunMilliseconds();
    RaceClock::of(result_.bestTime).show(document(), {"me_min2", "me_sec2", "me_ssec2"}, "best_time.png");
}

void PopupPointResult::showBonusMarks() {
    if (static_cast<double>(result_.moneyBonusRate) > kNoBonusUpTo)
        parts::put(document(), "bouns01", engine::Sprite::create("image/bouns_money.png"));
    if (static_cast<double>(result_.expBonusRate) > kNoBonusUpTo)
        parts::put(document(), "bouns02", engine::Sprite::create("image/bouns_exp.png"));
}

void PopupPointResult::showAdvice() {
    // Both groups are set each time, one to the opposite of the other, so a winner's and a loser's
    // parts never show together.
    for (const char* name : {"road", "crazy_car", "cooper_car"})
        parts::setShown(document(), name, isWon_);
    for (const char* name : {"wal_arsenal", "wal_turn_eggs", "backlit", "brilliant"})
        parts::setShown(document(), name, !isWon_);
    // A winner's race on the road, or the lights behind a loser's two ways to a better car.
    const std::vector<const char*> scenery =
        isWon_ ? std::vector{"road", "crazy_car", "cooper_car"} : std::vector{"backlit", "brilliant"};
    for (const char* name : scenery)
        parts::play(document(), name);
    if (!isWon_) {
        parts::putWords(document()->findSymbol("wal_arsenal"), "btn_title_name", "btn/arsenal_push.png");
        parts::putWords(document()->findSymbol("wal_turn_eggs"), "btn_title_pos", "btn/egg_push.png");
    }

    // The tutorial takes no other button than this one, so there a loser needs it too.
    const bool canGoOn = isWon_ || (ShareTutorial && ShareTutorial->getCurrentStepID() == kGoOnStep);
    parts::setShown(document(), "btn_gomap", canGoOn);
    // With the way on hidden, the button for another race moves to x 0. When both are shown it
    // keeps its place.
    if (Node* again = canGoOn ? nullptr : document()->findSymbol("btn_again")) again->setPositionX(0);

    LanguageTextReader& texts = *LanguageTextReader::share();
    parts::setText(document(), "wal_title", texts.getUI(kTipTitleText));
    parts::setText(document(), "wal_content", isWon_ ? randomTip() : texts.getTip(kLosersTip));
}

void PopupPointResult::beginCount() {
    playShowTime(true, runTime_);
}

void PopupPointResult::playShowTime(bool animate, std::int64_t milliseconds) {
    std::string digits = RaceClock::of(milliseconds).text();
    // Without its separators a text such as 01:23.45 becomes 012345, one character for each digit
    // symbol. The loop below relies on six being left, since `substr` throws when it starts past
    // the end.
    std::erase_if(digits, [](char character) { return character == ':' || character == '.'; });

    std::vector<std::string> names;
    for (int i = 0; i < kTimeDigits; ++i) {
        names.push_back(digitName(i));
        parts::put(document()->findSymbol(names.back()), "order_stop",
                   parts::digits(digits.substr(i, 1), "settlement.png"));
    }
    if (!animate) return;
    // `callFuncSetStar` only queues its actions and returns, so the buttons already work while the
    // stars are still lighting.
    settleInTurn(names, [this] {
        callFuncSetStar();
        callEndAnimate();
    });
}

void PopupPointResult::callFuncSetStar() {
    setStar(result_.stars);
}

void PopupPointResult::setStar(int count) {
    const flash::SymbolItem* lighting = document()->findSymbol("light_star");
    // Each star waits for the light to end and half a second more. A light of 1 second makes 1.5
    // seconds a star, so after three stars the mascot reacts at 4.5 seconds.
    const float secondsPerStar = (lighting ? lighting->getDuration() : 0) + kSecondsBetweenStars;

    std::vector<engine::Action*> steps;
    // More than three stars count as three. With none the loop adds nothing, and the closing step
    // still runs.
    for (int i = 0; i < std::min(count, kStars); ++i) {
        // The index is captured by value, because the step runs long after the loop has ended.
        steps.push_back(act::call([this, i] { ccFuncCallShowStar(i); }));
        steps.push_back(act::delay(secondsPerStar));
    }
    steps.push_back(act::call([this] {
        callFuncPlayResultAni();
        openIfUpgrade();
    }));
    runAction(act::sequence(steps));
}

void PopupPointResult::ccFuncCallShowStar(int index) {
    flash::SymbolItem* star = document()->findSymbol(starName(index));
    if (!star) return;
    engine::Audio::shared().playEffect("sound/starbring.wav");
    star->gotoAndStop(kLitFrame);
    // The burst reports its end to this pop-up, so that `finalEnd` can hide it. The light below
    // plays without a listener.
    if (auto* burst = star->findSymbolItem("bright2")) burst->playWithCount(1, this);
    if (auto* lighting = star->findSymbolItem("light_star")) lighting->playWithCount(1);
}

// Tidies up after the timelines that were started with this pop-up as listener. Every ending is
// passed on to the base class as well, whether or not it was handled here.
void PopupPointResult::finalEnd(flash::MySpriteBatchNode* timeline) {
    if (timeline->getName() == "bright2") timeline->setShow(false);
    // They play once, and then wait on their first frame.
    if (timeline->getName() == "ani_win" || timeline->getName() == "ani_lost") timeline->gotoAndStop(0);
    ResultPopup::finalEnd(timeline);
}

void PopupPointResult::callFuncPlayResultAni() {
    engine::Audio::shared().playEffect(isWon_ ? "sound/bearhappy.wav" : "sound/bearsad.wav");
    parts::showFrame(document(), "roundrect", isWon_ ? Won : Lost);
    if (flash::SymbolItem* mood = document()->findSymbol(isWon_ ? "ani_win" : "ani_lost"))
        mood->playWithCount(1, this);
}

void PopupPointResult::callEndAnimate() {
    enableButtons();
    // The focus needs a visible button, which is why `showAdvice` also shows it to a loser on this
    // step.
    addTutorialFocus(kGoOnStep, FocusType::Rectangle, document()->findSymbol("btn_gomap"), true, {},
                     _FocusMaskRange::DefaultMaskColor);
    TutorialInitWithLayerID(VontrelTutorial::LayerPointResult);
}

std::string PopupPointResult::rankUpTimeText() const {
    return RaceClock::of(result_.bestTime).text();
}

void PopupPointResult::onButton(const std::string& name) {
    if (name == "btn_gomap") {
        goOn();
    } else if (name == "btn_close") {
        GotoScene::gotoScene(eventLobbyOr(GotoScene::CountryMap));
    } else if (name == "btn_again") {
        raceAgain();
    } else if (name == "wal_arsenal") {
        // The flag goes into the shared `DataBase` before the scene changes, so it is already
        // there when the next scene starts.
        DataBase::share()->mapAfterEquip = 1;
        GotoScene::gotoScene(GotoScene::Garage);
    } else if (name == "wal_turn_eggs") {
        DataBase::share()->turnEggOnMapEnter = 1;
        GotoScene::gotoScene(GotoScene::CountryMap);
    }
}

void PopupPointResult::goOn() {
    if (getCurrentOnThisLayerTutorialID() != kGoOnStep) {
        GotoScene::gotoScene(GotoScene::CountryMap);
        return;
    }
    // The tutorial goes on in the props store.
    setFinishIfOnTutorial(kGoOnStep);
    GotoScene::isDirectShowTool = true;
    GotoScene::gotoScene(GotoScene::PointLobby);
}

void PopupPointResult::raceAgain() {
    // The key is only checked here, not spent. With one, a point race goes to its lobby and asks
    // for the props store directly; without one it goes to the country map. Other races return to
    // the event lobby either way.
    const bool hasKey = DataBase::share()->getActValue() > 0;
    GotoScene::isDirectShowTool = hasKey;
    GotoScene::gotoScene(eventLobbyOr(hasKey ? GotoScene::PointLobby : GotoScene::CountryMap));
}
