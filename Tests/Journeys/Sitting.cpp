/*
 * Plays the game as an impatient player who looks at the screen and taps, so that a test can name
 * a goal and let the run get there. playUntil hands playTurns a condition and takeTurn as the
 * action, while runErrand brings taps of its own. takeTurn goes from the most urgent matter to the
 * least: boxes about leaving or the connection, then a tutorial step, a pop-up, and last the scene
 * itself. nextTurn_ holds the pace across calls, and wantsMap_ turns the player back from the
 * lobbies to the map. A goal not reached in time throws.
 */
#include "Tests/Journeys/Sitting.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Base/Clock.h"
#include "FrontEnd/Account/PopupLoginNickName.h"
#include "FrontEnd/Maps/CountryMapScene.h"
#include "FrontEnd/Title/TitleScene.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Game/GameScene/Racers/Player.h"
#include "Screens/Common/ModalPopup.h"
#include "Screens/Results/ResultPopup.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Screens/Slot/PopupDailyMission.h"
#include "Screens/TopBar/PanelKeyData.h"
#include "Server/Connection/ResetConnect.h"
#include "Server/Services/PowerClientClass.h"
#include "Tests/Support/Game/BoardPlayer.h"
#include "Toolkit/Boxes/BackKeyHandle.h"
#include "Toolkit/Boxes/ConfirmBox.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Popups/GlobalLoading.h"
#include "Toolkit/Popups/PopupTemplateIO.h"
#include "flash/FlashItem.h"

namespace {

constexpr engine::Point kMiddle{320, 480};
constexpr double kSecondsPerTurn = 0.4;
// The goal is checked once in this many frames, so a state that comes and goes between two looks
// can be missed.
constexpr int kFramesPerLook = 4;
constexpr double kTimeForNewKeys = 3600;
constexpr double kErrandStepSeconds = 60;
constexpr int kLastStep = 39;
constexpr int kPickPropsStep = 27;
constexpr int kWinTicketStep = 36;
constexpr int kFreeProps = 3;
constexpr int kChosenFrame = 1;
constexpr int kStagesPerCountry = 8;
/// The map shows their steps whenever it is at rest. Its event step waits for a level.
constexpr std::array kMapLayers{VontrelTutorial::LayerMap, VontrelTutorial::LayerMapMission};

// A node counts as within itself. The walk up the parents ends in false once the root is passed.
bool isWithin(const engine::Node& part, const engine::Node& whole) {
    for (const engine::Node* node = &part; node; node = node->getParent())
        if (node == &whole) return true;
    return false;
}

double now() {
    return engine::Clock::shared().seconds();
}

bool isBetweenScenes() {
    return engine::Director::shared().isSwitchingScenes() || GotoScene::gPrexSendLoadScene;
}

}  // namespace

void Sitting::start() {
    launch();
    playUntil(
        [] {
            const int scene = GotoScene::gNowSceneTag;
            return scene != GotoScene::Title && scene != GotoScene::Update && scene != GotoScene::Login;
        },
        "the end of the log-in");
}

void Sitting::playUntil(const std::function<bool()>& isDone, const std::string& goal, double seconds) {
    playTurns(isDone, goal, seconds, [this] { takeTurn(); });
}

// The time limit becomes a number of looks: at 60 frames a second, 600 seconds would be about
// 36000 frames, or 9000 looks. The goal is checked before the limit, so one reached on the very
// last look still counts, and one that already holds takes no turn at all.
void Sitting::playTurns(const std::function<bool()>& isDone, const std::string& goal, double seconds,
                        const std::function<void()>& turn) {
    for (int looksLeft = static_cast<int>(seconds / kFrameTime) / kFramesPerLook; !isDone(); --looksLeft) {
        if (looksLeft <= 0) throw std::runtime_error("played in vain for " + goal);
        if (now() >= nextTurn_) {
            // Set before the turn runs, because race() puts a time of its own here, which must not
            // be overwritten.
            nextTurn_ = now() + kSecondsPerTurn;
            turn();
        }
        step(kFramesPerLook);
    }
}

void Sitting::playUntilPast(int step) {
    playUntil([step] { return TutorialLayer::isTutorialPass(step); },
              "the end of step " + std::to_string(step));
    // Callers read or edit the server's player right after this, as finishTutorial does, so the
    // server has to catch up first.
    local.settle();
}

