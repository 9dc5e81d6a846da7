/*
 * Shows the race from the side, with the local car held in place and the rest laid out relative to
 * it. An update turns the local racer's distance into scroll_, steps the road by the change,
 * places the cars around basePosition_ and then draws the scenery for the same scroll_. A corner
 * adds a shared slide to the cars' positions, bends the road and clears decorations from the bend.
 * road_ and scenery_ are null until randRaceMap has run, so updates and corners must come after
 * it.
 */
#include "Game/GameScene/View/RaceLayer.h"

#include <algorithm>
#include <cmath>

#include "DataBase/DataBase.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Stage.h"
#include "Game/GameScene/Cars/Car.h"
#include "Game/GameScene/Cars/PlayCar.h"
#include "Game/GameScene/Racers/Player.h"
#include "Game/GameScene/Racers/PlayerManager.h"
#include "Game/GameScene/View/RaceRoad.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

using engine::Point;

namespace {

constexpr engine::Size kViewSize{640, 500};
constexpr std::array<float, 4> kLifts{-215, -105, -40, 5};  // by zoom
constexpr int kFirstZoomWithAllLanes = 2;
constexpr int kNearestCarZ = 20;
constexpr int kCornerScaleTag = 22;
constexpr float kCornerSeconds = 1;

float windowWidth() {
    return engine::Stage::shared().size().width;
}

RaceScenery::Span sightAt(int zoomIndex) {
    // A smaller scale shows more on both sides of the middle: 0 to 640 at scale 1, but -320 to 960
    // at 0.5.
    const float half = kViewSize.width / RaceLayer::RACE_SCALE_ARRAY2.at(zoomIndex) / 2;
    return {kViewSize.width / 2 - half, kViewSize.width / 2 + half};
}

/// The tires turn once to three times their own pace, between a crawl and top speed. Only the local car's
/// stop at a standstill; a rival's roll on as they last did.
void rollTires(Car& car, const Player& racer, bool isLocal) {
    constexpr float kStandstill = 0.01F;
    constexpr float kCrawl = 10;
    constexpr float kTopSpeed = 180;
    const float speed = racer.getSpeed();
    if (speed >= kStandstill) {
        car.playTireRun();
        // A speed of 95 is halfway and gives 2; below 10 the scale stays at 1, and above 180 at 3.
        car.setTireTimeScale(1 + 2 * (std::clamp(speed, kCrawl, kTopSpeed) - kCrawl) / (kTopSpeed - kCrawl));
    } else if (isLocal) {
        car.stopTireRun();
    }
}

void approach(float& value, float& velocity, float target, float dt) {
    const float next = value + velocity * dt;
    // A step is taken while it ends nearer the target; otherwise the value snaps to the target and
    // stops. From 250 towards 256, a step of 25 would end 19 off instead of 6, so the value
    // becomes 256. With a dt of 0 nothing changes, and the velocity is kept.
    if (std::abs(target - next) < std::abs(target - value)) {
        value = next;
    } else if (dt > 0) {
        value = target;
        velocity = 0;
    }
}

}  // namespace

void RaceLayer::Slide::advance(float dt) {
    approach(offset.x, velocity.x, target.x, dt);
    approach(offset.y, velocity.y, target.y, dt);
}

RaceLayer* RaceLayer::create(const PlayerManager* manager, int backgroundID, float realLength, int terrain) {
    auto* view = engine::make<RaceLayer>(manager, backgroundID, terrain);
    view->randRaceMap(realLength, view->getPlayCount() - 1);
    view->initPlayCars();
    return view;
}

RaceLayer::RaceLayer(const PlayerManager* manager, int backgroundID, int terrain)
    : manager_(manager), backgroundID_(backgroundID), terrain_(terrain) {
    setContentSize(kViewSize);
    setAnchorPoint({0.5F, 0});
}

// Defined here, where RaceRoad and RaceScenery are complete types, as their unique_ptrs need.
RaceLayer::~RaceLayer() = default;

void RaceLayer::randRaceMap(float length, int zoomIndex) {
    zoomIndex_ = std::clamp(zoomIndex, 0, static_cast<int>(RACE_SCALE_ARRAY2.size()) - 1);
    setScale(RACE_SCALE_ARRAY2.at(zoomIndex_));
    // The lift depends on the zoom, so the position is worked out again from the stored, unlifted
    // one.
    setNoScalePosition(noScalePosition_.x, noScalePosition_.y);

    // The old road and scenery go, while the holders stay with their cars. This must come before
    // the new road adds its pieces, and it walks a copy because removal changes the list of
    // children.
    for (const auto& child : std::vector(getChildren())) {
        if (std::ranges::find(holders_, child.get()) == holders_.end()) removeChild(child);
    }
    scenery_ = std::make_unique<RaceScenery>(*this, DataBase::share()->getRaceBgInfo(backgroundID_), length);
    road_ = std::make_unique<RaceRoad>(*this, terrain_, sightAt(zoomIndex_),
                                       zoomIndex_ >= kFirstZoomWithAllLanes);
    updateBG();
}

