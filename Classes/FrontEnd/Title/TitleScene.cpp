/*
 * Shows the cover under a splash picture and, on an accepted tap, looks up the server's address
 * and begins to connect. update times the splash, and isSplashShown holds taps back until it has
 * faded. After that checktouch locks out further taps until click clears it. EarlyPictures works
 * apart from the scene's own nodes: it creates the same two pictures, uploads their textures and
 * draws them once.
 */
#include "FrontEnd/Title/TitleScene.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Actions/Actions.h"
#include "Engine/App/Director.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/Text/Label.h"
#include "FrontEnd/Title/ServerAddress.h"
#include "FrontEnd/Update/UpdateAddresses.h"
#include "Platform/GetIP.h"
#include "Server/Connection/TimeoutHandle.h"
#include "Server/Connection/VerErrDelegate.h"
#include "Server/Services/PowerClientClass.h"
#include "Toolkit/Boxes/BackKeyHandle.h"
#include "Toolkit/Popups/GlobalLoading.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "flash/FlashItem.h"

using namespace engine;

namespace {

constexpr const char* kCoverFolder = "update";
constexpr const char* kCoverFile = "login_cover.fl";
constexpr const char* kSplashPicture = "Default-568h@2x.png";
constexpr float kSplashSeconds = 2;
constexpr float kSplashFadeSeconds = 1;
constexpr int kAddressTimeLimitSeconds = 3;
constexpr int kConnectionFailedText = 2;

constexpr Point kVersionPosition{60, 20};
constexpr float kVersionFontSize = 32;
constexpr float kVersionMargin = 10;

}  // namespace

Scene* TitleScene::scene() {
    return GameUISetting::sceneOf(make<TitleScene>());
}

TitleScene::EarlyPictures::EarlyPictures()
    : cover_(flash::FlashItem::createItemFromApp(kCoverFolder, kCoverFile)),
      splash_(Sprite::create(kSplashPicture)) {}

TitleScene::EarlyPictures::~EarlyPictures() = default;

void TitleScene::EarlyPictures::upload(Renderer& renderer) const {
    for (Texture* texture : cover_->atlasTextures())
        renderer.upload(*texture);
    if (Texture* texture = splash_->getTexture()) renderer.upload(*texture);
    // Comes after the uploads, so that the drawing finds the textures in place.
    rehearse(renderer);
}

void TitleScene::EarlyPictures::rehearse(Renderer& renderer) const {
    const Size window = Director::shared().designSize();
    renderer.beginFrame({0, 0, static_cast<int>(window.width), static_cast<int>(window.height)}, window);
    // The list's type is spelled out because the two pointers differ in class, and a plain braced
    // list would not compile.
    for (Node* picture : std::initializer_list<Node*>{cover_.get(), splash_.get()}) {
        picture->setPosition(window.width / 2, window.height / 2);
        picture->visit(renderer);
    }
    // Never shown: the first frame clears it.
    renderer.endFrame();
}

TitleScene::~TitleScene() {
    logInfo("TitleScene destroy !!!");
}

bool TitleScene::init() {
    // Comes before addVersionLabel, which prints gameVersion.
    DataBase::share()->initVersion();
    const Size window = Director::shared().designSize();
    const Point centre(window.width / 2, window.height / 2);

    cover_ = flash::FlashItem::createItemFromApp(kCoverFolder, kCoverFile);
    cover_->setPosition(centre);
    cover_->play();
    addChild(cover_);

    checktouch = false;
    BackKeyHandle::shared();
    Audio::shared().playMusic("sound/title.mp3");
    addVersionLabel();

    splash_ = Sprite::create(kSplashPicture);
    splash_->setPosition(centre);
    // Added last, so that it covers the title until it fades.
    addChild(splash_);
    return true;
}

void TitleScene::addVersionLabel() {
    auto* label = Label::create("Ver " + DataBase::share()->gameVersion, "Marker Felt", kVersionFontSize);
    // A font that stands in for the named one may be wider, and would run off the screen.
    const float leftmost = label->getContentSize().width / 2 + kVersionMargin;
    // The label is placed by its middle. At a width of 200 leftmost is 110 and wins over 60; at a
    // width of 80 it is 50, and 60 stays.
    label->setPosition(std::max(kVersionPosition.x, leftmost), kVersionPosition.y);
    addChild(label);
}

void TitleScene::onEnter() {
    Layer::onEnter();
    // Not sooner: the cover holds its listener until it exits, and a title may be replaced before it enters.
    cover_->setSymbolActionListener(this);
    VerErrDelegate::singleton()->setInTitle(true);
    TimeoutHandle::isInTitleScene = true;
    scheduleUpdate();
}

void TitleScene::onExit() {
    unscheduleUpdate();
    Layer::onExit();
}

void TitleScene::update(float dt) {
    splashSeconds_ += dt;
    // The frame times add up, and the fade starts on the first frame at which the sum reaches 2
    // seconds.
    if (splashSeconds_ < kSplashSeconds) return;
    splash_->runAction(act::fadeOut(kSplashFadeSeconds));
    // Stops the clock, or the next frame would start another fade.
    unscheduleUpdate();
}

bool TitleScene::isSplashShown() const {
    // Still true during the one-second fade, so taps count only about 3 seconds after the scene
    // has entered.
    return splash_->getOpacity() > 0;
}

void TitleScene::touchedBegin(flash::MySpriteBatchNode* /*node*/) {
    if (checktouch || isSplashShown()) return;
    // Set before connect, so that a second tap during the lookup can't start another.
    checktouch = true;
    TimeoutHandle::startListen(this);
    GlobalLoading::start();
    connect();
}

void TitleScene::connect() {
    const auto address =
        ServerAddress::parse(GetIP::get(updateAddresses::serverAddressFile(), kAddressTimeLimitSeconds));
    // An empty answer and a malformed one end alike in the message box, and no connection is
    // begun.
    if (!address) {
        ConfirmBox::createByEnsure(LanguageTextReader::share()->getConnectMsg(kConnectionFailedText), true,
                                   this);
        return;
    }
    // Both numbers are in the store before the connection begins, so whatever it sets off can
    // already read them.
    DataBase::share()->ipDataValue1 = address->loginChoice;
    DataBase::share()->ipDataValue2 = address->spare;
    PowerClientClass::share()->init(address->host, address->port, TimeoutHandle::getTimeoutDelg(), "", "");
}

void TitleScene::click(bool /*yes*/) {
    // The answer itself doesn't matter: either way the title takes taps again, and the next one
    // repeats the lookup.
    checktouch = false;
}