void Sitting::playThroughTutorial() {
    constexpr float kNever = 600;
    constexpr int kEventStartStep = 35;
    // With 600 seconds here race() goes on making moves instead of rushing, so the first race is
    // driven in full. The caller's value comes back for the races up to step 35, and only then is
    // the limit lifted again for the event race.
    const float briefly = std::exchange(secondsBeforeRush, kNever);
    winRace();
    secondsBeforeRush = briefly;
    playUntilPast(kEventStartStep);
    secondsBeforeRush = kNever;
    winRace();
    playUntilPast(kLastStep);
}

void Sitting::finishTutorial() {
    playUntilPast(kLastStep);
    // Client and server each keep the step, so both are compared.
    EXPECT_EQ(tutorialStep(), GameTutorial::kEndStep);
    EXPECT_EQ(local.player().tutorialStep, GameTutorial::kEndStep);
}

void Sitting::playUntilMap(const std::function<bool()>& orElse, double seconds) {
    // While this is set, chooseOnMap picks no stage and lobbies are left by their close button.
    // Otherwise the player could be off to the next race before the map is seen at rest.
    wantsMap_ = true;
    playUntil([&] { return isMapAtRest() || (orElse && orElse()); }, "the map", seconds);
    wantsMap_ = false;
}

bool Sitting::isMapAtRest() {
    // A scene switch is ruled out first, so no map is looked up while scenes change.
    const auto* map = isBetweenScenes() ? nullptr : find<CountryMapScene>();
    return map && map->isShown() && !map->isFlying() && !map->isLock() && !find<ConfirmBox>() &&
           !GlobalLoading::isShown() && PowerClientClass::share()->bRecResponseOK();
}

void Sitting::winRace() {
    // A result still on screen from the race before would satisfy the second wait at once, and the
    // same win would be taken for a new one.
    playUntil([] { return !find<ResultPopup>(); }, "the end of the last result");
    playUntil([] { return find<ResultPopup>() != nullptr; }, "a result");
    EXPECT_TRUE(find<GameScene>()->getResult().isWin) << "stage " << PlaySetting::GameDataInfoID;
}

void Sitting::expectBalancesOnMap() {
    playUntilMap();
    local.expectBalancesMatch();
    const localserver::Player saved = local.player();
    EXPECT_EQ(text("gamemoney"), std::to_string(saved.stars));
    EXPECT_EQ(text("pmoney"), std::to_string(saved.pcoins));
    EXPECT_EQ(text("lvnum"), std::to_string(saved.level));
    // Each key symbol shows frame 1 when owned and 0 when not. With 7 keys all five are lit and
    // the count reads 2; with 3 keys the first three are lit and the count is either absent or
    // reads 3.
    for (int key = 1; key <= PanelKeyData::kFullKeys; ++key) {
        const auto& symbol = dynamic_cast<flash::SymbolItem&>(*part("key" + std::to_string(key)));
        EXPECT_EQ(symbol.getCurrentFrame(), key <= saved.keys ? 1 : 0) << "key " << key;
    }
    // The count tells of the keys beyond five; below five it gives way to the countdown, or shows the keys.
    const std::vector<std::string> count = support::textsIn(*part("key_count"));
    if (saved.keys >= PanelKeyData::kFullKeys) {
        EXPECT_EQ(count, std::vector{std::to_string(saved.keys - PanelKeyData::kFullKeys)});
    } else if (!count.empty()) {
        EXPECT_EQ(count, std::vector{std::to_string(saved.keys)});
    }
}

void Sitting::runErrand(const std::vector<Step>& steps) {
    // Compared with the count later, so that reconnections from before this errand do not give it
    // up.
    const int before = reconnections;
    const auto isInterrupted = [&] {
        return reconnections > before || find<ConfirmBox>() || find<ResetConnect>();
    };
    const auto isReady = [] { return !isBetweenScenes() && PowerClientClass::share()->bRecResponseOK(); };
    for (const Step& step : steps) {
        bool tapped = false;
        // A step without a condition ends with the first tap that found its part on screen. With a
        // condition, the part is tapped again turn after turn until it holds.
        const auto isDone = [&] { return step.isDone ? step.isDone() : tapped; };
        playTurns([&] { return isDone() || isInterrupted(); }, "the end of a tap on " + step.part,
                  kErrandStepSeconds,
                  [&] {
                      if (!answerConnectionBox() && isReady()) tapped = press(step.part) || tapped;
                  });
        // A connection box ends the wait while it is still open. The remaining steps are dropped,
        // and the turns taken by playUntilMap answer the box.
        if (isInterrupted()) break;
    }
    playUntilMap();
}

