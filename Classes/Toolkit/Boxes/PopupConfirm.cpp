/*
 * Builds the information pop-up from ready-made nodes and answers its two buttons. The factories
 * differ in the icon and text they choose; they all end in the create that takes three nodes,
 * which constructs the box and then puts it on the parent. The constructor hangs the nodes on
 * named symbols of the document. When a touch ends on a button, the matching delegate is told
 * first and the box removed after.
 */
#include "Toolkit/Boxes/PopupConfirm.h"

#include "Engine/Nodes/Sprite.h"
#include "Engine/Text/Label.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

using engine::Node;
using engine::Sprite;

namespace {

constexpr engine::Color kTextColor{11, 132, 139};
constexpr float kTextSize = 24;
constexpr engine::Size kTextBox{320, 100};
constexpr float kPurchaseTextSize = 30;
constexpr engine::Size kPurchaseTextBox{400, 100};
constexpr const char* kStarIcon = "image/star_icon.png";
constexpr const char* kPCoinIcon = "image/pcoin_icon.png";

Node* makeText(const std::string& text, const std::string& font, float size, engine::Size box) {
    auto* label = engine::Label::create(text, font, size, box, engine::TextAlignment::Center,
                                        engine::VerticalAlignment::Center);
    label->setColor(kTextColor);
    return label;
}

// Puts the amount where the text has "<#number>": with 30, "<#number> stars" becomes "30 stars".
std::string infoWithAmount(GameDefine::InfoType id, int amount) {
    return GameDefine::replaceString(GameDefine::getInfoStr(id), "<#number>", std::to_string(amount));
}

PopupConfirm* createLack(Node* parent, const char* icon, GameDefine::InfoType id, PopupMessageDlg* yes,
                         PopupMessageDlg* no) {
    return PopupConfirm::create(parent, PopupConfirm::createTitle(), Sprite::create(icon),
                                GameDefine::getInfoStr(id), yes, no);
}

}  // namespace

Node* PopupConfirm::createTitle() {
    return GameDefine::getWordSprite("title/t_information.png");
}

// The null for other types can go straight to create, which then centres the text in the room of
// both.
Node* PopupConfirm::createMoneyIcon(int type) {
    if (type == GameDefine::ItemStars) return Sprite::create(kStarIcon);
    return type == GameDefine::ItemPCoins ? Sprite::create(kPCoinIcon) : nullptr;
}

Node* PopupConfirm::createText(const std::string& text) {
    return makeText(text, "Marker Felt", kTextSize, kTextBox);
}

// A node whose place is not in the document is left out, and the rest of the box is still built.
PopupConfirm::PopupConfirm(Node* title, Node* icon, Node* text, Delegate* yes, Delegate* no)
    : DocumentBox("iq_inadequate.fl"), yes_(yes), no_(no) {
    Node* titlePlace = document()->findSymbol("info_title");
    Node* iconPlace = document()->findSymbol("info_icon");
    Node* textPlace = document()->findSymbol("text");
    if (title && titlePlace) titlePlace->addChild(title);
    if (icon && iconPlace) iconPlace->addChild(icon);
    if (!text || !textPlace) return;
    // The text keeps its own position inside its place, and only a missing icon shifts it, by half
    // the distance between the two places. With the icon's place at 100 and the text's at 20, the
    // shift is (100 - 20) / 2 = 40, which brings the text to 60, midway between them.
    textPlace->addChild(text);
    // A text on its own stands in the middle of the room for both.
    if (!icon && iconPlace)
        text->setPositionY(text->getPositionY() +
                           (iconPlace->getPositionY() - textPlace->getPositionY()) / 2);
}

