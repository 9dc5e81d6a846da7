/*
 * Plays a piece's passing motions as actions on its document, alongside its states: a swell, a
 * wobble, a shake, a straightening and a flight. The swell carries a tag, so that it can be called
 * off without touching the others. Wobble, shake and straightening respect a fall that is under
 * way, while the flight ends it first, so that the two do not both move the piece.
 */
#include "Engine/Actions/Actions.h"
#include "Game/GameScene/Board/BoardDepth.h"
#include "Game/GameScene/Board/Pieces/Zediz.h"
#include "ZQLib/OtherUtil/ZQRand.h"
#include "flash/FlashItem.h"

using namespace engine;
using zqLib::randTool;

namespace {

constexpr int kSwellTag = 36;
constexpr float kSwellSeconds = 0.15F, kSwellPeriod = 0.2F;

constexpr int kWobbles = 3;
constexpr float kWobbleNear = 15, kWobbleFar = 35, kWobbleSeconds = 0.05F;
constexpr float kUprightSeconds = 0.1F;

constexpr int kShakes = 8;
constexpr float kShakeReach = 4, kShakeSeconds = 0.02F;

constexpr std::uint8_t kWaitingOpacity = 80;

}  // namespace

Node* Zediz::showScaleToBom(float delay, std::function<void(Node*)> done, bool raised, float timeScale,
                            float scale) {
    // A piece not in use runs nothing, so done is never called for it.
    if (!inUse_) return animation_;
    // The factor timeScale stretches the delay, the swell and its elastic period alike: at 2 the
    // swell takes 0.3 s instead of 0.15.
    Action* swell =
        act::easeElasticIn(act::scaleTo(timeScale * kSwellSeconds, scale), timeScale * kSwellPeriod);
    animation_->runAction(act::tagged(kSwellTag, act::sequence({act::delay(timeScale * delay), swell,
                                                                act::callWithNode(std::move(done))})));
    animation_->setZOrder(raised ? boardDepth::kTappedPiece : boardDepth::kSwellingPiece);
    return animation_;
}

void Zediz::stopScaleToBom() {
    animation_->stopActionByTag(kSwellTag);
    animation_->setScale(1);
    animation_->setZOrder(boardDepth::kPiece);
}

void Zediz::getRotate(bool clockwise) {
    if (moving_) return;
    const float sign = clockwise ? 1 : -1;
    // Swings to 15 and on to 35 degrees, three times over, then back to 0: 3 x 0.1 s + 0.1 s = 0.4
    // s.
    Action* wobble = act::sequence({act::rotateTo(kWobbleSeconds, sign * kWobbleNear),
                                    act::rotateTo(kWobbleSeconds, sign * kWobbleFar)});
    animation_->runAction(act::sequence({act::repeat(wobble, kWobbles), act::rotateTo(kUprightSeconds, 0)}));
}

void Zediz::getShake() {
    if (moving_) return;
    // The jumps are all measured from here and the last one returns here, so the shake leaves no
    // drift.
    const Point home = getPosition();
    std::vector<Action*> jumps;
    float sign = randTool.nextBool() ? 1 : -1;
    for (int jump = 0; jump < kShakes; ++jump) {
        const Point offset{randTool.nextFloat(0, kShakeReach), randTool.nextFloat(0, kShakeReach)};
        jumps.push_back(act::place(home + offset * sign));
        jumps.push_back(act::delay(kShakeSeconds));
        sign = -sign;
    }
    jumps.push_back(act::place(home));
    animation_->runAction(act::sequence(jumps));
}

void Zediz::getUpright() {
    if (moving_) return;
    // Ends a swell as well, along with the report it had yet to make.
    animation_->stopAllActions();
    animation_->runAction(act::rotateTo(kUprightSeconds, 0));
}

void Zediz::getMovToPos(Point worldPoint, float duration, float delay) {
    endMov();
    animation_->setOpacity(kWaitingOpacity);
    animation_->setZOrder(boardDepth::kFlyingPiece);
    // The target is worked out now, so a parent that moves during the delay does not shift it. The
    // fade of 0 s turns the piece opaque in one go when the wait ends.
    animation_->runAction(act::sequence(
        {act::delay(delay), act::fadeTo(0, kOpaque), act::moveTo(duration, toParentSpace(worldPoint))}));
}
