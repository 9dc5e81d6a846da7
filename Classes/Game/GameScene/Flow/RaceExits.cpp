// Pausing a race, and the ways to leave one early.

#include "DataBase/GameDefine.h"
#include "Engine/Nodes/Sprite.h"
#include "FrontEnd/Developer/DemoScene.h"
#include "FrontEnd/GotoScene.h"
#include "Game/GameScene/GameScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Settings/PopupSetting.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "flash/SymbolItem.h"

namespace {

constexpr int kInfoRaceUnavailable = 90;

// An event race returns to its lobby whatever the caller asks for; the argument counts for the
// other race types only.
void leaveRace(GotoScene::Id afterPointRace) {
    GotoScene::gotoScene(PlaySetting::GameRaceType == PlaySetting::EventRace ? GotoScene::EventLobby
                                                                             : afterPointRace);
}

/// The demo has no menus to return to.
void quitRace(GotoScene::Id afterPointRace) {
    if (DemoScene::isUseDemo)
        GotoScene::gotoScene(GotoScene::Race);
    else
        leaveRace(afterPointRace);
}

}  // namespace

bool GameScene::touchedBegin(Node* node, const engine::Touch& touch) {
    // The board lies inside the display, which must not take the board's touches for its own.
    const auto* symbol = dynamic_cast<flash::SymbolItem*>(node);
    // The base class comes first in the condition, so it hears of each touch, even one that is
    // then turned down because it isn't on a button.
    return TutorialLayer::touchedBegin(node, touch) && symbol && symbol->isButton();
}

void GameScene::touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point /*point*/) {
    const auto* button = dynamic_cast<flash::SymbolItem*>(symbol);
    // While a pop-up holds the lock, the buttons do nothing, so a second one can't be opened over
    // it.
    if (!button || isLock()) return;
    if (button->getName() == "options") openOptions();
    if (button->getName() == "btn_pause") askToLeave();
}

// Pausing and locking here are undone together in popDlgFunSetting_Select(), which the pop-up is
// given as its answer.
void GameScene::openOptions() {
    pauseGame();
    lock(PopupSetting::create(this, PopupSelectDlg::create(this, &GameScene::popDlgFunSetting_Select), true));
}

// Resumes and unlocks for either answer, before any change of scene; 0 means that the race goes
// on.
void GameScene::popDlgFunSetting_Select(void* popup, int quit) {
    resumeGame();
    unLock(popup);
    if (quit != 0) quitRace(GotoScene::PointLobby);
}

// Both answers lead to popDlgFunIfExitGame_Close(), which ends the pause and the lock; only Yes
// goes on to leave.
void GameScene::askToLeave() {
    pauseGame();
    lock(PopupConfirm::create(this, GameDefine::getWordSprite("title/t_stop.png"), nullptr,
                              GameDefine::getInfoStr(GameDefine::InfoLeaveRace),
                              PopupMessageDlg::create(this, &GameScene::popDlgFunIfExitGame_Yes),
                              PopupMessageDlg::create(this, &GameScene::popDlgFunIfExitGame_Close)));
}

void GameScene::popDlgFunIfExitGame_Yes(void* popup) {
    // Shares the clean-up with the other answer, so the race isn't left paused or locked when the
    // scene changes.
    popDlgFunIfExitGame_Close(popup);
    quitRace(GotoScene::CountryMap);
}

void GameScene::popDlgFunIfExitGame_Close(void* popup) {
    resumeGame();
    unLock(popup);
}

void GameScene::refuseRace() {
    // One delegate serves both buttons, so closing the message leaves as well. It calls
    // leaveRace() directly, since quitRace() would open the race again in the demo.
    auto* leave = PopupMessageDlg::create(this, [](void*) { leaveRace(GotoScene::CountryMap); });
    PopupConfirm::createStrInfo(this, GameDefine::getInfoStr(kInfoRaceUnavailable), leave, leave);
}
