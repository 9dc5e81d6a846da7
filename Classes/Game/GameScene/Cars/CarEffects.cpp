/*
 * Plays a car's effects by hanging documents on its root. Flashes, pace lines and ice are loaded
 * at first need, kept in members and shown again for later plays, while lightning and shields are
 * loaded anew each time and remove themselves. One-shot timelines go through playOnce, whose
 * listener hides those that carry the hiding tag. A boost also acts on the root's parent, which
 * holds the flames and takes the lurch.
 */
#include "Game/GameScene/Cars/CarEffects.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Effects/ParticleSystem.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace act = engine::act;
using flash::FlashItem;
using flash::SymbolItem;

namespace {

// HideAtEnd passes over timelines without this tag. The ice's timeline is not given it, so the
// finished block stays in view.
constexpr int kHiddenAtEndTag = 6;
constexpr int kFireZ = 2;
constexpr int kMarkerPaceZ = 10;
constexpr float kExhaustShare = 0.2F;  // of the car's width, behind its middle
constexpr std::uint8_t kLightningOpacity = 50;
constexpr float kLightningSeconds = 5;
constexpr float kShieldSeconds = 10;
constexpr float kLargeIceScale = 1.5F;

struct Boost {
    std::size_t flash;
    bool bigFire;
    float reach;  // how far ahead of its place the car gets
    float secondsBack;
};
// Indexed by level. Levels 1 and 3 share a flash, so three documents serve four levels.
constexpr std::array<Boost, 4> kBoosts{{
    {0, false, 100, 1.0F},
    {1, false, 200, 1.2F},
    {2, true, 100, 1.0F},
    {1, true, 200, 1.2F},
}};

engine::Action* lurch(const Boost& boost) {
    constexpr float kWindUp = 50;
    return act::sequence({act::moveBy(0.1F, {-kWindUp, 0}), act::moveBy(0.2F, {kWindUp + boost.reach, 0}),
                          act::moveBy(boost.secondsBack, {-boost.reach, 0})});
}

/// Timelines hold their listener, so this is an object of its own: the car may be gone by their end.
class HideAtEnd : public engine::Object, public flash::PlayListener {
public:
    void finalEnd(flash::MySpriteBatchNode* timeline) override {
        if (timeline->getTag() == kHiddenAtEndTag) timeline->setShow(false);
    }
};

void playOnce(flash::MySpriteBatchNode* timeline) {
    if (!timeline) return;
    timeline->setShow(true);
    timeline->playWithCount(1, engine::make<HideAtEnd>());
}

template <class Timeline>
Timeline* hiddenUntilPlayed(Timeline* timeline) {
    if (timeline) {
        timeline->setTag(kHiddenAtEndTag);
        timeline->setShow(false);
    }
    return timeline;
}

}  // namespace

FlashItem* CarEffects::load(const std::string& file, int zOrder) {
    FlashItem* document = FlashItem::createItemFromApp("effect", file);
    root_.addChild(document, zOrder);
    return document;
}

// The index counts from 0 and the files from 1, so level 2 loads effect_01_1_3.fl. A level outside
// the table makes at() throw, which is why boost checks the range first.
FlashItem* CarEffects::getSpeedUpFlash(int level) {
    const std::size_t index = kBoosts.at(level).flash;
    FlashItem*& flash = flashes_.at(index);
    if (!flash) flash = hiddenUntilPlayed(load("effect_01_1_" + std::to_string(index + 1) + ".fl"));
    return flash;
}

void CarEffects::preload() {
    for (int level = 0; level < std::ssize(kBoosts); ++level)
        getSpeedUpFlash(level)->setShow(false);
}

void CarEffects::boost(int level, bool withFlash) {
    if (level < 0 || level >= std::ssize(kBoosts)) return;
    // Without a parent there is nothing to lurch or to hold the fire, yet the flash can still
    // play.
    if (engine::Node* parent = root_.getParent()) {
        fire(kBoosts.at(level).bigFire);
        parent->runAction(lurch(kBoosts.at(level)));
    }
    if (withFlash) playOnce(getSpeedUpFlash(level));
}

