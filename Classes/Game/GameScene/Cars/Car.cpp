/*
 * Builds a car out of documents for a body, a head and two tires, and shows it in one of several
 * modes. The body's document is the root: the head and the tires are its children, and placing,
 * scaling and actions go to it, so without a body such calls do nothing. A mode is at once a frame
 * of the documents and an index into the symbols and anchors that are looked up when a part is
 * taken. With these, setMode brings the head and the wheels onto the body's anchors. createFlash
 * has to run before the car can be moved, played or given effects.
 */
#include "Game/GameScene/Cars/Car.h"

#include <algorithm>

#include "Engine/Base/Log.h"
#include "Game/GameScene/Cars/CarEffects.h"
#include "Game/GameScene/Cars/CarPart.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

using engine::Point;
using flash::FlashItem;
using flash::SymbolItem;

namespace {

using ModeNames = std::array<const char*, Car::kModeCount>;
// The place of a name in these lists is its mode, and setMode shows the frame of the same number,
// so their order must follow the frames of the documents.
constexpr ModeNames CAR_BODYSYM_NAME{"shop", "shake1", "shake2", "shake3"};
constexpr ModeNames CAR_HEADSYM_NAME{"shop", "dress1", "dress2", "dress3"};
constexpr ModeNames CAR_TIRESYM_NAME{"shop", "roll1", "roll2", "roll3"};

// The body's own layers count up from 0: the driver sits behind them, and the tires cover them.
constexpr int kHeadZ = 0;
constexpr int kTireZ = CarEffects::kZOrder - 1;

FlashItem* loadPart(int type, int id) {
    return id > 0 ? FlashItem::createItemFromApp(carPart::folder(type), carPart::file(type, id)) : nullptr;
}

// Each wheel needs a document of its own, as a node can hang in one place only.
Car::TirePair loadTires(int id) {
    return {loadPart(carPart::Tire, id), loadPart(carPart::Tire, id)};
}

std::array<SymbolItem*, Car::kModeCount> findModeSymbols(FlashItem& document, const ModeNames& names) {
    std::array<SymbolItem*, Car::kModeCount> symbols{};
    std::ranges::transform(names, symbols.begin(),
                           [&](const char* name) { return document.findSymbol(name); });
    return symbols;
}

/// Where a node lies in the space of one of its ancestors, however that is placed or scaled.
Point positionWithin(const engine::Node& ancestor, const engine::Node& node) {
    Point position = node.getPosition();
    // Stops short of the ancestor's own transform, so the car's place and scale on the screen do
    // not enter the result.
    for (const engine::Node* step = node.getParent(); step && step != &ancestor; step = step->getParent())
        position = step->toParentTransform().apply(position);
    return position;
}

void seat(const engine::Node& root, SymbolItem* symbol, const SymbolItem* anchor) {
    if (!symbol || !anchor) return;
    // Moves the symbol by the gap between the two, both measured in root: with the anchor at (40,
    // 10) and the symbol at (25, 4) it shifts by (15, 6). The gap is added in the space of the
    // symbol's parent, so this is exact as long as nothing between root and symbol scales or
    // rotates. Once seated, the symbol shifts by 0.
    symbol->setPosition(symbol->getPosition() + positionWithin(root, *anchor) -
                        positionWithin(root, *symbol));
}

}  // namespace

SymbolItem* Car::Part::shownSymbol() const {
    const int frame = document ? document->getCurrentFrame() : kModeCount;
    return frame < kModeCount ? symbols[frame] : nullptr;
}

// Touches the symbol on show alone; those of the other modes stay as they were.
void Car::Part::setPlaying(bool playing) const {
    SymbolItem* symbol = shownSymbol();
    if (!symbol) return;
    if (playing)
        symbol->play();
    else
        symbol->stop();
}

void Car::Part::remove() {
    if (document) document->removeFromParent();
    *this = {};
}

Car::Car(int headID, int bodyID, int tireID) : headID_(headID), bodyID_(bodyID), tireID_(tireID) {}

Car::~Car() {
    // The document may outlive the car, so its pointer back must go. The test spares a document
    // that another car has claimed since.
    if (body_.document && body_.document->getUserData() == this) body_.document->setUserData(nullptr);
}

FlashItem* Car::createFlash() {
    if (bodyID_ <= 0) return getBody();
    return createFlash(loadPart(carPart::Head, headID_), loadPart(carPart::Body, bodyID_),
                       loadTires(tireID_));
}