std::string Sitting::whereabouts() {
    return "in scene " + std::to_string(GotoScene::gNowSceneTag) + " at step " +
           std::to_string(tutorialStep());
}

void Sitting::takeTurn() {
    // Whoever pressed the back key, this player means to stay.
    if (BackKeyHandle::shared()->isAsking()) {
        press("no");
        return;
    }
    if (answerConnectionBox() || isBetweenScenes() || find<ResetConnect>()) return;
    // The tutorial is asked before the pop-ups, since a step can point into one, as with `rod` in
    // the daily mission, and dealWithPopup might close the box that the step needs. Whichever of
    // the two acts uses up the turn.
    if (followTutorial() || dealWithPopup()) return;

    switch (GotoScene::gNowSceneTag) {
        case GotoScene::Title: tap(kMiddle); break;
        case GotoScene::Login: logIn(); break;
        case GotoScene::Story: playStory(); break;
        case GotoScene::CountryMap: chooseOnMap(); break;
        case GotoScene::PointLobby:
        case GotoScene::EventLobby: press(wantsMap_ ? "close" : "btn_start"); break;
        case GotoScene::Race: race(*find<GameScene>()); break;
        case GotoScene::Garage:
        case GotoScene::WorldMap: press("close"); break;
        default: break;
    }
}

bool Sitting::answerConnectionBox() {
    if (!find<ConfirmBox>()) return false;
    if (!reconnects) throw std::runtime_error("the connection is lost");
    ++reconnections;
    tap(shows("connection") ? "connection" : "yes");
    return true;
}

bool Sitting::followTutorial() {
    // The search stops at the first layer whose step takes the turn. A layer with both mask and
    // message hidden gives false, and play goes on as if there were no lesson.
    return std::ranges::any_of(support::nodesOnScreen(), [this](engine::Node* node) {
        auto* layer = dynamic_cast<TutorialLayer*>(node);
        return layer && layer->isCurrentTutorialOnThisLayer() && followStep(*layer);
    });
}

bool Sitting::followStep(TutorialLayer& layer) {
    const TutorialData& lesson = *TutorialLayer::ShareTutorial->getTutorialData(tutorialStep());
    const auto isShown = [](const engine::Node* node) { return node && node->isVisible(); };
    const FocusMaskLayer* mask = layer.getTutorialMask();
    if (!isShown(mask) && !isShown(layer.getTutorialMessage())) return false;
    // The step is over but its layer still shows. True without a tap makes the player wait,
    // instead of passing the turn on to pop-ups or the scene.
    if (lesson.isFinished) return true;
    // Told on every turn that sees the hand, so one step can be reported several times. It has to
    // come before the tap, which may take the hand away.
    if (onPointingHand && isShown(mask) && mask->getFocus().showsHand) onPointingHand(lesson.stepID);

    if (lesson.isShowTouchHint) {
        press("explanation");
    } else if (lesson.layerID == VontrelTutorial::LayerRace) {
        support::BoardPlayer(*this).playMove(NormalDonutType::kShortestLink + 4);
    } else if (lesson.stepID == kPickPropsStep) {
        // A tap on a chosen prop puts it back.
        for (int slot = 1; slot <= kFreeProps; ++slot) {
            const std::string item = "item" + std::to_string(slot);
            const auto* symbol = shows(item) ? dynamic_cast<const flash::SymbolItem*>(part(item)) : nullptr;
            if (!symbol || symbol->getCurrentFrame() != kChosenFrame) tap(item);
        }
    } else if (lesson.stepID == kWinTicketStep) {
        press("yes");
    } else if (isShown(mask) && mask->getFocus().showsHand) {
        tap(mask->getFocus().position + mask->getFocus().offset);
    }
    // Also reached when no branch had anything to tap, as with a message and no hand; the turn is
    // then spent waiting.
    return true;
}

