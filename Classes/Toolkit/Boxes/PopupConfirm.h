#pragma once

#include <string>

#include "DataBase/GameDefine.h"
#include "Toolkit/Boxes/DocumentBox.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// The information pop-up: a title, an icon, a text, and the buttons "yes" and "no".
///
/// Every factory puts it on top of the parent, in the middle of the screen. A button reports to its delegate,
/// which may be null, with the pop-up as sender, and then the pop-up removes itself.
class PopupConfirm : public DocumentBox {
public:
    using Delegate = PopupMessageDlg;

    /// Each of the three nodes may be null.
    static PopupConfirm* create(Node* parent, Node* title, Node* icon, Node* text, Delegate* yes,
                                Delegate* no);
    static PopupConfirm* create(Node* parent, Node* title, Node* icon, const std::string& text, Delegate* yes,
                                Delegate* no);

    static PopupConfirm* createInfo(Node* parent, GameDefine::InfoType id, Delegate* yes, Delegate* no);
    static PopupConfirm* createStrInfo(Node* parent, const std::string& text, Delegate* yes, Delegate* no);
    static PopupConfirm* createAreaTicketNotEnough(Node* parent, Delegate* yes, Delegate* no);
    static PopupConfirm* createNationTicketNotEnough(Node* parent, Delegate* yes, Delegate* no);
    static PopupConfirm* createKeyNotEnough(Node* parent, Delegate* yes, Delegate* no);
    /// Asks whether a capsule is worth that amount.
    static PopupConfirm* createTurnEggInfo(Node* parent, int amount, GameDefine::InfoType id, Delegate* yes,
                                           Delegate* no);
    /// Tells of stars or P-coins that were bought.
    static PopupConfirm* createStoreBuyDown(Node* parent, GameDefine::ITEM_TYPE type, int amount,
                                            Delegate* yes, Delegate* no);

    // The usual makings of a box. The icon is null for anything but stars and P-coins.
    static Node* createTitle();
    static Node* createMoneyIcon(int type);
    static Node* createText(const std::string& text);

    PopupConfirm(Node* title, Node* icon, Node* text, Delegate* yes, Delegate* no);

    engine::Size getPopupSize() const;

    using DocumentBox::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point point) override;

private:
    zqLib::ZQPtr<Delegate> yes_;
    zqLib::ZQPtr<Delegate> no_;
};
