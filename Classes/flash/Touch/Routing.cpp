// How a document finds the parts under a finger, and tells its listener.
//
// Any call to the listener may remove nodes, replace the listener or close the document. So the walks go over
// copies of the child lists, and the listener is read anew for each call.
#include "Engine/Scene/Stage.h"
#include "flash/FlashItem.h"
#include "flash/FlashMethod.h"
#include "flash/MyTableView.h"
#include "flash/TextItem.h"

namespace flash {

using engine::Node;
using engine::Point;
using engine::Ref;
using engine::Touch;

namespace {

std::vector<Ref<Node>> topmostFirst(Node& node) {
    node.sortAllChildren();
    return {node.getChildren().rbegin(), node.getChildren().rend()};
}

template <class Part>
bool isNamedAndHit(Part* part, Point point) {
    return part && !part->getName().empty() && part->isTouch(point);
}

bool isOpen(const SymbolItem& symbol) {
    return symbol.isEnabled() && FlashMethod::isTrueVisible(&symbol);
}

bool isOpen(const MyTableView& table, Point point) {
    return !table.wasDragged() && table.isEnabled() && table.containsWorldPoint(point);
}

}  // namespace

void FlashItem::setSymbolActionListener(SymbolActionListener* listener, int priority, bool swallows) {
    engine::TouchDispatcher& touches = engine::Stage::shared().touches();
    // Leaving the dispatcher ends the touch that is down, as far as the document will ever hear.
    touches.remove(this);
    setPressedNode(nullptr);
    listener_ = listener;
    if (listener) wakeUpdate();
    if (listener) touches.add(this, priority, swallows);
}

bool FlashItem::takesTouches() const {
    return isEnabled() && isRunning() && isVisible();
}

void FlashItem::setPressedNode(Node* node) {
    // A button that is playing its release returns to rest by itself.
    auto* before = dynamic_cast<SymbolItem*>(press_.node.get());
    if (before && before != node && before->isButton() && before->isReady() &&
        before->getCurrentFrame() == SymbolItem::kPressedFrame)
        before->setFrame(SymbolItem::kRestFrame);

    rootPressed_ = node == this;
    press_.node = rootPressed_ ? nullptr : node;
    if (node) wakeUpdate();
}

template <class Part>
void FlashItem::press(Part* part, const Touch& touch) {
    setPressedNode(part);
    if (listener_ && touch.id == 0) listener_->touchedBegin(part);
    if (listener_) listener_->touchedBegin(part, touch.location, touch.id);
}

template <class Part>
void FlashItem::reportMove(Part* part, const Touch& touch) {
    if (listener_ && touch.id == 0) listener_->touchedMove(part, getTouchPoint(touch));
    if (listener_) listener_->touchedMove(part, getTouchPoint(touch), touch.id);
}

template <class Part>
void FlashItem::reportEnd(Part* part, const Touch& touch) {
    if (listener_ && touch.id == 0) listener_->touchedEnd(part, getTouchPoint(touch));
    if (listener_) listener_->touchedEnd(part, getTouchPoint(touch), touch.id);
}

bool FlashItem::onTouchBegan(const Touch& touch) {
    if (!takesTouches() || !listener_) return false;
    const Ref<Node> keep(this);
    setPressedNode(nullptr);
    press_.start = getTouchPoint(touch);
    press_.seconds = 0;

    touchBNode(*this, touch);
    if (!pressedNode() && isTouch(getTouchPoint(touch))) setPressedNode(this);
    const Ref<Node> pressed = pressedNode();
    const bool claims = pressed && listener_ && listener_->touchedBegin(pressed, touch);
    if (!claims) setPressedNode(nullptr);
    return claims;
}

bool FlashItem::touchBNode(Node& node, const Touch& touch) {
    for (Node* child : topmostFirst(node)) {
        if (auto* symbol = dynamic_cast<SymbolItem*>(child)) {
            if (symbol->onTouchBegan(touch)) {
                press(symbol, touch);
                return true;
            }
            if (!symbol->isButton() && isNamedAndHit(symbol, getTouchPoint(touch))) press(symbol, touch);
            if (!isOpen(*symbol)) continue;
        } else if (auto* text = dynamic_cast<TextItem*>(child); isNamedAndHit(text, getTouchPoint(touch))) {
            press(text, touch);
            continue;
        } else if (auto* table = dynamic_cast<MyTableView*>(child);
                   table && !isOpen(*table, getTouchPoint(touch))) {
            continue;
        }
        if (touchBNode(*child, touch)) return true;
    }
    return false;
}

void FlashItem::onTouchMoved(const Touch& touch) {
    if (!takesTouches()) return;
    const Ref<Node> keep(this);
    const Ref<Node> pressed = press_.node;
    if (auto* symbol = dynamic_cast<SymbolItem*>(pressed.get())) reportMove(symbol, touch);
    if (auto* text = dynamic_cast<TextItem*>(pressed.get())) reportMove(text, touch);
}

void FlashItem::onTouchEnded(const Touch& touch) {
    const Ref<Node> keep(this);
    if (takesTouches() && listener_ && !touchENode(*this, touch)) reportEnd(this, touch);
    setPressedNode(nullptr);
}

bool FlashItem::touchENode(Node& node, const Touch& touch) {
    for (Node* child : topmostFirst(node)) {
        if (auto* symbol = dynamic_cast<SymbolItem*>(child)) {
            if (symbol == press_.node && symbol->onTouchEnded(touch, listener_)) return true;
            const bool reports = !symbol->isButton() && isNamedAndHit(symbol, getTouchPoint(touch));
            if (reports) reportEnd(symbol, touch);
            if (!isOpen(*symbol)) {
                if (reports) return true;
                continue;
            }
        } else if (auto* text = dynamic_cast<TextItem*>(child); isNamedAndHit(text, getTouchPoint(touch))) {
            reportEnd(text, touch);
            continue;
        } else if (auto* table = dynamic_cast<MyTableView*>(child)) {
            // The cells may have moved under the finger, so a button in one has to take the press anew.
            if (!isOpen(*table, getTouchPoint(touch)) || !touchBNode(*table, touch)) continue;
        }
        if (touchENode(*child, touch)) return true;
    }
    return false;
}

void FlashItem::onTouchCancelled(const Touch&) {
    setPressedNode(nullptr);
}

void FlashItem::update(float dt) {
    MySpriteBatchNode::update(dt);
    const Ref<Node> pressed = pressedNode();
    if (!listener_ || !pressed) return;
    press_.seconds += dt;
    if (auto* timeline = dynamic_cast<MySpriteBatchNode*>(pressed.get()))
        listener_->onLongPress(timeline, press_.start, press_.seconds);
}

}  // namespace flash
