// How the view of the country map moves: after a finger, and after the aircraft.
#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Maps/CountryMapScene.h"
#include "FrontEnd/Maps/GameAirline.h"
#include "FrontEnd/Maps/MapCommon.h"
#include "FrontEnd/Maps/MapPointItem.h"
#include "Screens/Common/DocumentParts.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

using engine::Point;
namespace act = engine::act;

namespace {
constexpr int kTakeOffFrame = 0;
constexpr int kLandingFrame = 1;
constexpr float kFlightSeconds = 2;
constexpr float kFollowInterval = 0.03F;
constexpr int kFollowSteps = 67;

float durationOf(const flash::SymbolItem* symbol) {
    return symbol ? symbol->getDuration() : 0;
}
}  // namespace

bool CountryMapScene::isOnMap(const Node* node) const {
    while (node && node != map_)
        node = node->getParent();
    return node != nullptr;
}

bool CountryMapScene::touchedBegin(Node* node, const engine::Touch& touch) {
    if (!HideCoverLayer::touchedBegin(node, touch)) return false;
    if (!isOnMap(node)) return true;

    const float panelTop = lowerPanel_->getPositionY() + lowerPanel_->getContentSize().height / 2;
    const flash::SymbolItem* globe = worldButton_->findSymbol("world_button");
    return MapFrameRect.contains(touch.location) && touch.location.y > panelTop &&
           !(globe && parts::rectangleOf(*globe).contains(touch.location));
}

void CountryMapScene::touchedBegin(flash::MySpriteBatchNode* part) {
    if (isOnMap(part)) lastDragPoint_.reset();
}

void CountryMapScene::touchedMove(flash::MySpriteBatchNode* part, Point point) {
    if (!isOnMap(part)) return;
    if (lastDragPoint_) {
        mapMoveSetup(point - *lastDragPoint_);
        mapMove(maps::kDragSeconds);
    }
    lastDragPoint_ = point;
}

void CountryMapScene::mapMoveSetup(Point fingerWay) {
    mover_.setMoveBy(map_->getPosition(), fingerWay, maps::kDragSeconds);
}

void CountryMapScene::mapMove(float seconds) {
    map_->setPosition(mover_.calTargetPos(seconds));
    mapMoveBoundCheck();
}

void CountryMapScene::mapMoveBoundCheck() {
    if (!pointsLayer_) return;
    const Point half = pointsLayer_->getContentSize().center();
    // A map too small for the frame keeps to its right and its bottom edge.
    const float x = std::min(map_->getPositionX(), MapFrameRect.minX() + half.x);
    const float y = std::max(map_->getPositionY(), MapFrameRect.maxY() - half.y);
    map_->setPosition(std::max(x, MapFrameRect.maxX() - half.x), std::min(y, MapFrameRect.minY() + half.y));
}

void CountryMapScene::centreMapOn(const Node& part) {
    map_->setPosition(map_->getPosition() + getContentSize().center() - CommonFunc::getWorldPosition(&part));
}

void CountryMapScene::callFuncUpdateSceneWithAircraft() {
    map_->setPosition(map_->getPosition() + toLocal(homePoint_) - toLocal(aircraft_->getWorldPosition()));
    mapMoveBoundCheck();
}

void CountryMapScene::setAircraftAtPoint(int pointID) {
    const PointItem* item = getPointItem(pointID);
    if (!item) return;
    if (!aircraft_) {
        aircraft_ = flash::FlashItem::createItemFromApp("country", "aircraft.fl");
        CommonFunc::addToParentTop(aircraft_, map_);
    }
    aircraft_->stopAll(false);
    aircraft_->setFrame(kTakeOffFrame);
    CommonFunc::setWorldPosition(aircraft_, item->getParkingPlace());
    callFuncUpdateSceneWithAircraft();
}

bool CountryMapScene::aircraftFlyFromPoint(int pointID) {
    const PointItem* from = getPointItem(pointID);
    const PointItem* to = getPointItem(pointID + 1);
    if (!from || !to || !from->nextLine) return false;

    setAircraftAtPoint(pointID);
    flash::SymbolItem* takeOff = aircraft_->findSymbol("fly");
    if (takeOff) takeOff->playWithCount(1);

    GameAirline* line = from->nextLine;
    line->initLintWithStartToEnd(from->getParkingPlace(), to->getParkingPlace());
    const act::Bezier& curve = line->getBezierConfig();
    const Point start = line->getStartPoint();
    aircraft_->runAction(act::sequence({
        act::delay(durationOf(takeOff)),
        act::bezierBy(kFlightSeconds, {curve.control1 - start, curve.control2 - start, curve.end - start}),
        act::call([this] { callFuncPlayAircraftDrop(); }),
        act::delay(durationOf(aircraft_->findSymbol("drop"))),
        act::call([this, line] { callFuncRemoveAircraftEffect(*line); }),
    }));
    line->setFollowAircraft(aircraft_);
    scheduleRepeat("follow", kFollowInterval, kFollowInterval, kFollowSteps,
                   [this](float) { callFuncUpdateSceneWithAircraft(); });
    engine::Audio::shared().playEffect("sound/airplan_c.wav");
    return true;
}

void CountryMapScene::callFuncPlayAircraftDrop() {
    aircraft_->setFrame(kLandingFrame);
    if (flash::SymbolItem* landing = aircraft_->findSymbol("drop")) landing->playWithCount(1);
}

void CountryMapScene::callFuncRemoveAircraftEffect(GameAirline& line) {
    line.setFollowAircraft(nullptr);
    GotoScene::NextAnimatePointID = GotoScene::kNone;
    setFlow(FLOW_TYPE::Tutorial);
}
