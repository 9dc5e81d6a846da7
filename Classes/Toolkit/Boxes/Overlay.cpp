/*
 * Keeps one layer installed as the director's overlay while it has children. Adding a backdrop or
 * a box installs the layer on demand, and removing its last child takes it down again. A touch
 * goes to the box that is newest when it starts, and that box also gets its end, unless a change
 * in the list of boxes cancels the touch first.
 */
#include "Toolkit/Boxes/Overlay.h"

#include <limits>

#include "Engine/App/Director.h"

namespace {
constexpr int kBackdropZOrder = 0;
constexpr int kBoxZOrder = 1;
}  // namespace

Overlay& Overlay::installed() {
    engine::Director& director = engine::Director::shared();
    if (auto* present = dynamic_cast<Overlay*>(director.overlay())) return *present;

    auto* overlay = engine::make<Overlay>();
    overlay->setTouchPriority(std::numeric_limits<int>::min());
    overlay->setTouchEnabled(true);
    director.setOverlay(overlay);
    overlay->onEnter();  // the director leaves that to the overlay's owner
    overlay->onEnterFinished();
    return *overlay;
}

// The director has let go while something was showing. Documents hold their listeners until they exit.
Overlay::~Overlay() {
    if (isRunning()) Layer::onExit();
    Layer::cleanup();
}

void Overlay::addBackdrop(engine::Node* node) {
    installed().addChild(node, kBackdropZOrder);
}

void Overlay::addBox(engine::Layer* box) {
    Overlay& overlay = installed();
    overlay.addChild(box, kBoxZOrder);
    overlay.boxes_.push_back(box);
    overlay.showNewestBox();
}

bool Overlay::holds(const engine::Node* node) {
    // Without the first test, a node with no parent would match a director with no overlay, null
    // against null.
    return node->getParent() && node->getParent() == engine::Director::shared().overlay();
}

void Overlay::removeChild(Node* child, bool cleanup) {
    std::erase(boxes_, child);
    Layer::removeChild(child, cleanup);
    showNewestBox();

    engine::Director& director = engine::Director::shared();
    if (getChildren().empty() && director.overlay() == this) {
        onExit();
        director.setOverlay(nullptr);
    }
}

void Overlay::showNewestBox() {
    for (Layer* box : boxes_)
        box->setVisible(box == boxes_.back());
    if (touched_ && (boxes_.empty() || touched_ != boxes_.back())) onTouchCancelled({});
}

bool Overlay::onTouchBegan(const engine::Touch& touch) {
    if (boxes_.empty()) return false;
    // Further fingers are claimed as well, but no box hears of them.
    if (touch.id != 0) return true;
    touched_ = boxes_.back();
    touched_->onTouchBegan(touch);
    return true;
}

void Overlay::onTouchMoved(const engine::Touch& touch) {
    if (touched_ && touch.id == 0) touched_->onTouchMoved(touch);
}

void Overlay::onTouchEnded(const engine::Touch& touch) {
    if (touch.id != 0) return;
    // Emptied before the call: a box that removes itself on this touch comes back through
    // removeChild, which would otherwise cancel the touch too.
    if (Layer* box = std::exchange(touched_, {})) box->onTouchEnded(touch);
}

void Overlay::onTouchCancelled(const engine::Touch& touch) {
    if (Layer* box = std::exchange(touched_, {})) box->onTouchCancelled(touch);
}