PopupConfirm* PopupConfirm::create(Node* parent, Node* title, Node* icon, Node* text, Delegate* yes,
                                   Delegate* no) {
    auto* popup = engine::make<PopupConfirm>(title, icon, text, yes, no);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupConfirm* PopupConfirm::create(Node* parent, Node* title, Node* icon, const std::string& text,
                                   Delegate* yes, Delegate* no) {
    // The text gets the usual font, size and room here; a caller that wants others must make the
    // node itself, as createStoreBuyDown does.
    return create(parent, title, icon, createText(text), yes, no);
}

PopupConfirm* PopupConfirm::createInfo(Node* parent, GameDefine::InfoType id, Delegate* yes, Delegate* no) {
    return createStrInfo(parent, GameDefine::getInfoStr(id), yes, no);
}

PopupConfirm* PopupConfirm::createStrInfo(Node* parent, const std::string& text, Delegate* yes,
                                          Delegate* no) {
    return create(parent, createTitle(), nullptr, text, yes, no);
}

PopupConfirm* PopupConfirm::createAreaTicketNotEnough(Node* parent, Delegate* yes, Delegate* no) {
    return createLack(parent, "image/get_area_icon.png", GameDefine::InfoNoAreaTicket, yes, no);
}

PopupConfirm* PopupConfirm::createNationTicketNotEnough(Node* parent, Delegate* yes, Delegate* no) {
    return createLack(parent, "image/get_nation_icon.png", GameDefine::InfoNoNationTicket, yes, no);
}

PopupConfirm* PopupConfirm::createKeyNotEnough(Node* parent, Delegate* yes, Delegate* no) {
    return createLack(parent, "image/key_icon.png", GameDefine::InfoNotEnoughKeys, yes, no);
}

PopupConfirm* PopupConfirm::createTurnEggInfo(Node* parent, int amount, GameDefine::InfoType id,
                                              Delegate* yes, Delegate* no) {
    Node* icon = nullptr;
    // Both tests rely on the order of the enumerators: whatever is numbered between the tire and
    // the head of a group gets that group's icon. An id outside both groups gets none, and its
    // text is centred.
    if (id >= GameDefine::InfoAdvancedTireDraw && id <= GameDefine::InfoAdvancedHeadDraw)
        icon = Sprite::create(kPCoinIcon);
    else if (id >= GameDefine::InfoGeneralTireDraw && id <= GameDefine::InfoGeneralHeadDraw)
        icon = Sprite::create(kStarIcon);
    return create(parent, createTitle(), icon, infoWithAmount(id, amount), yes, no);
}

PopupConfirm* PopupConfirm::createStoreBuyDown(Node* parent, GameDefine::ITEM_TYPE type, int amount,
                                               Delegate* yes, Delegate* no) {
    // For a type other than stars and P-coins both stay as they are here, so the box opens with
    // its title and an empty text.
    Node* icon = nullptr;
    std::string text;
    if (type == GameDefine::ItemStars) {
        icon = Sprite::create(kStarIcon);
        text = infoWithAmount(GameDefine::InfoStarsBought, amount);
    } else if (type == GameDefine::ItemPCoins) {
        icon = Sprite::create(kPCoinIcon);
        text = infoWithAmount(GameDefine::InfoPCoinsBought, amount);
    }
    return create(parent, createTitle(), icon, makeText(text, "Arial", kPurchaseTextSize, kPurchaseTextBox),
                  yes, no);
}

engine::Size PopupConfirm::getPopupSize() const {
    const Node* frame = document()->findSymbol("baseframe");
    return frame ? frame->getContentSize() : engine::Size();
}

void PopupConfirm::touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point /*point*/) {
    const std::string& name = symbol->getName();
    // A touch that ends on another symbol leaves the box open and tells no one.
    if (name != "yes" && name != "no") return;
    // The delegate may take the box, or the parent with it, off the scene; both are held so that
    // the removal below still has live objects to work on.
    const engine::KeepAlive self(this);
    const engine::KeepAlive parent(getParent());
    // Told before the removal, so the delegate still finds the sender in its parent unless it
    // takes it out itself.
    if (Delegate* delegate = name == "yes" ? yes_ : no_) delegate->exeClose(this);
    removeFromParent();
}
