/*
 * Sends bubbles, trails and numbers across the scene from the board to the car, the gauges or the
 * rivals. Frequent effects borrow an instance from a pool through fly() and burst() and give it
 * back when its animation ends; rarer ones load a document of their own, which is removed at the
 * end. Delayed steps run as actions on scene nodes and many capture this object, so it must live
 * until they have run or the scene has dropped them.
 */
#include "Game/GameScene/Feedback/RaceEffects.h"

#include <algorithm>
#include <cmath>

#include "Engine/Actions/Actions.h"
#include "Engine/Text/Label.h"
#include "Game/GameScene/Cars/PlayCar.h"
#include "Game/GameScene/Effects/Tools/NodeEffectActions.h"
#include "Game/GameScene/Feedback/MotionTrail.h"
#include "Game/GameScene/Feedback/PlayOnce.h"
#include "Game/GameScene/Flow/RaceDepth.h"
#include "Game/GameScene/Hud/PanelGameInfo.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Toolkit/Labels/StripLabel.h"
#include "Toolkit/Pools/AnimateManager.h"
#include "flash/FlashItem.h"

using engine::Point;
namespace act = engine::act;

namespace {

// A bubble's document has the bubble on its first frame and a burst on its second; the symbols are in that
// order too.
constexpr int kBubble = 0;
constexpr int kBurst = 1;

constexpr int kLargePool = 5;
constexpr float kLinkFlight = MotionTrail::kSecondsPerLeg;
constexpr float kSpecialFlight = 0.6F;
// Counted from the start of the link's effect: the first flight lands at 0.5 seconds, the second
// sets off at 0.9 and lands at 1.4.
constexpr float kOnwardDelay = 0.9F;
constexpr float kFuelNumberDelay = 0.6F;
// Falls between the two flights' ends, half a second after the first bubble has reached the car.
constexpr float kSpeedUpDelay = 1;
constexpr float kFuelFontSize = 30;
constexpr int kTankSteps = 5;

std::string wholeNumber(float value) {
    return std::to_string(static_cast<int>(value));
}

/// The point of a link that is nearest to the average of them all.
Point centreOf(const std::vector<Point>& points) {
    // Without this the sum would be divided by zero and the end iterator dereferenced.
    if (points.empty()) return {};
    Point sum;
    for (const Point point : points)
        sum += point;
    const Point average = sum / static_cast<float>(points.size());
    // Answers one of the given points, so the effect starts on a piece and not in a gap. For x
    // values 0, 30 and 90 the average is 40, and the distances 40, 10 and 50 choose 30. On a tie
    // the earlier point wins.
    return *std::min_element(points.begin(), points.end(), [average](Point a, Point b) {
        return a.distanceTo(average) < b.distanceTo(average);
    });
}

}  // namespace

// The pools are made through scene_, which must therefore stay declared before them. The order of
// the files in links_ must follow the order of the kinds from Speed to Fuel, because linkPool()
// finds a pool by position.
RaceEffects::RaceEffects(engine::Node& scene, const PlayerManager& racers, const PanelGameInfo& hud,
                         Point lapGauge)
    : scene_(scene),
      racers_(racers),
      hud_(hud),
      lapGauge_(lapGauge),
      links_{makePool("effect_01_14_1.fl", kLargePool), makePool("effect_01_14_3.fl", kLargePool),
             makePool("effect_01_14.fl", kLargePool), makePool("effect_01_14_2.fl", kLargePool)},
      colorBubbles_(makePool("effect_01_32.fl", 1)),
      iceBubbles_(makePool("effect_01_33.fl", kIceBubblePool)),
      roundBubbles_(makePool("effect_02_5.fl", 1)),
      blasts_(AnimateManager::newInstanceWithPreloadNum(&scene, race_depth::kBubbles, "effect",
                                                        "effect_01_34.fl", {}, kBlastPool)) {}

// Defined here because the header only declares AnimateManager, while releasing the pools may need
// the full type.
RaceEffects::~RaceEffects() = default;

RaceEffects::Pool RaceEffects::makePool(const std::string& file, int preload) const {
    // The order of the two symbols gives them the indices kBubble and kBurst.
    return AnimateManager::newInstanceWithPreloadNum(&scene_, race_depth::kBubbles, "effect", file,
                                                     {"e1", "e2"}, preload);
}

AnimateManager& RaceEffects::linkPool(int kind) const {
    // Speed takes slot 0. A kind outside the range borrows the pool of Turn, so that the index
    // never leaves the array.
    const bool isKnown = kind >= NormalDonutType::Speed && kind <= NormalDonutType::Fuel;
    return *links_[static_cast<std::size_t>((isKnown ? kind : NormalDonutType::Turn) -
                                            NormalDonutType::Speed)];
}

