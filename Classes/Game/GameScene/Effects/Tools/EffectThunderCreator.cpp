/*
 * Each bolt is an entry in a list and a chain of actions on this node, which shows it, lets it
 * flicker and fade, and removes it. The actions hold plain pointers to the entry. This works
 * because entries of a `std::list` stay in place while others come and go. The sprite exists only
 * from `show` to `remove`.
 */
#include "Game/GameScene/Effects/Tools/EffectThunderCreator.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Nodes/SpriteBatch.h"
#include "ZQLib/OtherUtil/ZQRand.h"

using namespace engine;
using zqLib::randTool;

namespace {

constexpr float kStretchVariance = 0.2F;
constexpr float kFlickerSeconds = 0.06F;
constexpr int kBrightLow = 200, kBrightHigh = 255, kFaintLow = 50, kFaintHigh = 149;
constexpr float kFadeSeconds = 0.2F, kSecondsUntilRemoval = 0.1F;

// Every flicker mirrors the bolt and swaps bright for faint; a flipped bolt is the faint one.
void flicker(EffectThunderCreator::ThunderData& bolt) {
    bolt.flipped = !bolt.flipped;
    bolt.sprite->setFlippedY(bolt.flipped);
    bolt.sprite->setOpacity(bolt.flipped ? randTool.nextInt(kFaintLow, kFaintHigh)
                                         : randTool.nextInt(kBrightLow, kBrightHigh));
}

}  // namespace

bool EffectThunderCreator::init() {
    batch_ = SpriteBatch::create("image/thunder_h.png");
    addChild(batch_);
    return true;
}

EffectThunderCreator::ThunderData* EffectThunderCreator::createThunder(Point from, Point to) {
    // The random first side keeps bolts that start together from all flickering in step.
    bolts_.push_back({from, to, randTool.nextBool()});
    return &bolts_.back();
}

void EffectThunderCreator::createThunderWhenPlay(float delay, Point from, Point to, int count) {
    playThunderWithCount(delay, createThunder(from, to), count);
}

void EffectThunderCreator::playThunderWithCount(float delay, ThunderData* bolt, int count) {
    // Five flickers take 5 * 0.06 = 0.3 seconds. The fade runs on the sprite and does not hold up
    // this chain, so the chain waits 0.2 seconds for it and 0.1 more before the removal.
    runAction(act::sequence({
        act::delay(delay),
        act::call([this, bolt] { show(*bolt); }),
        act::repeat(act::sequence({act::delay(kFlickerSeconds), act::call([bolt] { flicker(*bolt); })}),
                    count),
        act::call([bolt] { bolt->sprite->runAction(act::fadeOut(kFadeSeconds)); }),
        act::delay(kFadeSeconds + kSecondsUntilRemoval),
        act::call([this, bolt] { remove(bolt); }),
    }));
}

Sprite* EffectThunderCreator::getThunderSprite(float width) {
    Sprite* sprite = Sprite::create(batch_->getTexture());
    if (width > 0) sprite->setTextureRect({0, 0, width, sprite->getContentSize().height});
    batch_->addChild(sprite);
    return sprite;
}

void EffectThunderCreator::show(ThunderData& bolt) {
    const Point way = bolt.to - bolt.from;
    const float stretch = 1 + randTool.nextFloat(-kStretchVariance, kStretchVariance);
    // The cut makes up for the scale: a way of 240 at a stretch of 1.2 takes 200 of the texture,
    // drawn 240 long. The lightning thus varies in grain but still reaches both ends.
    bolt.sprite = getThunderSprite(way.length() / stretch);
    bolt.sprite->setScaleX(stretch);
    bolt.sprite->setFlippedY(bolt.flipped);
    bolt.sprite->setRotation(-toDegrees(way.angle()));
    bolt.sprite->setPosition(batch_->toLocal(lerp(bolt.from, bolt.to, 0.5F)));
}

void EffectThunderCreator::remove(const ThunderData* bolt) {
    // The sprite goes first, since `bolt` dangles once its entry is erased.
    bolt->sprite->removeFromParent();
    // Compares addresses, as two bolts may have the same ends.
    bolts_.remove_if([bolt](const ThunderData& other) { return &other == bolt; });
}

void EffectThunderCreator::clearThunders() {
    // Must come before the clearing, or waiting steps would use pointers to erased entries.
    stopAllActions();
    bolts_.clear();
}