FlashItem* Car::createFlash(FlashItem* head, FlashItem* body, const TirePair& tires) {
    // Those given may be the very ones that are let go of here.
    const std::array<engine::Ref<FlashItem>, 4> held{head, body, tires[0], tires[1]};
    if (body_.document && body_.document->getUserData() == this) body_.document->setUserData(nullptr);
    // The effects were built on the old body, so they go before it is let go of.
    effects_.reset();
    head_ = body_ = {};
    tires_ = {};
    hatAnchors_ = {};
    wheelAnchors_ = {};

    // Head and tires hang on the body, so without one they are left out even when given.
    if (bodyID_ > 0 && body) {
        takeBody(body);
        takeHead(head);
        takeTires(tires);
    }
    measureBottom();
    // Seating needs the parts and their anchors, so it comes last. A rebuilt car is back in
    // Normal, whatever its mode was.
    setMode(Normal);
    return getBody();
}

void Car::takeBody(FlashItem* document) {
    body_ = {document, findModeSymbols(*document, CAR_BODYSYM_NAME)};
    document->removeFromParent(false);
    document->setUserData(this);
    effects_ = std::make_unique<CarEffects>(*document);

    for (int mode = 0; mode < kModeCount; ++mode) {
        SymbolItem* symbol = body_.symbols[mode];
        if (!symbol) continue;
        hatAnchors_[mode] = symbol->findSymbolItem("hat_pos");
        const std::vector<SymbolItem*> wheels = symbol->findSymbolItems("wheel_pos");
        // A mode with fewer than two anchors keeps null ones, and seat then leaves its wheels
        // where the tire documents have them. Anchors past the second are ignored.
        if (!ENGINE_ASSERT(wheels.size() >= 2, "輪胎對位點有問題！")) continue;
        wheelAnchors_[0][mode] = wheels[0];
        wheelAnchors_[1][mode] = wheels[1];
    }
}

void Car::takeHead(FlashItem* document) {
    if (headID_ <= 0 || !document) return;
    head_ = {document, findModeSymbols(*document, CAR_HEADSYM_NAME)};
    CommonFunc::safeAddChild(getBody(), document, kHeadZ);
}

void Car::takeTires(const TirePair& documents) {
    for (std::size_t i = 0; i < tires_.size(); ++i) {
        if (tireID_ <= 0 || !documents[i]) continue;
        tires_[i] = {documents[i], findModeSymbols(*documents[i], CAR_TIRESYM_NAME)};
        CommonFunc::safeAddChild(getBody(), documents[i], kTireZ);
    }
}

// A tire document holds its wheel at the height of the axles, so this is right before it is seated too.
void Car::measureBottom() {
    const auto height = [this](const SymbolItem* symbol) {
        return symbol ? positionWithin(*getBody(), *symbol).y : 0;
    };
    // Takes a symbol's position for its centre, half its height above its lower edge; a missing
    // symbol counts as 0.
    const auto lowest = [&](const SymbolItem* symbol) {
        return symbol ? height(symbol) - symbol->getContentSize().height / 2 : 0;
    };
    const SymbolItem* body = body_.symbols[Normal];
    // Measured from the body symbol's position to the lowest edge. A body at y 30 with height 60
    // reaches down to 0, and a tire at y 5 with height 40 to -15, which gives min(0, -15) - 30 =
    // -45. The first tire speaks for both.
    bottomOffset_ = std::min(lowest(body), lowest(tires_[0].symbols[Normal])) - height(body);
}

void Car::setMode(int mode) {
    if (mode < 0 || mode >= kModeCount) return;
    mode_ = mode;
    FlashItem* root = getBody();
    if (!root) return;

    root->setFrame(mode);
    if (head_.document) {
        head_.document->setFrame(mode);
        SymbolItem* head = head_.symbols[mode];
        seat(*root, head, hatAnchors_[mode]);
        if (head && hatAnchors_[mode]) head->setRotation(hatAnchors_[mode]->getRotation());
    }
    for (std::size_t i = 0; i < tires_.size(); ++i) {
        if (!tires_[i].document) continue;
        tires_[i].document->setFrame(mode);
        seat(*root, tires_[i].symbols[mode], wheelAnchors_[i][mode]);
    }
}

