#pragma once

#include "Screens/Common/ModalPopup.h"
#include "Toolkit/Popups/PopupDelegates.h"

/// The offer of one special piece just before a race.
///
/// It only checks the money: it reports the piece's id, or `kDeclined`, removes itself, and leaves the
/// purchase to the race.
class PopupGameSale : public ModalPopup, public flash::CellUpdate {
public:
    static constexpr int kDeclined = 0;

    /// A price below 1 makes the piece free.
    static PopupGameSale* create(Node* parent, PopupSelectDlg* delegate, int specialID, int moneyType,
                                 int price);

    PopupGameSale(PopupSelectDlg* delegate, int specialID, int moneyType, int price);

    void onEnter() override;
    void updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) override;

private:
    void loadInterace();
    void showPrice();
    void onTap(flash::MySpriteBatchNode& part) override;
    void buy();
    void closeWith(int selection);
    void popDlgFunIfNoMoneyYes(void* popup);
    void popDlgFunIfNoMoneyNo(void* popup) { unLock(popup); }

    zqLib::ZQPtr<PopupSelectDlg> delegate_;
    zqLib::ZQPtr<Node> picture_;
    int specialID_;
    int moneyType_;
    int price_;
    bool loaded_ = false;
};
