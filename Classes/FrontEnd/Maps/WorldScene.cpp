/*
 * Builds the world map with its countries and close button, then turns touches into drags, zooms
 * and choices. A touch starts by clearing the drag state, its moves shift the map, and its end
 * counts as a tap only if the finger stayed near its start. Dragging and zooming share the map's
 * position and the zoom factor, and both finish by checking the limits. Choosing an open country
 * stores its number before the scene changes, while closing leaves the stored number alone.
 */
#include "FrontEnd/Maps/WorldScene.h"

#include <utility>

#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Maps/MapCommon.h"
#include "FrontEnd/TransationLoadindLayer.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "flash/FlashItem.h"

using engine::Point;
using flash::FlashItem;

namespace {
constexpr engine::ColorAlpha kSea{116, 219, 225, 255};
constexpr Point kFirstView{-400, 500};
constexpr Point kCloseButtonInset{60, 110};
constexpr int kFlagZOrder = 100;

enum AreaFrame { LockedArea = 0, OpenArea = 1, CurrentArea = 2 };
enum ButtonFrame { LockedButton = 0, OpenButton = 1 };

constexpr float kTapRadius = 9;
constexpr int kTapsToZoom = 2;

// How far the limits of the map's position lie from those that would just fill the window.
constexpr float kUpperLimitShift = 400;
constexpr float kLowerYLimitShift = 200;
constexpr float kRebound = 20;
constexpr float kReboundSeconds = 0.1F;

// Without a stage the answer is 0, and as countries count from 1, none is then open.
int countryOf(const PointInfo* stage) {
    return stage ? stage->getCountryID() : 0;
}

std::string buttonName(int country) {
    return "button_" + std::to_string(country);
}
}  // namespace

engine::Scene* WorldScene::scene() {
    return GameUISetting::sceneOf(engine::make<WorldScene>());
}

WorldScene::WorldScene() {
    const DataBase& store = *DataBase::share();
    openCountries_ = countryOf(store.getSafePointInfoByID(store.getPointID()));
    countryCount_ = countryOf(store.getEndPointInfo());

    auto* cover = TransationLoadindLayer::createAddToNode(this, TransationLoadindLayer::kZOrder);
    cover->play();
    loadMap();
    loadCloseButton();
    setMyDataPanelTouchedEnable(true);
    cover->close();
    TutorialInitWithLayerID(VontrelTutorial::LayerWorld);
}

void WorldScene::loadMap() {
    // The sea hides the common background, which is then not worth drawing.
    addChild(maps::createBackdrop(kSea, getContentSize()));
    getBackground()->setVisible(false);
    schedule("background", 0, [this](float) { getBackground()->setVisible(isCovered(map_)); });

    map_ = FlashItem::createItemFromApp("country", "world_map.fl");
    addChild(map_);
    map_->stopAll(false);
    map_->setSymbolActionListener(this);
    addLockSymbleItemAction(map_, this);
    map_->setPosition(kFirstView);
    mover_.setEaseScale(maps::kDragShare);
    zoomer_.init(map_, map_->getAnchorPoint());
    // Goes through the method and not straight to the zoomer, so that the stored factor, on which
    // the limits depend, agrees with the picture.
    zoomPic(kFarZoom);

    for (int country = 1; country <= countryCount_; ++country)
        loadCountry(country);
    // A stage ID beyond the last one means that the player has passed the final stage.
    if (DataBase::share()->getPointID() > DataBase::share()->getEndPointID())
        parts::setShown(map_, "clouds1", false);
}

void WorldScene::loadCountry(int country) {
    const bool isOpen = country <= openCountries_;
    // With three open countries, 1 and 2 get the open frame, 3 the current one, and 4 onwards the
    // locked one.
    const AreaFrame openFrame = country == openCountries_ ? CurrentArea : OpenArea;
    parts::showFrame(map_, "map_" + std::to_string(country), isOpen ? openFrame : LockedArea);

    flash::SymbolItem* button = map_->findSymbol(buttonName(country));
    // A country without a button still shows its area, but gets no flag and cannot be chosen.
    if (!button) return;
    button->gotoAndStop(isOpen ? OpenButton : LockedButton);

    FlashItem* flag = FlashItem::createItemFromApp("country", isOpen ? "country_on.fl" : "country_off.fl");
    flag->stopAll(false);
    // Countries count from 1 and the flag's frames from 0.
    parts::showFrame(flag, "pic", country - 1);
    if (Node* pole = button->findSymbolItem(isOpen ? "flag_on" : "flag_off"))
        pole->addChild(flag, kFlagZOrder);
}

void WorldScene::loadCloseButton() {
    FlashItem* document = FlashItem::createItemFromApp("country", "close.fl");
    document->stopAll(false);
    addChild(document);
    document->setPosition(Point(getContentSize().width, getContentSize().height) - kCloseButtonInset);
    document->setSymbolActionListener(this);
    addLockSymbleItemAction(document, this);

    constexpr engine::ColorAlpha kDim = _FocusMaskRange::DefaultMaskColor;
    addTutorialNoFocusMask(maps::StepShowWorld, kDim);
    addTutorialNoFocusMask(maps::StepExplainWorld, kDim);
    // This step is finished in the handler for the end of a touch, when "close" is tapped.
    addTutorialFocus(maps::StepLeaveWorld, FocusType::Circle, document->findSymbol("close"), true, {}, kDim);
}

void WorldScene::setZoomPicInit(Point point) {
    // The zoomer wants a point of the map, so the window's point is converted with the map's
    // present place and scale. Set it before changing the zoom.
    zoomer_.setZoomAxis(map_->toLocal(point));
}

