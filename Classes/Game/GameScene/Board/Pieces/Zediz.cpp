/*
 * Runs a piece as a state machine over its document: three resting states picked at random, one
 * for a link and one for removal. The begin methods set the frame and start the pose; they are
 * driven from upatate, which skips the states of pieces not in use. changeUse opens and closes a
 * piece's time on the board and restores its look, taps and flags, so that a pooled piece starts
 * neutral. Deleting uses up taps first, and the last one leads through the removal state to
 * changeUse(false).
 */
#include "Game/GameScene/Board/Pieces/Zediz.h"

#include <algorithm>

#include "Engine/Actions/Actions.h"
#include "Game/GameScene/Board/BoardDepth.h"
#include "Game/GameScene/Board/BoardHost.h"
#include "Game/GameScene/Board/Pieces/DonutManager.h"
#include "Game/GameScene/PlaySetting.h"
#include "ZQLib/CommonFunc.h"
#include "ZQLib/OtherUtil/ZQRand.h"
#include "flash/FlashItem.h"
#include "flash/Lookup.h"

using namespace engine;
using zqLib::randTool;

namespace {

// A pose is at once a frame of the document, an index into poses_ and an index into kPoseNames, so
// the three orders must agree.
enum Pose { StandBy1Pose, StandBy2Pose, LinkPose };
constexpr std::array kPoseNames{"standby1", "standby2", "link"};

constexpr int kTapsOnFirstDigit = 3;
constexpr float kShortestIdle = 1.3F, kLongestIdle = 3.3F;
constexpr float kLinkSwell = 1.4F, kLinkSwellSeconds = 0.15F;
constexpr float kFadedScale = 0.1F, kFadeSeconds = 0.4F;
constexpr float kFirstFallSpeed = 17;
constexpr Point kCoinPosition{-15, 25};
constexpr Color kDark{100, 100, 100};

flash::FlashItem* loadDocument(int kind) {
    auto* document = flash::FlashItem::createItemFromApp(Zediz::kFolder, Zediz::documentFile(kind));
    // Its file bears another number; the name set here agrees with getDonutName for kind 20.
    if (kind == NormalDonutType::PaintPot) document->setName("donut_20");
    return document;
}

}  // namespace

std::string Zediz::documentFile(int kind) {
    // The paint pot's is the one that counts its taps. The menus show "donut_20.fl".
    if (kind == NormalDonutType::PaintPot) return "donut_5.fl";
    const char* prefix = PlaySetting::isSpecialDonut(kind) ? "donut_" : "Gem";
    return CommonFunc::getStrWithInt(prefix, kind, ".fl");
}

Zediz::Zediz(int kind)
    : kind_(kind),
      animation_(loadDocument(kind)),
      tapsLeft_(PlaySetting::getUseCount(kind)),
      canLink_(!PlaySetting::isClickEftDonut(kind)) {
    for (std::size_t pose = 0; pose < poses_.size(); ++pose) {
        poses_[pose] = animation_->findSymbol(kPoseNames[pose]);
        if (!poses_[pose]) continue;
        const flash::OptionalLookup onlyOnPiecesOfSeveralTaps;
        if (auto* digit = poses_[pose]->findSymbolItem("digital")) {
            digit->stop();
            digits_.push_back(digit);
        }
    }
    CFSM::gotoState(stop_);
}

Zediz::~Zediz() {
    animation_->stopAllActions();  // they call back, and the document may outlive the piece
}

std::string Zediz::getDonutName() const {
    return "donut_" + std::to_string(kind_);
}

bool Zediz::isSpecialDonut() const {
    return PlaySetting::isSpecialDonut(kind_);
}

bool Zediz::isGenericType() const {
    return PlaySetting::isGenericDonutType(kind_);
}

flash::FlashItem* Zediz::getFlash() const {
    return animation_;
}

Point Zediz::getPosition() const {
    return animation_->getPosition();
}

void Zediz::setPosition(Point position) {
    animation_->setPosition(position);
}

Point Zediz::getWorldPosition() const {
    return animation_->getWorldPosition();
}

void Zediz::setWorldPosition(Point position) {
    setPosition(toParentSpace(position));
}

Point Zediz::toParentSpace(Point worldPoint) const {
    return animation_->getParent() ? animation_->getParent()->toLocal(worldPoint) : worldPoint;
}

void Zediz::setVisible(bool visible) {
    animation_->setVisible(visible);
}

void Zediz::setBlack() {
    animation_->setColor(kDark);
}

void Zediz::setBright() {
    animation_->setColor(kWhite);
}

void Zediz::resetFlag() {
    mayLaunchEffect_ = true;
    linked_ = false;
}

void Zediz::upatate(float dt) {
    if (inUse_)
        cfsmUpdate(dt);
    else
        setVisible(false);
}

