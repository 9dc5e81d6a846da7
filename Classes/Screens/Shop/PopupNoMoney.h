#pragma once

#include "Toolkit/Boxes/PopupConfirm.h"

/// The money check that comes before every purchase, and the box that offers the shop when it fails.
///
///     if (auto* box = PopupNoMoney::isEnoughMoneyAndCreate(this, delegate, type, price)) return lock(box);
///
/// The delegate hears no when the offer is declined, and yes once the shop has closed again, whether or not
/// anything was bought. Its sender is this box either way.
class PopupNoMoney : public PopupConfirm {
public:
    /// False without a player, and for anything but stars and P-coins.
    static bool isEnoughMoney(int type, int amount);
    /// Null when the player can pay.
    static PopupNoMoney* isEnoughMoneyAndCreate(Node* parent, PopupConfirmDlg* delegate, int type,
                                                int amount);
    static PopupNoMoney* create(int type, Node* parent, PopupConfirmDlg* delegate);

    PopupNoMoney(int type, PopupConfirmDlg* delegate);

    /// Declines the offer.
    void close();

    using PopupConfirm::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* symbol, engine::Point point) override;

private:
    void openShop();
    void PopupShop_Close(void* shop);

    int type_;
    zqLib::ZQPtr<PopupConfirmDlg> delegate_;
};

/// The counterpart for keys. It has nothing to show: screens that lack a key open the `PopupKeyShop`.
class PopupNoKey : public engine::Layer {
public:
    /// Null when the player holds a key, or there is no player.
    static PopupNoKey* isEnoughKeyAndCreate(Node* parent, PopupMessageDlg* delegate, int amount);
    /// An empty layer, which joins no parent.
    static PopupNoKey* create(Node* /*parent*/, PopupMessageDlg* /*delegate*/) {
        return engine::make<PopupNoKey>();
    }
};
