/*
 * Loads one document and starts it in the constructor, then passes each touch on to it unchanged.
 */
#include "Toolkit/Boxes/DocumentBox.h"

#include "flash/FlashItem.h"

DocumentBox::DocumentBox(const std::string& file)
    : document_(flash::FlashItem::createItemFromApp("load", file)) {
    addChild(document_);
    document_->playWithCount(1);
}

void DocumentBox::onEnter() {
    Layer::onEnter();
    // Set on each entry and not once in the constructor, because a document holds its listener
    // only until it exits.
    document_->setSymbolActionListener(this);
}

bool DocumentBox::onTouchBegan(const engine::Touch& touch) {
    return document_->onTouchBegan(touch);
}

void DocumentBox::onTouchMoved(const engine::Touch& touch) {
    document_->onTouchMoved(touch);
}

void DocumentBox::onTouchEnded(const engine::Touch& touch) {
    document_->onTouchEnded(touch);
}

void DocumentBox::onTouchCancelled(const engine::Touch& touch) {
    document_->onTouchCancelled(touch);
}
