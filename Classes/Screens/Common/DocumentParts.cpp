/*
 * Gives screens null-tolerant access to the named parts of a flash document. The symbol functions
 * look a part up through find, which turns a null owner into a missing part, and do nothing if
 * there is none. putWords builds on put, which keeps one piece of content per symbol.
 */
#include "Screens/Common/DocumentParts.h"

#include "DataBase/GameDefine.h"
#include "Engine/Nodes/Sprite.h"
#include "Toolkit/Labels/StripLabel.h"
#include "ZQLib/CommonFunc.h"
#include "flash/SymbolItem.h"
#include "flash/TextItem.h"

namespace parts {

namespace {

constexpr int kContentZOrder = 1;
// Marks what put has added, so that the next call can find and replace it.
constexpr int kContentTag = 1;
constexpr int kDigitCells = 10;

flash::SymbolItem* find(flash::MySpriteBatchNode* owner, const std::string& symbol) {
    return owner ? owner->findSymbolItem(symbol) : nullptr;
}

}  // namespace

void setText(flash::MySpriteBatchNode* owner, const std::string& field, const std::string& text) {
    if (auto* item = owner ? owner->findTextItem(field) : nullptr) item->setString(text);
}

void setShown(flash::MySpriteBatchNode* owner, const std::string& symbol, bool shown) {
    if (auto* item = find(owner, symbol)) item->setShow(shown);
}

void showFrame(flash::MySpriteBatchNode* owner, const std::string& symbol, int frame) {
    if (auto* item = find(owner, symbol)) item->gotoAndStop(frame);
}

void play(flash::MySpriteBatchNode* owner, const std::string& symbol) {
    if (auto* item = find(owner, symbol)) item->play();
}

void put(flash::MySpriteBatchNode* owner, const std::string& symbol, engine::Node* content) {
    auto* holder = find(owner, symbol);
    if (!holder) return;
    if (engine::Node* before = holder->getChildByTag(kContentTag)) before->removeFromParent();
    // Null is tested only after the old content is gone, which is how a caller empties a symbol.
    if (content) holder->addChild(content, kContentZOrder, kContentTag);
}

void putWords(flash::MySpriteBatchNode* owner, const std::string& symbol, const std::string& picture) {
    put(owner, symbol, GameDefine::getWordSprite(picture));
}

NumberLabel* digits(const std::string& text, const std::string& strip) {
    return NumberLabel::create(text, "image", strip, kDigitCells);
}

engine::Rect rectangleOf(const engine::Node& part) {
    const engine::Size size = part.getContentSize();
    // The world position is the centre, so half the size leads to the corner: 80 by 40 around
    // (100, 50) starts at (60, 30).
    return {CommonFunc::getWorldPosition(&part) - size.center(), size};
}

}  // namespace parts
