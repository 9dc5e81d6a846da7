#include "Toolkit/Boxes/MsgBox.h"

#include "DataBase/GameDefine.h"
#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

namespace {
constexpr int kZOrder = 999;
// Last of all: the document itself takes the touches on its buttons first.
constexpr int kTouchPriority = 10000000;
enum PictureTag { kTitleTag = 1, kLeftTag, kRightTag };

// The field holds four lines, and most messages take one or two: at the top of the field they would leave
// the well's lower half empty.
void centreVertically(flash::TextItem& field) {
    auto* label = dynamic_cast<engine::Label*>(field.getLabel());
    if (!label) return;
    engine::TextStyle style = label->getStyle();
    style.verticalAlignment = engine::VerticalAlignment::Center;
    label->setStyle(style);
}
}  // namespace

MsgBox::MsgBox(std::string title, std::string text, MsgBoxDelegate* delegate, Node* parent)
    : DocumentBox("iq_login_timeout.fl"),
      delegate_(delegate),
      title_(std::move(title)),
      text_(std::move(text)) {
    if (parent) parent->addChild(this, kZOrder);
}

void MsgBox::onEnter() {
    DocumentBox::onEnter();
    node_enter();
}

void MsgBox::node_enter() {
    if (auto* doughnuts = document()->findSymbolItem("donuts")) doughnuts->play();
    if (auto* field = document()->findTextItem("txt")) {
        field->setString(text_);
        centreVertically(*field);
    }
    setTitle("");
    setLeftBtn("");
    setRightBtn("");
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

void MsgBox::touchedBegin(flash::MySpriteBatchNode* symbol) {
    touched_ = symbol;
}

void MsgBox::setTitle(const std::string& picture) {
    setImpToPos("info_title", picture.empty() ? "timed_out.png" : picture, kTitleTag);
}

void MsgBox::setLeftBtn(const std::string& picture) {
    setImpToPos("login_again", picture.empty() ? "login_again.png" : picture, kLeftTag);
}

void MsgBox::setRightBtn(const std::string& picture) {
    setImpToPos("reconnecting", picture.empty() ? "reconnecting.png" : picture, kRightTag);
}

void MsgBox::setImpToPos(const std::string& symbolName, const std::string& picture, int tag) {
    Node* place = document()->findSymbol(symbolName);
    if (!place) return;
    if (Node* earlier = place->getChildByTag(tag)) earlier->removeFromParent();
    if (Node* words = GameDefine::getWordSprite(picture)) place->addChild(words, 0, tag);
}

void MsgBox::touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point /*point*/) {
    touched_ = nullptr;
    setTouchEnabled(false);
    const bool yes = symbol->getName() == "connection";
    if (!yes && symbol->getName() != "sign_in") return;
    const engine::KeepAlive self(this);
    if (const auto delegate = delegate_) delegate->actionWhenClick(yes);
    close();
}

void MsgBox::close() {
    document()->setSymbolActionListener(nullptr);
    document()->stopAll(true);
    removeFromParent();
}

// The delegate is often an ancestor, and the two would keep each other alive.
void MsgBox::cleanup() {
    DocumentBox::cleanup();
    delegate_ = nullptr;
}