void Car::changeBody(int id) {
    // With no body on show only the id is kept, for a later createFlash to load.
    if (std::exchange(bodyID_, id) == id || !getBody()) return;
    // Must be read before the removal, after which the old body no longer has a parent.
    engine::Node* parent = getBody()->getParent();
    getBody()->removeFromParent();
    if (id <= 0)
        createFlash(nullptr, nullptr, {});
    else
        CommonFunc::safeAddChild(parent, createFlash(), 0);
}

void Car::changeHead(int id) {
    if (std::exchange(headID_, id) == id) return;
    // With no body on show the whole car is built, new head included; if bodyID_ is 0 or less,
    // still nothing is loaded.
    if (!getBody()) {
        createFlash();
        return;
    }
    head_.remove();
    takeHead(loadPart(carPart::Head, id));
}

void Car::changeTire(int id) {
    if (std::exchange(tireID_, id) == id) return;
    if (!getBody()) {
        createFlash();
        return;
    }
    for (Part& tire : tires_)
        tire.remove();
    takeTires(loadTires(id));
    // The lowest point may be a tire's, so other tires can change it.
    measureBottom();
}

void Car::start() {
    body_.setPlaying(true);
    head_.setPlaying(true);
    playTireRun();
}

void Car::stop() {
    body_.setPlaying(false);
    head_.setPlaying(false);
    stopTireRun();
}

void Car::playTireRun() {
    for (const Part& tire : tires_)
        tire.setPlaying(true);
}

void Car::stopTireRun() {
    for (const Part& tire : tires_)
        tire.setPlaying(false);
}

void Car::setTireTimeScale(float scale) {
    for (const Part& tire : tires_) {
        if (tire.document) tire.document->getScheduler()->setTimeScale(scale);
    }
}

FlashItem* Car::getBody() const {
    return body_.document;
}

void Car::setPosition(Point position) {
    if (getBody()) getBody()->setPosition(position);
}

Point Car::getPosition() const {
    return getBody() ? getBody()->getPosition() : Point();
}

void Car::setWorldPosition(float x, float y) {
    const engine::Node* parent = getBody() ? getBody()->getParent() : nullptr;
    // Without a parent the world point is used as the position unchanged.
    setPosition(parent ? parent->toLocal({x, y}) : Point(x, y));
}

Point Car::getWorldPositon() const {
    return getBody() ? getBody()->getWorldPosition() : Point();
}

void Car::setScale(float scale) {
    if (getBody()) getBody()->setScale(scale);
}

void Car::setZOrder(int zOrder) {
    if (getBody()) getBody()->setZOrder(zOrder);
}

void Car::setVisible(bool visible) {
    if (getBody()) getBody()->setVisible(visible);
}

bool Car::getVisible() const {
    return getBody() && getBody()->isVisible();
}

float Car::getWidth() const {
    return getBody() ? getBody()->getContentSize().width : 0;
}

void Car::runAction(engine::Action* action) {
    // Without a body the action is dropped, so a callback inside it never runs.
    if (getBody() && action) getBody()->runAction(action);
}

engine::Action* Car::getActionByTag(int tag) const {
    return getBody() ? getBody()->getActionByTag(tag) : nullptr;
}

void Car::stopAction(engine::Action* action) {
    if (getBody() && action) getBody()->stopAction(action);
}

void Car::preload() {
    if (effects_) effects_->preload();
}

void Car::playSpeedUp(int level) {
    if (effects_) effects_->boost(level, mode_ == Normal);
}

void Car::playSpeedUp() {
    if (mode_ == Normal && effects_) effects_->showPace(CarEffects::Pace::Faster);
    if (mode_ == Marker && effects_) effects_->showMarkerPace(CarEffects::Pace::Faster);
}

void Car::playSpeedSlow() {
    if (mode_ == Normal && effects_) effects_->showPace(CarEffects::Pace::Slower);
    if (mode_ == Marker && effects_) effects_->showMarkerPace(CarEffects::Pace::Slower);
}

void Car::playDonut11Effect() {
    if (mode_ == Normal && effects_) effects_->showLightning();
}

void Car::playDonut14Effect() {
    if (mode_ == Normal && effects_) effects_->showShield();
}

void Car::playIce() {
    if (effects_) effects_->freeze(mode_ == Normal);
}

void Car::playIceAtEnd() {
    playIce();
    // Comes after playIce, so that there is a freezing to skip.
    if (effects_) effects_->skipFreezing();
}

void Car::closeIce() {
    if (effects_) effects_->thaw();
}

bool Car::isIceEffect() const {
    return effects_ && effects_->isFrozen();
}
