/*
 * Draws a menu with its background and top bar, leaving out the children that lie under a visible
 * cover. Covers are weak references that `visit` checks through `isCovered` at each drawing, so
 * hiding or removing a cover brings the children back without another call. Separately,
 * `startUpatePrexSendPackage` sends requests and starts a timer, whose polls update and test until
 * the layer can be finished and its scene shown.
 */
#include "Toolkit/Scenes/HideCoverLayer.h"

#include <algorithm>

#include "Engine/App/Director.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Scene/Stage.h"
#include "FrontEnd/GotoScene.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {
constexpr float kDesignHeight = 960;
constexpr float kTopBarMargin = 10;
constexpr float kPollInterval = 0.3F;
}  // namespace

HideCoverLayer::HideCoverLayer()
    : panel_(engine::make<PanelMyBaseData>()),
      background_(GameUISetting::createCommonBackground()),
      topBar_(flash::FlashItem::createItemFromApp("gui", "iq_top.fl")) {
    const engine::Size screen = engine::Stage::shared().size();
    addChild(background_);
    background_->setPosition(screen.center());

    const float top = kDesignHeight + (kDesignHeight - screen.height) / 2;
    topBar_->setPosition(screen.width / 2, top - topBar_->getContentSize().height / 2 - kTopBarMargin);
    addChild(topBar_, kTopBarZOrder);
    panel_->load(topBar_);
    panel_->updateAll();
}

HideCoverLayer::~HideCoverLayer() = default;

void HideCoverLayer::setMyDataPanelTouchedEnable(bool enabled) {
    topBarTakesTouches_ = enabled;
    topBar_->setSymbolActionListener(enabled ? this : nullptr);
}

void HideCoverLayer::updateMoney() {
    panel_->updateMoney();
}

void HideCoverLayer::setPCoin(int amount) {
    panel_->setPCoin(amount);
}

void HideCoverLayer::setGameCoin(int amount) {
    panel_->setGameCoin(amount);
}

void HideCoverLayer::updateMoneyAncestorIsHideColverLayer(Node* node) {
    // The search also tests the node it starts from, so each further round starts at the parent;
    // otherwise it would find the same menu forever.
    for (auto* menu = getNearAncestorHideColverLayer(node); menu;
         menu = getNearAncestorHideColverLayer(menu->getParent()))
        menu->updateMoney();
}

HideCoverLayer* HideCoverLayer::getNearAncestorHideColverLayer(Node* node) {
    if (auto* menu = dynamic_cast<HideCoverLayer*>(node)) return menu;
    return node ? flash::ancestorOf<HideCoverLayer>(*node) : nullptr;
}

void HideCoverLayer::setTopNode(Node* node) {
    // Null only forgets the last cover; earlier ones stay in `covers_` and still hide children.
    if (node) covers_.emplace_back(node);
    lastCover_ = node;
}

void HideCoverLayer::addChildTopAndHideConver(Node* node) {
    CommonFunc::addToParentTop(node, this);
    setTopNode(node);
}

bool HideCoverLayer::hasCoveringNodes() const {
    // A hidden cover counts here, though `isCovered` ignores it.
    return std::ranges::any_of(covers_, [](const Node* cover) { return cover != nullptr; });
}

void HideCoverLayer::removeChild(Node* child, bool cleanup) {
    // The records are cleared before the base class removes the child, which may destroy it.
    // Covers that have died since are dropped as well.
    if (lastCover_ == child) lastCover_ = nullptr;
    std::erase_if(covers_, [&](const Node* cover) { return !cover || cover == child; });
    TutorialLayer::removeChild(child, cleanup);
}

bool HideCoverLayer::isCovered(const Node* child) const {
    if (child == topBar_ || child->getZOrder() < 0 || child->getTag() == GameUISetting::kNeverCulledTag)
        return false;
    // Only a strictly higher cover hides a child: one at 5 hides a child at 2, but not another
    // cover at 5.
    return std::ranges::any_of(covers_, [&](const Node* cover) {
        return cover && cover->isVisible() && cover->getZOrder() > child->getZOrder();
    });
}

void HideCoverLayer::visit(engine::Renderer& renderer) {
    if (!isVisible()) return;
    updateDrawTransform();
    // The loops below rely on ascending z-order: negative children are drawn before the layer's
    // own content, the rest after it.
    sortAllChildren();

    const auto& children = getChildren();
    std::size_t next = 0;
    for (; next < children.size() && children[next]->getZOrder() < 0; ++next)
        children[next]->visit(renderer);
    draw(renderer);
    for (; next < children.size(); ++next) {
        if (!isCovered(children[next])) children[next]->visit(renderer);
    }
}

bool HideCoverLayer::touchedBegin(Node* node, const engine::Touch& touch) {
    if (!TutorialLayer::touchedBegin(node, touch)) return false;
    if (!topBarTakesTouches_) return true;
    // The bar and its descendants keep their touches; other nodes lose those that fall in the
    // bar's rectangle, centred on its world position.
    for (const Node* above = node; above; above = above->getParent()) {
        if (above == topBar_) return true;
    }
    const engine::Size size = topBar_->getContentSize();
    return !engine::Rect(topBar_->getWorldPosition() - size.center(), size).contains(touch.location);
}

void HideCoverLayer::startUpatePrexSendPackage() {
    if (prexSendPoll_) return;
    // The layer's own timers wait while it is off the scene. This one runs, and still ends with the layer.
    prexSendPoll_ = engine::make<engine::Object>();
    initPrexSendPackage();
    engine::Stage::shared().scheduler().every(prexSendPoll_, "poll", kPollInterval,
                                              [self = engine::WeakRef<HideCoverLayer>(this)](float dt) {
                                                  if (self) self->runUpdatePrexSendPackage(dt);
                                              });
}

void HideCoverLayer::runUpdatePrexSendPackage(float dt) {
    // The hooks or the scene change may drop the last reference to this layer, while the lines
    // after them still use its members.
    const engine::KeepAlive self(this);
    updatePrexSendPackage(dt);
    if (!isPrexSendPackageOK()) return;

    finishPrexSendPackage();
    auto& kept = GotoScene::gPrexSendLoadScene;
    // The scene is switched only when the kept one is this layer's direct parent. The global is
    // cleared after the call, which still reads it.
    if (kept && kept == getParent()) {
        engine::Director::shared().replaceScene(kept);
        kept = nullptr;
    }
    engine::Stage::shared().scheduler().cancelAll(prexSendPoll_);
    prexSendPoll_ = nullptr;
    prexSendFinished_ = true;
}
