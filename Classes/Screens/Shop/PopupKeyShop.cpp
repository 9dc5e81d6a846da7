/*
 * Builds the offer once, hidden, and replays its opening each time the host calls open. A tap on
 * buy only begins the input, and the offer stays up until rec_updateKey ends it, while a cancel
 * begins and ends it in one go.
 */
#include "Screens/Shop/PopupKeyShop.h"

#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "Toolkit/Labels/StripLabel.h"
#include "flash/FlashItem.h"

namespace {
constexpr int kStripCells = 12;
}

PopupKeyShop::PopupKeyShop() {
    frame_ = flash::FlashItem::createItemFromApp("gui", "iq_key_shop.fl");
    addChild(frame_);
    parts::play(frame_, "key_icon");
    parts::put(frame_, "key_icon", engine::Sprite::create("image/key_icon.png"));
    parts::putWords(frame_, "info_title", "title/t_key_shop.png");
    parts::setText(frame_, "money_num", std::to_string(kPrice));
    parts::put(frame_, "number_pos",
               NumberLabel::create("X" + std::to_string(kKeys), "image", "awards_word.png", kStripCells));
    frame_->setVisible(false);
}

void PopupKeyShop::open() {
    // Outside a running scene the listener is left to onEnter, which sets it because the document
    // is visible by then.
    if (isRunning()) frame_->setSymbolActionListener(this);
    frame_->setVisible(true);
    frame_->playWithCount(1);
    if (flash::SymbolItem* frame = frame_->findSymbol("baseframe")) frame->playWithCount(1);
    parts::play(frame_, "bear");
}

void PopupKeyShop::onEnter() {
    PopupTemplateIO::onEnter();
    // A document forgets its listener whenever the host moves the offer to the top.
    if (frame_->isVisible()) frame_->setSymbolActionListener(this);
}

void PopupKeyShop::rec_updateKey(int /*keys*/) {
    endInputAndClosePopupWithSelect(Buy);
}

void PopupKeyShop::touchedEnd(flash::MySpriteBatchNode* part, engine::Point /*point*/) {
    const std::string& name = part->getName();
    if (name == "yes" || name == "item_buy_btn") {
        // No end follows here, since the outcome is known only when the host calls rec_updateKey.
        beginInputWithSelect(Buy);
    } else if (name == "no" || name == "close") {
        beginInputWithSelect(Cancel);
        endInputAndClosePopupWithSelect(Cancel);
    }
}
