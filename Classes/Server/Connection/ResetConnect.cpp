#include "Server/Connection/ResetConnect.h"

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Nodes/ColorLayer.h"
#include "Engine/Nodes/Sprite.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Login/ResumePoint.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Server/Messages/PlayerMessages.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "ZQLib/OtherUtil/ZQRand.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

namespace {

constexpr engine::ColorAlpha kBackdropColor{255, 255, 225, 255};
constexpr float kBackdropScale = 10;  // large enough for any window
constexpr const char* kTipTimer = "tip";

/// A position below `count` that is not `last`, unless there is no other.
int drawAnother(int count, int last) {
    if (last < 0 || last >= count || count == 1) return zqLib::randTool.nextInt(count);
    return (last + 1 + zqLib::randTool.nextInt(count - 1)) % count;
}

}  // namespace

engine::Scene* ResetConnect::scene() {
    return GameUISetting::sceneOf(engine::make<ResetConnect>());
}

bool ResetConnect::init() {
    if (!HideCoverLayer::init()) return false;
    setTouchEnabled(true);
    setMyDataPanelTouchedEnable(true);
    getMyDataPanel()->updateAll();
    buildInterface();

    const PlayerData* player = DataBase::share()->getPlayerData();
    // The reply may come before the scene is shown, and nothing else leads out of it.
    PlayerServerClass::singleton()->setDelegate(this);
    PlayerServerClass::singleton()->send_InitPlayerData(true, player ? player->nickname : "", "");

    setRandTip();
    schedule(kTipTimer, kTipSeconds, [this](float) { setRandTip(); });
    return true;
}

void ResetConnect::buildInterface() {
    const engine::Size size = getContentSize();
    const engine::Point centre{size.width / 2, size.height / 2};

    auto* backdrop = engine::make<engine::ColorLayer>(
        kBackdropColor, engine::Size{size.width * kBackdropScale, size.height * kBackdropScale});
    backdrop->setPosition(-size.width, -size.height);
    addChild(backdrop);

    auto* background = GameUISetting::createCommonBackground();
    background->setPosition(centre);
    addChild(background);

    auto* document = flash::FlashItem::createItemFromApp("load", "loading5.fl");
    document->setPosition(centre);
    addChild(document);
    if (auto* car = document->findSymbolItem("car1")) car->play();
    document->play();
    tipField_ = document->findTextItem("txt");
}

void ResetConnect::setRandTip() {
    const auto* texts = LanguageTextReader::share();
    const auto& tips = texts->getTipTable();
    if (!tipField_ || tips.empty()) return;
    lastTip_ = drawAnother(tips.size(), lastTip_);
    tipField_->setString(texts->getTip(std::next(tips.begin(), lastTip_)->first));
}

void ResetConnect::onEnter() {
    HideCoverLayer::onEnter();
    scheduleUpdate();
    PlayerServerClass::singleton()->setDelegate(this);
}

void ResetConnect::onExit() {
    HideCoverLayer::onExit();
    unscheduleUpdate();
    unschedule(kTipTimer);
    PlayerServerClass::singleton()->removeDelegate(this);
}

void ResetConnect::rec_InitPlayerDataOK(const GM_InitData* reply) {
    DataBase::share()->setPlayerData(reply->playerData);
    // A part that the server gave just before the connection was lost never reached the garage's lists, so
    // the garage asks for them again.
    DataBase::share()->isMyDressLoaded = false;
    reply->playerData.print();
    // A race that is entered from here has taken no key, so it would pay nothing. The story leads to one.
    std::erase_if(GotoScene::gPrexSceneTagStack,
                  [](int id) { return id == GotoScene::Race || id == GotoScene::Story; });
    returnAfterReconnecting();
}
