// A symbol as a button.
#include "Engine/Input/Touch.h"
#include "flash/FlashItem.h"

namespace flash {

bool SymbolItem::answersTo(const engine::Touch& touch) const {
    return isButton() && isVisible() && isEnabled() && touch.id == 0;
}

bool SymbolItem::onTouchBegan(const engine::Touch& touch) {
    if (!answersTo(touch) || !ready_ || !isTouch(getTouchPoint(touch))) return false;
    setFrame(kPressedFrame);
    return true;
}

void SymbolItem::onTouchMoved(const engine::Touch& touch) {
    if (answersTo(touch)) setFrame(isTouch(getTouchPoint(touch)) ? kPressedFrame : kRestFrame);
}

bool SymbolItem::onTouchEnded(const engine::Touch& touch, SymbolActionListener* listener) {
    if (!onTouchBegan(touch)) return false;
    releasePoint_ = getTouchPoint(touch);

    MySpriteBatchNode* longest = nullptr;
    for (Node* element : getItemInFrame(kPressedFrame)) {
        auto* animation = dynamic_cast<MySpriteBatchNode*>(element);
        if (!animation) continue;
        animation->playWithCount(1);
        if (!longest || animation->getDuration() > longest->getDuration()) longest = animation;
    }
    if (longest) {
        ready_ = false;
        longest->setPlayListener(this);
    } else {
        reportRelease(listener);
    }
    return true;
}

void SymbolItem::end(MySpriteBatchNode*) {
    if (std::exchange(ready_, true)) return;
    const FlashItem* document = getFlashItem();
    reportRelease(document ? document->getSymbolActionListener() : nullptr);
}

void SymbolItem::reportRelease(SymbolActionListener* listener) {
    setFrame(kRestFrame);
    // The first call often closes the screen, and with it drops both of these.
    const engine::Ref<SymbolItem> keep(this);
    const zqLib::ZQPPtr<SymbolActionListener> held(listener);
    const engine::WeakRef<FlashItem> document(getFlashItem());
    if (!listener) return;
    listener->touchedEnd(this, releasePoint_);
    if (document && document->getSymbolActionListener() == listener)
        listener->touchedEnd(this, releasePoint_, 0);
}

}  // namespace flash
