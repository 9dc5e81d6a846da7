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

// The plane rests beside its stage, so that it covers neither the number nor the names around it: the
// document stands "fly" and "drop" in parts of their own, away from the aircraft's point. Those parts are not
// turned with the flight line, so the plane rests in the same place whichever way it came; they step onto the
// line as it takes off, and back again as it lands.
constexpr const char* kTakeOffPlace = "fly_place";
constexpr const char* kLandingPlace = "drop_place";
constexpr float kStepEase = 2;

/// Moves a part that holds the plane between its resting place and the line, in the given time.
void step(flash::FlashItem& aircraft, const char* place, Point rest, bool ontoTheLine, float seconds) {
    engine::Node* holder = aircraft.findSymbol(place);
    if (!holder) return;
    holder->stopAllActions();
    holder->setPosition(ontoTheLine ? rest : Point{});
    engine::Action* move = act::moveTo(seconds, ontoTheLine ? Point{} : rest);
    holder->runAction(ontoTheLine ? act::easeIn(move, kStepEase) : act::easeOut(move, kStepEase));
}

/// Puts a part that holds the plane at its resting place at once.
void rest(flash::FlashItem& aircraft, const char* place, Point rest) {
    if (engine::Node* holder = aircraft.findSymbol(place)) {
        holder->stopAllActions();
        holder->setPosition(rest);
    }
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
        aircraft_ = takeDocument("country", kAircraftFile);
        CommonFunc::addToParentTop(aircraft_, map_);
        if (const engine::Node* place = aircraft_->findSymbol(kTakeOffPlace))
            aircraftRest_ = place->getPosition();
    }
    aircraft_->stopAll(false);
    aircraft_->setFrame(kTakeOffFrame);
    for (const char* place : {kTakeOffPlace, kLandingPlace})
        rest(*aircraft_, place, aircraftRest_);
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
    step(*aircraft_, kTakeOffPlace, aircraftRest_, true, durationOf(takeOff));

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
    flash::SymbolItem* landing = aircraft_->findSymbol("drop");
    if (landing) landing->playWithCount(1);
    step(*aircraft_, kLandingPlace, aircraftRest_, false, durationOf(landing));
}

void CountryMapScene::callFuncRemoveAircraftEffect(GameAirline& line) {
    line.setFollowAircraft(nullptr);
    GotoScene::NextAnimatePointID = GotoScene::kNone;
    setFlow(FLOW_TYPE::Tutorial);
}