void RaceLayer::initPlayCars() {
    for (engine::Node* holder : std::exchange(holders_, {}))
        holder->removeFromParent(false);
    for (int i = 0; i < getPlayCount(); ++i) {
        Car& car = *getPlayCarAtIndex(i)->getNormalCar();
        // updateCarPostion overwrites the car's own position, so a lurch moves the holder instead,
        // and the two add up.
        engine::Node* holder = holders_.emplace_back(engine::make<engine::Node>());
        addChild(holder, kNearestCarZ - i);
        CommonFunc::safeAddChild(holder, car.getBody(), kNearestCarZ - i);
        car.setPosition(windowWidth() / 2, laneY(i));
        car.stopTireRun();
        if (getPlayCarAtIndex(i)->getPlayer()->isMe()) basePosition_ = car.getPosition();
    }
}

void RaceLayer::initAllPosition() {
    scroll_ = 0;
    setCrossCornerBg(0);
    // Drops the glide back that ending the corner has just set up, so the cars return at once. The
    // update then takes the scroll from the local racer's distance, which must be back at its
    // start by then.
    slide_ = {};
    update(0);
}

void RaceLayer::setNoScalePosition(float x, float y) {
    noScalePosition_ = {x, y};
    setPosition(x, y + kLifts.at(zoomIndex_));
}

void RaceLayer::update(float dt) {
    updateCarPostion(dt);
    updateBG();
}

void RaceLayer::updateBG() {
    // Outside a corner the span is empty and overlaps nothing, so no decoration is left out.
    scenery_->draw(scroll_, sightAt(zoomIndex_),
                   curveDirection_ != 0 ? road_->curveSpan() : RaceScenery::Span{});
}

void RaceLayer::updateCarPostion(float dt) {
    const Player* me = manager_ ? manager_->getMe() : nullptr;
    if (!me) return;
    const float scrollBefore = std::exchange(scroll_, me->getMoveDistance() * viewRate());
    road_->advance(scroll_ - scrollBefore);
    slide_.advance(dt);

    const Point offset = slide_.offset - Point(giveWay(), 0);
    int markersAhead = 0;
    int markersBehind = 0;
    for (int i = 0; i < getPlayCount(); ++i) {
        PlayCar& sprite = *getPlayCarAtIndex(i);
        const Player& racer = *sprite.getPlayer();
        rollTires(*sprite.getNormalCar(), racer, &racer == me);
        sprite.getNormalCar()->setPosition((&racer == me ? basePosition_ : rivalPosition(i)) + offset);
        // Sight is judged by the position set just above, so this has to follow it.
        sprite.switchMode(isInSight(sprite));
        if (sprite.isNormal()) continue;
        // Total distances decide the side, laps included, and a tie counts as ahead. The two sides
        // number their markers separately from 0.
        const bool ahead = racer.getMoveDistance() >= me->getMoveDistance();
        placeMarker(sprite, ahead, ahead ? markersAhead++ : markersBehind++);
    }
}

/// How far the whole field gives way to the left, so that the local car stays whole on screen: a boost's
/// lurch in a corner towards the viewer would otherwise carry half of it out for a moment.
float RaceLayer::giveWay() const {
    constexpr float kMargin = 8;
    for (int i = 0; i < getPlayCount(); ++i) {
        const Car& mine = *getPlayCarAtIndex(i)->getNormalCar();
        const bool hasHolder = static_cast<std::size_t>(i) < holders_.size();
        if (!getPlayCarAtIndex(i)->getPlayer()->isMe() || !mine.getBody() || !hasHolder) continue;
        const float halfWidth = mine.getWidth() * mine.getBody()->getScaleX() / 2;
        const float front = holders_.at(i)->getPositionX() + basePosition_.x + slide_.offset.x + halfWidth;
        // At scale 1 the limit is 640 - 8 = 632: a base of 320, a slide of 256 and a half width of
        // 80 reach 656, so the field moves 24 to the left.
        return std::max(0.F, front - (sightAt(zoomIndex_).right - kMargin));
    }
    return 0;
}

/// Before the corner's slide.
Point RaceLayer::rivalPosition(int index) const {
    // Lanes close up where the road turns away, so that the far ones stay on it.
    constexpr float kTurningAway = 2;
    constexpr float kClosedUp = 0.2F;
    float y = laneY(index);
    // With the local car at 65, a lane at 165 closes up to 85.
    if (slide_.offset.y > kTurningAway && y > basePosition_.y) y = std::lerp(basePosition_.y, y, kClosedUp);
    return {basePosition_.x + lead(*getPlayCarAtIndex(index)->getPlayer()), y};
}

