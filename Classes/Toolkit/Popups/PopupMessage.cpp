/*
 * Wraps one flash document in a layer, listens to its symbols, and ends at a finished touch by
 * telling the delegate and leaving the parent.
 */
#include "Toolkit/Popups/PopupMessage.h"

#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

PopupMessage* PopupMessage::create(const std::string& folder, const std::string& file, engine::Node* parent,
                                   PopupMessageDlg* delegate) {
    auto* popup = engine::make<PopupMessage>(folder, file);
    popup->delegate_ = delegate;
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupMessage::PopupMessage(const std::string& folder, const std::string& file) {
    auto* document = flash::FlashItem::createItemFromApp(folder, file);
    addChild(document);
    document->setSymbolActionListener(this);
    document->playWithCount(1);
}

void PopupMessage::touchedEnd(flash::MySpriteBatchNode* /*symbol*/, engine::Point /*point*/) {
    // The delegate is told first, while the pop-up has not yet been removed here. Nothing follows
    // the removal, which may destroy this object.
    if (delegate_) delegate_->exeClose(this);
    removeFromParent();
}