PlayCar* RaceEffects::myCar() const {
    return racers_.getMe()->getPlayCar();
}

// Plays only the burst half of a document at a fixed place. The instance returns to its pool when
// the burst symbol's play ends.
void RaceEffects::burst(AnimateManager& pool, Point at) {
    AnimationInfo* instance = pool.getNew();
    instance->getFlash()->setPosition(at);
    instance->getFlash()->setFrame(kBurst);
    playOnce(instance->getSymbolAtIndex(kBurst), [instance] { instance->releaseInstace(); });
}

void RaceEffects::fly(AnimateManager& pool, const Flight& flight, std::function<void()> onArrival) {
    AnimationInfo* instance = pool.getNew();
    flash::FlashItem* bubble = instance->getFlash();
    bubble->setPosition(flight.from);
    bubble->setFrame(kBubble);  // the pool hands out a document with both its symbols showing
    // With a delay the bubble waits unseen at its start until the sequence shows it; without one
    // it must be visible at once.
    bubble->setVisible(flight.delay <= 0);
    if (!flight.still) instance->getSymbolAtIndex(kBubble)->play();
    bubble->runAction(
        act::sequence({act::delay(flight.delay), act::show(), act::moveTo(flight.seconds, flight.to),
                       act::call([instance, onArrival = std::move(onArrival)] {
                           // Given back before the callback runs, so that a burst() from the same
                           // pool can take this instance again. The colour and round pools start
                           // with just one.
                           instance->releaseInstace();
                           if (onArrival) onArrival();
                       })}));
}

// Bursts each piece of the link, then shows the gain from one central piece. Fuel flies straight
// to the oil bar with its amount; the other kinds float the speed gained and go on to
// playSpeedGain(), which also shows the fuel spent.
void RaceEffects::playLink(const std::vector<Point>& points, int kind, bool isCombo, float speed,
                           float fuel) {
    for (const Point point : points)
        burst(linkPool(kind), point);
    const Point centre = centreOf(points);

    if (kind == NormalDonutType::Fuel) {
        fly(linkPool(kind), {.from = centre,
                             .to = hud_.getOilBarCenterWorldPosition(),
                             .seconds = kLinkFlight,
                             .still = true});
        floatAtFuelGauge(NumberLabel::create(wholeNumber(fuel), "image", "deduction.png", 14));
        return;
    }
    NumberLabel* gain = NumberLabel::create(wholeNumber(speed), "image", "best_time.png", 10);
    scene_.addChild(gain, race_depth::kNumbers);
    NodeEffectActions::runNumberEff(gain, centre, true);
    playSpeedGain(kind, centre, isCombo, fuel);
}

void RaceEffects::playSpeedGain(int kind, Point centre, bool isCombo, float fuel) {
    // Read once, so the first leg ends exactly where the second begins, even if the car has moved
    // by then.
    const Point car = myCar()->getWorldPosition();
    for (const Flight& leg :
         {Flight{centre, car, kLinkFlight}, Flight{car, lapGauge_, kLinkFlight, kOnwardDelay}}) {
        // The trail takes kSecondsPerLeg for its leg, the same as kLinkFlight, so it and the
        // bubble arrive together. The trail curves while the bubble flies straight.
        createMoveStreak(leg.delay, {leg.from, leg.to});
        fly(linkPool(kind), leg);
    }
    // The sign is written by hand and the amount made positive, so 12.7 and -12.7 both show as
    // -12.
    floatAtFuelGauge(engine::Label::create("-" + wholeNumber(std::abs(fuel)), "", kFuelFontSize));

    // Plain links give 0, or 1 with a combo; Turbo gives 2, or 3 with a combo.
    const int level = (kind == NormalDonutType::Turbo ? 2 : 0) + (isCombo ? 1 : 0);
    scene_.runAction(act::sequence(
        {act::delay(kSpeedUpDelay), act::call([this, level] { myCar()->playSpeedUp(level); })}));
}

void RaceEffects::createMoveStreak(float delay, const std::vector<Point>& points) {
    scene_.addChild(engine::make<MotionTrail>(delay, points), race_depth::kTrails);
}

void RaceEffects::floatAtFuelGauge(engine::Node* number) {
    scene_.addChild(number, race_depth::kNumbers);
    NodeEffectActions::runNumberEff(number, kFuelNumberDelay, hud_.getOilBarCenterWorldPosition(), true);
}