// The root must have a parent here. The reference is weak, so once a particle system is gone the
// next call makes a new one.
void CarEffects::fire(bool big) {
    auto& fire = fires_[big ? 1 : 0];
    if (!fire)
        fire = engine::ParticleSystem::create(big ? "big_speedup_fire.plist" : "small_speedup_fire.plist");
    if (!fire) return;

    engine::Node* parent = root_.getParent();
    CommonFunc::safeAddChild(parent, fire, kFireZ);
    // A big fire that is still emitting is left to go on, while a small one starts over at each
    // boost.
    if (!big || !fire->isEmitting()) fire->restart();
    // For a root 210 wide this is 42 to the left.
    const engine::Point toExhaust(-kExhaustShare * root_.getContentSize().width, 0);
    fire->setPosition(parent->toLocal(root_.getWorldPosition() + toExhaust));
}

void CarEffects::showPace(Pace pace) {
    FlashItem*& document = paces_.at(static_cast<std::size_t>(pace));
    if (!document) document = load(pace == Pace::Faster ? "effect_01_1.fl" : "effect_01_2.fl");
    playOnce(document);
}

void CarEffects::showMarkerPace(Pace pace) {
    if (!markerPaces_[0]) {
        FlashItem* document = load("effect_01_13.fl", kMarkerPaceZ);
        document->setTag(kHiddenAtEndTag);
        markerPaces_ = {hiddenUntilPlayed(document->findSymbol("e1")),
                        hiddenUntilPlayed(document->findSymbol("e2"))};
    }
    playOnce(markerPaces_.at(static_cast<std::size_t>(pace)));
}

void CarEffects::showLightning() {
    FlashItem* document = load("effect_01_36.fl");
    document->playWithCount(1);
    document->setOpacity(kLightningOpacity);
    document->runAction(act::sequence({act::delay(kLightningSeconds), act::removeSelf()}));
}

// The rising part plays once, then the standing part is up for ten seconds: a rise of 0.5 seconds
// means removal after 10.5. Without a rising part the first delay is 0.
void CarEffects::showShield() {
    constexpr int kRisingFrame = 1;
    constexpr int kStandingFrame = 2;
    FlashItem* document = load("effect_01_38.fl");
    document->gotoAndStop(kRisingFrame);
    SymbolItem* rising = document->findSymbol("e2");
    if (rising) rising->playWithCount(1);
    // The sequence runs on the document itself, so this is not called once the document is gone.
    const auto stand = [document] {
        document->setFrame(kStandingFrame);
        if (SymbolItem* standing = document->findSymbol("e3")) standing->play();
    };
    document->runAction(act::sequence({act::delay(rising ? rising->getDuration() : 0), act::call(stand),
                                       act::delay(kShieldSeconds), act::removeSelf()}));
}

void CarEffects::freeze(bool large) {
    if (!ice_) {
        ice_ = load("effect_01_33.fl");
        ice_->stopAll(true);
        ice_->setFrame(1);
        freezing_ = ice_->findSymbol("e2");
    }
    ice_->setShow(true);
    // Set at each freeze, since the document is reused and would otherwise keep the scale of an
    // earlier one.
    ice_->setScale(large ? kLargeIceScale : 1);
    playOnce(freezing_);
    if (SymbolItem* block = freezing_ ? freezing_->findSymbolItem("ice") : nullptr) block->play();
    engine::Audio::shared().playEffect("sound/icedonuts.wav");
    frozen_ = true;
}

// Frames count from 0, so the last of 30 is 29. Before the first freeze there is no timeline, and
// nothing happens.
void CarEffects::skipFreezing() {
    if (freezing_) freezing_->gotoAndStop(freezing_->getTotalFrames() - 1);
}

// The document is hidden rather than removed, ready for the next freeze.
void CarEffects::thaw() {
    frozen_ = false;
    if (!ice_) return;
    ice_->stopAll(true);
    ice_->setShow(false);
}
