/*
 * Moves one egg of the carousel between its three places and switches its document between the
 * whole egg and the bursting one. place_ is where the egg stands and target_ where it is going;
 * they differ during a glide, and arrive makes them equal again. A draw runs through shake,
 * setItem and open, and reset then takes the card out and shows the whole egg again.
 */
#include "Screens/Capsule/CapsuleEgg.h"

#include "Engine/Actions/Actions.h"
#include "Screens/Common/DocumentParts.h"
#include "flash/FlashItem.h"

namespace act = engine::act;

namespace {

constexpr int kPlaces = 3;
constexpr std::array kFiles{"pkg_wheel.fl", "pkg_car.fl", "pkg_top.fl"};
constexpr float kMoveSeconds = 1;
constexpr int kMoveTag = 22;

/// A damaged document plays as a whole in place of a part that it lacks.
flash::MySpriteBatchNode* partOf(flash::FlashItem* document, const std::string& name) {
    if (auto* symbol = document->findSymbol(name)) return symbol;
    return document;
}

}  // namespace

PopupTurnEgg3::Egg::Egg(engine::Node& popup, int partType) : partType_(partType) {
    setData(popup, flash::FlashItem::createItemFromApp("gui", kFiles.at(partType)), partType);
}

void PopupTurnEgg3::Egg::setData(engine::Node& popup, flash::FlashItem* document, int place) {
    document_ = document;
    whole_ = partOf(document, "pkg");
    bursting_ = partOf(document, "egg");
    document->stopAll(false);
    document->setAnchorPoint({0, -0.5F});
    popup.addChild(document);
    setPostionAtIndex(place);
    reset(nullptr);
}

void PopupTurnEgg3::Egg::setPostionAtIndex(int place) {
    place_ = target_ = place;
    document_->setPosition(m_eggPos.at(place));
    document_->setScale(place == Front ? 1 : m_miniScale);
    // Gives the front 3, the right 2 and the left 1, so the front egg covers the others.
    document_->setZOrder(kPlaces - place);
    // Standing in front means resting on the last frame, where the single play in arrive also
    // ends.
    if (place == Front) document_->setFrame(document_->getTotalFrames() - 1);
}

void PopupTurnEgg3::Egg::setToPosIndex(int place) {
    // Place 3 wraps to Front and -1 to Left, which lets left and right simply add or subtract one.
    target_ = place > Left ? Front : place < Front ? Left : place;
    if (!isMoving()) return;
    // The egg that crosses from one side to the other passes behind both others.
    document_->setZOrder(target_ == Front ? kPlaces : place_ == Front ? 2 : 1);
    // Undoes the play that arrive started when the egg came to the front.
    if (place_ == Front) document_->reversPlayWithCount(1);

    engine::Action* glide = act::spawn({act::scaleTo(kMoveSeconds, target_ == Front ? 1 : m_miniScale),
                                        act::moveTo(kMoveSeconds, m_eggPos.at(target_))});
    // A glide still under way is stopped first, so its arrive cannot run as well as the new one's.
    document_->stopActionByTag(kMoveTag);
    document_->runAction(act::tagged(kMoveTag, act::sequence({glide, act::call([this] { arrive(); })})));
}

void PopupTurnEgg3::Egg::arrive() {
    place_ = target_;
    if (place_ == Front) document_->playWithCount(1);
}

void PopupTurnEgg3::Egg::shake(int rounds, flash::PlayListener* listener) {
    whole_->playWithCount(rounds, listener);
    parts::play(whole_, "rolling_egg");
}

void PopupTurnEgg3::Egg::setItem(engine::Node* card) {
    parts::put(bursting_, "pos", card);
}

void PopupTurnEgg3::Egg::open(flash::PlayListener* listener) {
    whole_->setShow(false);
    bursting_->setShow(true);
    bursting_->playWithCount(1, listener);
}

void PopupTurnEgg3::Egg::reset(flash::PlayListener* listener) {
    if (whole_->isPlay()) whole_->playerListenRelease(listener);
    // Removes the last card, which would otherwise still be inside at the next opening.
    setItem(nullptr);
    parts::showFrame(whole_, "rolling_egg", 0);
    bursting_->gotoAndStop(0);
    bursting_->setShow(false);
    whole_->gotoAndStop(0);
    whole_->setShow(true);
}