void RaceEffects::playRoundBonus(float delay) {
    // The bubble flies to where the car is at the time of the call, but the burst asks again and
    // appears where the car is on arrival.
    fly(*roundBubbles_,
        {hud_.getRoundTimeBarCenterWorldPosition(), myCar()->getWorldPosition(), kSpecialFlight, delay},
        [this] { burst(*roundBubbles_, myCar()->getWorldPosition()); });
}

// The document belongs to no pool, so the caller has to see to its removal.
flash::FlashItem* RaceEffects::addDocument(const std::string& file, Point at) {
    auto* document = flash::FlashItem::createItemFromApp("effect", file);
    scene_.addChild(document, race_depth::kBanners);
    document->setPosition(at);
    return document;
}

void RaceEffects::flyDocument(const std::string& file, Point from, Point to,
                              std::function<void(flash::FlashItem*)> onArrival) {
    flash::FlashItem* bubble = addDocument(file, from);
    bubble->findSymbol("e1")->play();
    // The bubble runs this action itself, so it still exists when the callback receives it.
    bubble->runAction(act::sequence(
        {act::moveTo(kSpecialFlight, to), act::call(std::bind_front(std::move(onArrival), bubble))}));
}

void RaceEffects::playDonut12DeleteEffect(Point from) {
    flyDocument("effect_01_35.fl", from, hud_.getOilBarCenterWorldPosition(),
                [this](flash::FlashItem* bubble) { fillTank(bubble); });
}

// Fills the tank in step with the splash. With 40 of 100 in the tank, each of the 5 steps adds 12
// after a fifth of the splash's duration, and a last top-up follows.
void RaceEffects::fillTank(flash::FlashItem* bubble) {
    bubble->setFrame(kBurst);
    flash::SymbolItem* splash = bubble->findSymbol("e2");
    splash->playWithCount(1);

    const Player* me = racers_.getMe();
    // The limit at 0 keeps an overfull tank from being drained by negative portions.
    const float portion = std::max(me->getCarMaxOil() - me->getOil(), 0.0F) / kTankSteps;
    std::vector<engine::Action*> steps;
    for (int i = 0; i < kTankSteps; ++i) {
        steps.push_back(act::delay(splash->getDuration() / kTankSteps));
        steps.push_back(act::call([this, portion] { callFuncAdcOilByValue(portion); }));
    }
    // Links may have burnt some more meanwhile.
    steps.push_back(act::call([this] { callFuncAddFullOil(); }));
    // Must come last, since the bubble runs this very sequence.
    steps.push_back(act::removeSelf());
    bubble->runAction(act::sequence(steps));
}

void RaceEffects::callFuncAdcOilByValue(float fuel) const {
    racers_.getMe()->addOil(fuel);
}

void RaceEffects::callFuncAddFullOil() const {
    // Adds a whole tank's worth whatever the present level; any cap on the total is for addOil()
    // to keep.
    callFuncAdcOilByValue(racers_.getMe()->getCarMaxOil());
}

void RaceEffects::playDonut14DeleteEffect(Point from) {
    // The car is looked up again on arrival; the bubble is removed without a burst of its own.
    flyDocument("effect_01_38.fl", from, myCar()->getWorldPosition(), [this](flash::FlashItem* bubble) {
        myCar()->playDonut14Effect();
        bubble->removeFromParent();
    });
}

void RaceEffects::playDonut16DeleteEffect(Point at) {
    flash::FlashItem* shower = addDocument("effect_01_37.fl", at);
    flash::SymbolItem* stars = shower->findSymbol("gold_boom");
    stars->playWithCount(1);
    // The wait equals one play of the stars, so the document goes as they finish.
    shower->runAction(act::sequence({act::delay(stars->getDuration()), act::removeSelf()}));
}

void RaceEffects::playColorBubbleToMyCar(Point from) {
    fly(*colorBubbles_, {from, myCar()->getWorldPosition(), kSpecialFlight},
        [this] { burst(*colorBubbles_, myCar()->getWorldPosition()); });
}

// Sends one bubble to each car but the player's. The callback keeps a bare pointer, so a car must
// live until its bubble lands, 0.6 seconds later.
void RaceEffects::playIceBubbleToOtherCar(Point from) {
    for (int i = 0; i < racers_.getPlayCount(); ++i) {
        PlayCar* car = racers_.getPlayCarAtIndex(i);
        if (car != myCar())
            fly(*iceBubbles_, {from, car->getWorldPosition(), kSpecialFlight}, [car] { car->playIce(); });
    }
}

void RaceEffects::playBombEffect(Point at) {
    AnimationInfo* blast = blasts_->getNew();
    blast->getFlash()->setPosition(at);
    // Here the document's own timeline is played, not one of its symbols, as this pool was made
    // with an empty symbol list.
    playOnce(blast->getFlash(), [blast] { blast->releaseInstace(); });
}