void Zediz::changeUse(bool inUse) {
    // Only a real change asks for the resting state; the taps and flags below are reset on a
    // repeated call too.
    if (std::exchange(inUse_, inUse) != inUse) gotoState(stop_);
    setVisible(inUse);
    setCanUseCount(PlaySetting::getUseCount(kind_));
    resetFlag();
    if (inUse) return;

    // By now inUse_ is false, so endMov drops the path without showing the piece again.
    endMov();
    animation_->stopAllActions();  // or a hint's blinking would come back with it
    setBright();
    animation_->setOpacity(kOpaque);
    animation_->setScale(1);
    animation_->setRotation(0);
    setPosition({});
}

void Zediz::link() {
    gotoState(link_);
}

void Zediz::idle() {
    resetFlag();
    gotoState(randomIdleState());
}

void Zediz::setCanUseCount(int taps) {
    tapsLeft_ = std::max(taps, 0);
    for (flash::MySpriteBatchNode* digit : digits_) {
        // With 3 taps left the digit shows frame 0, with 2 frame 1 and with 1 frame 2; at 0 it is
        // hidden.
        digit->setFrame(kTapsOnFirstDigit - tapsLeft_);
        digit->setShow(tapsLeft_ > 0);
    }
}

// A piece with 3 taps answers false twice, going idle with 2 and then 1 left, and true on the
// third call; with force the first call removes it. True means that the removal has been asked
// for: the piece stays in use until beginDelete, or the fade it starts, is done.
bool Zediz::deleteDonutClear(bool fade, bool force) {
    setCanUseCount(tapsLeft_ - 1);
    if (!force && tapsLeft_ > 0) {
        idle();
        return false;
    }
    fadesOnDelete_ = fade;
    animation_->setZOrder(boardDepth::kPiece);
    gotoState(delete_);
    return true;
}

void Zediz::setWithMoney(bool withMoney) {
    // The coin comes from the manager, so without one the wish is ignored. Asking again for what
    // is already so changes nothing, and a piece never holds two coins.
    if (withMoney && !coin_ && manager_) {
        coin_ = manager_->getMoney();
        animation_->addChild(coin_, 1);
        coin_->setPosition(kCoinPosition);
    } else if (!withMoney && coin_) {
        std::exchange(coin_, nullptr)->removeFromParent(false);  // it plays on with the next piece
    }
}

void Zediz::movTo(Path path) {
    // The speed starts over even for an empty path, which otherwise leaves a fall under way as it
    // is. Further down, endMov must come before the new path is stored, because it clears path_.
    speed_ = kFirstFallSpeed;
    if (path.empty()) return;
    endMov();
    moving_ = true;
    path_ = std::move(path);
}

void Zediz::endMov() {
    if (std::exchange(moving_, false) && inUse_) setVisible(true);
    path_.clear();
}

void Zediz::beginStop(float) {
    restartIdleTimer();
    animation_->setFrame(StandBy1Pose);
    if (auto* pose = poses_[StandBy1Pose]) pose->gotoAndStop(0);
}

void Zediz::beginStandBy1(float) {
    restartIdleTimer();
    animation_->setFrame(StandBy1Pose);
    if (auto* pose = poses_[StandBy1Pose]) pose->playWithCount(1);
}

void Zediz::beginStandBy2(float) {
    restartIdleTimer();
    animation_->setFrame(StandBy2Pose);
    if (auto* pose = poses_[StandBy2Pose]) pose->playWithCount(1);
}

// No update method goes with this state, so no idle timer ends it: the piece stays linked until
// idle or a removal moves it on.
void Zediz::beginLink(float) {
    animation_->setFrame(LinkPose);
    if (auto* pose = poses_[LinkPose]) pose->play();
    animation_->runAction(
        act::sequence({act::scaleTo(kLinkSwellSeconds, kLinkSwell), act::scaleTo(kLinkSwellSeconds, 1)}));
}

void Zediz::beginDelete(float) {
    if (coin_) {
        // A coin exists only if setWithMoney had a manager to take it from, so manager_ is set
        // here. The coin is counted when the removal state begins, not when the last tap is used
        // up.
        if (BoardRacer* racer = manager_->getPlayer()) racer->addGetMoneyCount(1);
        setWithMoney(false);
    }
    if (!fadesOnDelete_) {
        changeUse(false);
        return;
    }
    // The piece counts as in use throughout the 0.4 s, so getNew cannot hand it out before
    // changeUse(false) has restored its opacity and scale.
    animation_->runAction(
        act::sequence({act::spawn({act::fadeOut(kFadeSeconds), act::scaleTo(kFadeSeconds, kFadedScale)}),
                       act::call([this] { changeUse(false); })}));
}

void Zediz::restartIdleTimer() {
    idleSecondsLeft_ = randTool.nextFloat(kShortestIdle, kLongestIdle);
}

void Zediz::updateIdleTimer(float dt) {
    idleSecondsLeft_ -= dt;
    if (idleSecondsLeft_ <= 0) gotoState(randomIdleState());
}

Zediz::State& Zediz::randomIdleState() {
    const std::array states{&stop_, &standBy1_, &standBy2_};
    return *states[randTool.nextInt(states.size())];
}