void RaceLayer::placeMarker(PlayCar& rival, bool ahead, int below) {
    if (!rival.getFrame()) return;
    // The first marker stands just under the top bar, so the others hang below it, overlapping a little,
    // rather than climbing off the screen.
    constexpr float kHangingPitch = 62;
    const engine::Size bubble = rival.getFrame()->getContentSize();
    // Worked out in the parent's space from the unlifted position, so zoom and lift do not move
    // the marker. A bubble 80 high has its first place 40 above that position and its second 22
    // below it.
    Point place = noScalePosition_ + Point(ahead ? kViewSize.width - bubble.width / 2 : bubble.width / 2,
                                           bubble.height / 2 - kHangingPitch * static_cast<float>(below));
    if (getParent()) place = getParent()->toWorld(place);
    rival.setFrameDir(ahead);
    rival.setWorldPosition(place.x, place.y);
}

void RaceLayer::setCrossCornerBg(int direction) {
    constexpr float kNearScale = 1.3F;
    constexpr float kFarScale = 0.7F;
    curveDirection_ = direction;
    road_->bend(direction);

    float scale = 1;
    slide_.target = {};
    if (direction != 0) {
        scale = direction == 1 ? kNearScale : kFarScale;
        slide_.target = direction == 1 ? RightTargetOff : LeftTargetOff;
    }
    // Measured from where the slide is now, so a corner that ends halfway turns back without a
    // jump: from 128 it returns at 128 a second.
    slide_.velocity = (slide_.target - slide_.offset) / kCornerSeconds;

    for (int i = 0; i < getPlayCount(); ++i) {
        Car& car = *getPlayCarAtIndex(i)->getNormalCar();
        // A scaling still under way from the last change would pull against the new one.
        car.stopAction(car.getActionByTag(kCornerScaleTag));
        if (isInSight(*getPlayCarAtIndex(i)))
            car.runAction(engine::act::tagged(kCornerScaleTag, engine::act::scaleTo(kCornerSeconds, scale)));
        else
            car.setScale(1);
    }
}

float RaceLayer::laneY(int index) const {
    const int lanes = static_cast<int>(CARS_SETY_ARRAY2.size());
    // With two racers the indices 0 and 1 become lanes 2 and 3, at 135 and 210. More racers than
    // lanes can give a negative index, which is raised to 0.
    return CARS_SETY_ARRAY2.at(std::max(0, lanes - getPlayCount() + index)) -
           getPlayCarAtIndex(index)->getNormalCar()->getBottomOffY();
}

float RaceLayer::viewRate() const {
    return manager_->getLapLength() > 0 ? getViewLength() / manager_->getLapLength() : 0;
}

/// How far the rival is ahead of the local racer in the view, the shorter way round the track.
float RaceLayer::lead(const Player& rival) const {
    const float lap = manager_->getLapLength();
    if (lap <= 0) return 0;
    const float direct =
        (std::fmod(rival.getMoveDistance(), lap) - std::fmod(manager_->getMe()->getMoveDistance(), lap)) *
        viewRate();
    // On a ring of 2560 with a lap of 32, a rival at 33 and the local racer at 31 differ by -2400
    // directly but by 160 the other way round, so the rival is 160 ahead.
    const float around = direct >= 0 ? direct - getViewLength() : direct + getViewLength();
    return std::abs(direct) <= std::abs(around) ? direct : around;
}

bool RaceLayer::isInSight(const PlayCar& sprite) const {
    const Car& car = *sprite.getNormalCar();
    return std::abs(car.getPosition().x - kViewSize.width / 2) <= kViewSize.width / 2 + car.getWidth();
}

bool RaceLayer::isEnemyCloseMe() const {
    constexpr float kLevel = 5;
    constexpr float kCloseShare = 0.6F;
    if (!manager_ || !manager_->getMe()) return false;
    for (int i = 0; i < getPlayCount(); ++i) {
        const float gap = -lead(*manager_->getPlayAtIndex(i));
        // The local racer's own gap is 0 and fails the first test, so it needs no exclusion.
        if (gap > kLevel && gap < kCloseShare * windowWidth()) return true;
    }
    return false;
}

Point RaceLayer::getCarWorldPosition() const {
    const PlayCar* local = getPlayCarAtIndex(0);
    return local ? local->getWorldPosition() : Point();
}

int RaceLayer::getPlayCount() const {
    return manager_ ? manager_->getPlayCount() : 0;
}

PlayCar* RaceLayer::getPlayCarAtIndex(int index) const {
    return manager_ ? manager_->getPlayCarAtIndex(index) : nullptr;
}

float RaceLayer::getViewLength() const {
    return scenery_->length();
}
