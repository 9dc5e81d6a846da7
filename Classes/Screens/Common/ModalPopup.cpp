#include "Screens/Common/ModalPopup.h"

#include "flash/FlashItem.h"

ModalPopup::ModalPopup(const std::string& file, const std::string& folder)
    : document_(flash::FlashItem::createItemFromApp(folder, file)) {
    addChild(document_);
    addLockSymbleItemAction(document_, this);
    Layer::setTouchEnabled(true);
}

void ModalPopup::onEnter() {
    Layer::onEnter();
    // After the layer's own registration, so that the document is asked first.
    if (!isLock()) document_->setSymbolActionListener(this);
}

void ModalPopup::touchedEnd(flash::MySpriteBatchNode* part, engine::Point /*point*/) {
    if (isLock() || !getParent()) return;
    const engine::KeepAlive self(this);
    onTap(*part);
}
