#include "Screens/Capsule/CapsuleEgg.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Stage.h"
#include "Screens/Common/DocumentParts.h"
#include "flash/FlashItem.h"

namespace act = engine::act;

namespace {

constexpr int kPlaces = 3;
constexpr std::array kFiles{"pkg_wheel.fl", "pkg_car.fl", "pkg_top.fl"};
constexpr float kMiniScale = 0.5F;
constexpr float kMoveSeconds = 1;
constexpr float kMoveEasing = 2;
constexpr int kMoveTag = 22;

engine::Point positionOf(int place) {
    constexpr float kSideX = 204.8F;
    constexpr float kFrontDepth = 0.35F;
    constexpr float kSideDepth = 0.3F;
    const float height = engine::Stage::shared().size().height;
    if (place == 0) return {0, -kFrontDepth * height};
    return {place == 1 ? kSideX : -kSideX, -kSideDepth * height};
}

/// A damaged document plays as a whole in place of a part that it lacks.
flash::MySpriteBatchNode* partOf(flash::FlashItem* document, const std::string& name) {
    if (auto* symbol = document->findSymbol(name)) return symbol;
    return document;
}

}  // namespace

PopupTurnEgg3::Egg::Egg(engine::Node& popup, int partType)
    : document_(flash::FlashItem::createItemFromApp("gui", kFiles.at(partType))),
      whole_(partOf(document_, "pkg")),
      bursting_(partOf(document_, "egg")),
      partType_(partType),
      place_(partType),
      target_(partType) {
    document_->stopAll(false);
    document_->setAnchorPoint({0, -0.5F});
    document_->setPosition(positionOf(place_));
    document_->setScale(place_ == Front ? 1 : kMiniScale);
    if (place_ == Front) document_->setFrame(document_->getTotalFrames() - 1);
    popup.addChild(document_, kPlaces - place_);
    reset(nullptr);
}

void PopupTurnEgg3::Egg::moveBy(int places) {
    target_ = (place_ + places + kPlaces) % kPlaces;
    // The egg that crosses from one side to the other passes behind both others.
    document_->setZOrder(target_ == Front ? kPlaces : place_ == Front ? 2 : 1);
    if (place_ == Front) document_->reversPlayWithCount(1);

    engine::Action* glide = act::spawn({act::scaleTo(kMoveSeconds, target_ == Front ? 1 : kMiniScale),
                                        act::moveTo(kMoveSeconds, positionOf(target_))});
    document_->stopActionByTag(kMoveTag);
    document_->runAction(act::tagged(
        kMoveTag, act::sequence({act::easeOut(glide, kMoveEasing), act::call([this] { arrive(); })})));
}

void PopupTurnEgg3::Egg::arrive() {
    place_ = target_;
    if (place_ == Front) document_->playWithCount(1);
}

void PopupTurnEgg3::Egg::shake(int rounds, flash::PlayListener* listener) {
    whole_->playWithCount(rounds, listener);
    parts::play(whole_, "rolling_egg");
}

void PopupTurnEgg3::Egg::open(engine::Node* card, flash::PlayListener* listener) {
    whole_->setShow(false);
    bursting_->setShow(true);
    parts::put(bursting_, "pos", card);
    bursting_->playWithCount(1, listener);
}

void PopupTurnEgg3::Egg::reset(flash::PlayListener* listener) {
    if (whole_->isPlay()) whole_->playerListenRelease(listener);
    parts::put(bursting_, "pos", nullptr);
    parts::showFrame(whole_, "rolling_egg", 0);
    bursting_->gotoAndStop(0);
    bursting_->setShow(false);
    whole_->gotoAndStop(0);
    whole_->setShow(true);
}