bool Sitting::dealWithPopup() {
    // Only the topmost pop-up takes touches, so the way out is looked for in it.
    const auto nodes = support::nodesOnScreen();
    // The first match is taken for the topmost, which relies on nodesOnScreen listing nodes from
    // the top down.
    const auto topmost = std::ranges::find_if(nodes, [](engine::Node* node) {
        return dynamic_cast<DocumentBox*>(node) || dynamic_cast<ModalPopup*>(node) ||
               dynamic_cast<PopupTemplateIO*>(node) || dynamic_cast<PopupNoKey*>(node) ||
               dynamic_cast<PopupDailyMission*>(node) || dynamic_cast<ResultPopup*>(node);
    });
    if (topmost == nodes.end()) return false;
    engine::Node& popup = **topmost;
    std::vector<std::string> waysOut;
    // The first name found wins, so the ways out peculiar to one kind of pop-up stand before the
    // common ones. A PopupConfirm is thus answered with "yes", although "no" is on the common
    // list.
    if (dynamic_cast<PopupConfirm*>(&popup)) waysOut = {"yes"};
    if (dynamic_cast<PopupDailyMission*>(&popup)) waysOut = {"no_slot", "rod"};
    if (dynamic_cast<ResultPopup*>(&popup)) waysOut = {"btn_gomap", "btn_close"};
    // The capsule draw is left by its shop button.
    waysOut.insert(waysOut.end(), {"close", "ok", "btn_close", "no", "btn_shop"});
    for (const std::string& name : waysOut) {
        for (engine::Node* part : support::partsOnScreen(name)) {
            if (!isWithin(*part, popup)) continue;
            tap(support::middleOf(*part));
            return true;
        }
    }
    // With no way out in sight the turn falls through to the move of the scene below.
    return false;
}

void Sitting::logIn() {
    if (!find<PopupLoginNickName>()) {
        press("start");
        return;
    }
    type("Fern");
    tap("ok");
}

void Sitting::race(GameScene& scene) {
    support::BoardPlayer fingers(*this);
    if (!fingers.canPlay() || scene.isCurrentTutorialOnThisLayer()) return;
    // Replaces the pace set by playTurns with the driver's. The return above leaves that pace
    // alone, so a board that cannot be played yet is looked at again after 0.4 seconds.
    nextTurn_ = now() + driver.secondsPerMove;
    if (scene.getMe()->getRunTime() < secondsBeforeRush)
        driver.makeMove(fingers, *scene.getMe());
    else
        support::rush(*scene.getPlayerManager(), *scene.getMe());
}

void Sitting::chooseOnMap() {
    const auto* map = find<CountryMapScene>();
    if (wantsMap_ || !map || !map->isShown() || map->isFlying()) return;
    // A step of the map's own is about to be shown.
    if (const TutorialData* lesson = TutorialLayer::ShareTutorial->getTutorialData(tutorialStep());
        lesson && std::ranges::count(kMapLayers, lesson->layerID) > 0)
        return;
    if (player().actValue < 1) return goAway(kTimeForNewKeys);
    if (tutorialStep() == kWinTicketStep) {
        press("gopoint");
        return;
    }
    // A step of the tutorial's own stage waits in its lobby, should the player have left it.
    const TutorialData* lesson = TutorialLayer::ShareTutorial->getTutorialData(tutorialStep());
    const bool isTutorialStage = lesson && (lesson->layerID == VontrelTutorial::LayerPointLobby ||
                                            lesson->layerID == VontrelTutorial::LayerProps);
    const int stage = isTutorialStage ? 1 : store().getSafePointID(player().pointID);
    // Stages are numbered on through the countries, but points run from 1 to 8 in each: stage 8
    // gives point8, stage 9 gives point1 and stage 10 gives point2.
    const std::string point = "point" + std::to_string((stage - 1) % kStagesPerCountry + 1) + "/point_num";
    if (!shows(point)) return;
    // The monkey may have dragged the point out of the map's frame, where the map takes no touch. Half the
    // way to the middle keeps the drag inside the frame.
    constexpr float kShareOfTheWay = 0.5F;
    const engine::Rect& frame = CountryMapScene::MapFrameRect;
    const engine::Point middle = support::middleOf(*part(point));
    // A drag uses up the turn, and the next one measures the point afresh. The finger moves
    // against the point's offset: with the centre at y 480 and the point at y 1000, it goes from
    // 480 to 220, to pull the point towards the centre.
    if (frame.contains(middle))
        press(point);
    else
        drag(frame.center(), frame.center() + (frame.center() - middle) * kShareOfTheWay);
}

bool Sitting::press(const std::string& path) {
    // Nothing is waited for here, so a turn whose part is missing simply passes and the next one
    // looks at the screen anew.
    if (!shows(path)) return false;
    tap(support::middleOf(*part(path)));
    return true;
}
