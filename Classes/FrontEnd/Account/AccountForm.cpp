/*
 * Loads a form's document hidden and gives the derived forms helpers to fill it with edit boxes,
 * labels and captions. Their constructors use these helpers; `open` later shows the frame and
 * starts listening to its buttons, and each touch reaches the form as `onTap` with the name of the
 * part.
 */
#include "FrontEnd/Account/AccountForm.h"

#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

AccountForm::AccountForm(const std::string& file) {
    frame_ = flash::FlashItem::createItemFromApp("update", file);
    frame_->setVisible(false);
    addChild(frame_);
}

void AccountForm::open() {
    // A form opened again while a selection is still pending drops that wait first.
    if (!isIdle()) closeLoading();
    frame_->setVisible(true);
    frame_->playWithCount(1);
    frame_->setSymbolActionListener(this);
}

void AccountForm::touchedEnd(flash::MySpriteBatchNode* part, engine::Point /*point*/) {
    if (frame_->isVisible()) onTap(part->getName());
}

engine::EditBox* AccountForm::addInput(const std::string& field, engine::EditBox::InputMode mode) {
    flash::SymbolItem* inputs = frame_->findSymbol("inputs");
    flash::TextItem* place = inputs ? inputs->findTextItem(field) : nullptr;
    engine::EditBox* box = nullptr;
    if (place) {
        box = place->initEditBox("");
        box->setFontColor(place->getColor());
    } else {
        // A damaged document has been logged, and leaves a form in which nothing can be typed.
        box = engine::make<engine::EditBox>(engine::Size());
        addChild(box);
    }
    box->setInputMode(mode);
    return box;
}

void AccountForm::setLabel(const std::string& field, int textID) {
    parts::setText(frame_->findSymbol("labels"), field, LanguageTextReader::share()->getUI(textID));
}

void AccountForm::setCaption(const std::string& button, const std::string& picture, engine::Point offset) {
    engine::Sprite* caption = GameDefine::getWordSprite(picture);
    if (caption) caption->setPosition(offset);
    parts::put(frame_->findSymbol(button), "button_pos", caption);
}

// Runs both halves of a selection at once. Forms that wait for the server call only the first, and
// the second when the reply comes.
void AccountForm::selectAndClose(int selection) {
    beginInputWithSelect(selection);
    endInputAndClosePopupWithSelect(selection);
}
