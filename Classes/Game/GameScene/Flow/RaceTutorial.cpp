// The scene's share of the driving lesson. The board lays out the pieces, and knows which may be touched.

#include <algorithm>

#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Nodes/Sprite.h"
#include "FrontEnd/GotoScene.h"
#include "Game/GameScene/Board/NormalBoard.h"
#include "Game/GameScene/Flow/RaceDepth.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "flash/FlashItem.h"

namespace {

constexpr int kWelcomeStep = 1;
constexpr int kLinkLessonStep = 2;
constexpr int kAfterBombStep = 11;
constexpr int kDashboardStep = 12;
constexpr int kLastStep = 13;
constexpr engine::Point kLessonAboveBoard{0, 250};
constexpr float kHandSway = 16;  // how far the hand's own motion takes it to the left

void dismiss(engine::WeakRef<engine::Node>& node) {
    if (node) node->removeFromParent();
    node = nullptr;
}

}  // namespace

void GameScene::initTutorial() {
    for (const int step : {3, 5, 6, 7, 10})
        addTutorialUserDefFocus(step, board_);
    setTutorialLayerDelegate(this);

    // The lessons build on one another's boards, so an interrupted course starts over.
    if (ShareTutorial && ShareTutorial->isCurrentStepOnLayer(VontrelTutorial::LayerRace)) {
        const int step = ShareTutorial->getCurrentStepID();
        if (step > kWelcomeStep && step < kLastStep) ShareTutorial->setCurrentStepID(kWelcomeStep);
    }
    TutorialInitWithLayerID(VontrelTutorial::LayerRace);
}

void GameScene::dlgFuncOfOpenTutorial(int step) {
    if (step == kLinkLessonStep && !linkLesson_) {
        auto* lesson = flash::FlashItem::createItemFromApp("donut", "teaching.fl");
        addChild(lesson, race_depth::kBanners);
        lesson->setPosition(getBoardCenter() + kLessonAboveBoard);
        lesson->playWithCount(1);
        linkLesson_ = lesson;
    }
    if (step != kAfterBombStep)
        showDashboardMask(step == kDashboardStep ? "image/dashboard_mask2.png" : "image/dashboard_mask1.png");
    board_->boardDlgFuncOfOpenTutorial(step);
}

void GameScene::showDashboardMask(const std::string& picture) {
    dismiss(dashboardMask_);
    dashboardMask_ = engine::Sprite::create(picture);
    dashboardMask_->setPosition(hud_.getTeachDashBoardCenterWorldPosition());
    addChild(dashboardMask_, race_depth::kLapGauge);
}

void GameScene::dlgFuncOfTutorialStartFinishDeley(int step) {
    board_->boardDlgFuncOfTutorialStartFinishDeley(step);
}

void GameScene::dlgFuncOfFinishTutorial(int step) {
    board_->boardDlgFuncOfFinishTutorial(step);
    dismiss(linkLesson_);
    dismiss(dashboardMask_);
    if (step == kLastStep) {
        // The rival may be long past the flag, which must not end the race while the map is on its way.
        pauseGame();
        PlaySetting::GameCountryID = 1;
        GotoScene::gotoScene(GotoScene::CountryMap);
    }
}

void GameScene::showTutorialArrow(engine::Point at) {
    if (!hand_) {
        auto* hand = flash::FlashItem::createItemFromApp("gui", "hand.fl");
        addChild(hand, race_depth::kBanners);
        hand->play();
        hand_ = hand;
    }
    // The fingertip is at the hand's upper right. Beside a piece of the board's first column the hand would
    // stand mostly off the screen's left edge, so there it points from nearer the piece.
    const engine::Size size = hand_->getContentSize();
    engine::Point place = at - size.center();
    place.x = std::max(place.x, size.width / 2 + kHandSway);
    hand_->setPosition(place);
}

void GameScene::clearTutorialArrow() {
    dismiss(hand_);
}