void WorldScene::zoomPic(float zoom) {
    zoom_ = zoom;
    zoomer_.zoomByScale(zoom);
}

bool WorldScene::touchedBegin(Node* node, const engine::Touch& touch) {
    // Only this overload receives the location, which the moves later need to tell a tap from a
    // drag.
    touchStart_ = touch.location;
    return HideCoverLayer::touchedBegin(node, touch);
}

void WorldScene::touchedBegin(flash::MySpriteBatchNode* part) {
    engine::logInfo("GG1");
    isDragged_ = false;
    lastDragPoint_.reset();
    // A touch that begins on a button never counts towards the zoom, so choosing a country twice
    // does not also enlarge the map.
    touchMayZoom_ = !part->isButton();
}

void WorldScene::touchedMove(flash::MySpriteBatchNode* part, Point point) {
    if (part->getFlashItem() == getTopBar()) return;
    // The first move has no earlier point to measure from and is only remembered. A finger that
    // then goes from (100, 100) to (110, 100) passes on a way of (10, 0).
    if (const auto last = std::exchange(lastDragPoint_, point)) {
        // A drag between two taps starts the count again.
        tapCount_ = 0;
        mapMoveSetup(point - *last);
        mapMove(maps::kDragSeconds);
        mapMoveBoundCheck();
    }
    // Up to 9 units of trembling still count as a tap. Once set, the flag holds until the next
    // touch, even if the finger returns.
    if (point.distanceTo(touchStart_) > kTapRadius) isDragged_ = true;
}

void WorldScene::mapMoveSetup(Point fingerWay) {
    mover_.setMoveBy(map_->getPosition(), fingerWay, maps::kDragSeconds);
}

void WorldScene::mapMove(float seconds) {
    map_->setPosition(mover_.calTargetPos(seconds));
}

void WorldScene::mapMoveBoundCheck() {
    const Point window(getContentSize().width, getContentSize().height);
    const Point view = window / zoom_;
    // This is how far the zoomed map reaches beyond the window on each side. A map of 2000 by 1200
    // in a window of 960 by 640 at zoom 1 has (1000 - 480, 600 - 320) = (520, 280). Its x may then
    // run from -520 to 920 and its y from -80 to 680.
    const Point slack = (map_->getContentSize().center() - view / 2) * zoom_;
    const Point upper = slack + Point(kUpperLimitShift, kUpperLimitShift);
    const Point lower = view - window - slack + Point(0, kLowerYLimitShift);

    Point place = map_->getPosition();
    std::optional<Point> inwards;
    // In a corner both coordinates are corrected, but the later call decides the way back, so the
    // rebound runs along y.
    const auto stopAt = [&inwards](float& coordinate, float limit, Point way) {
        coordinate = limit;
        inwards = way;
    };
    if (place.x >= upper.x) stopAt(place.x, upper.x, {-1, 0});
    if (place.x <= lower.x) stopAt(place.x, lower.x, {1, 0});
    if (place.y <= lower.y) stopAt(place.y, lower.y, {0, 1});
    if (place.y >= upper.y) stopAt(place.y, upper.y, {0, -1});
    if (!inwards) return;

    engine::Audio::shared().playEffect("sound/game_burst.wav");
    map_->setPosition(place);
    // An earlier rebound still under way would pull the map towards its old target.
    map_->stopAllActions();
    // The rebound shrinks with the picture: 20 units at zoom 1, 14 at 0.7.
    map_->runAction(engine::act::moveTo(kReboundSeconds, place + *inwards * (kRebound * zoom_)));
}

void WorldScene::touchedEnd(flash::MySpriteBatchNode* part, Point point) {
    // Once the scene is leaving, later reports are dropped, so a second tap cannot start another
    // change of scene. The data panel is asked before the lock, so it still receives touches while
    // a popup is open.
    if (isLeaving_ || getMyDataPanel()->panelTouchedEnd(part, point) || isLock()) return;
    // One tap may be reported for several parts. The flag is used up by the first report, or a
    // single tap could count as two and zoom at once.
    if (std::exchange(touchMayZoom_, false) && !isDragged_) countTap(point);
    if (isDragged_) return;

    if (part->getName() == "close") {
        setFinishIfOnTutorial(maps::StepLeaveWorld);
        return leave();
    }
    for (int country = 1; country <= countryCount_; ++country) {
        if (part->getName() == buttonName(country)) return chooseCountry(country);
    }
}

void WorldScene::countTap(Point point) {
    // The first tap is only counted; the second zooms around its own point. No time limit applies
    // between them, and only a drag or the zoom itself resets the count.
    if (++tapCount_ < kTapsToZoom) return;
    tapCount_ = 0;
    setZoomPicInit(point);
    // The exact comparison works as long as the zoom is set only to these two constants. Any other
    // value would lead to the far zoom.
    zoomPic(zoom_ == kFarZoom ? kNearZoom : kFarZoom);
    // The limits depend on the zoom, so a place that was allowed before may now lie outside them.
    mapMoveBoundCheck();
}

void WorldScene::chooseCountry(int country) {
    if (country > openCountries_) {
        auto* closed = PopupMessageDlg::create(this, &WorldScene::popDlgFunCommonClose);
        // The scene stays locked until the popup's callback unlocks it, and until then taps on the
        // map have no effect.
        return lock(PopupConfirm::createInfo(this, GameDefine::InfoCountryLocked, closed, closed));
    }
    // Must be set before leaving, since the country map reads it to know which country it shows.
    PlaySetting::GameCountryID = country;
    leave();
}

void WorldScene::leave() {
    isLeaving_ = true;
    GotoScene::gotoScene(GotoScene::CountryMap);
}
