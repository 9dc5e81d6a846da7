#pragma once

#include <array>
#include <string>

#include "Screens/Common/ModalPopup.h"
#include "Server/Services/ItemServerClass.h"
#include "Toolkit/Popups/PopupDelegates.h"

class NumberLabel;
class PopupLoading;
class ShopInfo;

/// The shop: star packs for P-coins, and P-coin packs for real money through the platform's store.
///
/// It sends its purchases itself and credits the replies to the player's record. It is busy from the tap on a
/// pack until the server has answered or the store has failed.
class PopupShop2 : public ModalPopup, public flash::PlayListener, public ItemServerHandleDelegate {
public:
    /// A page is named by the money type that its packs give.
    enum Page : int { StarPage = 3, PCoinPage = 4 };

    /// Covers the screen. The delegate is told just before the shop removes itself.
    static PopupShop2* create(int page, Node* parent, PopupMessageDlg* closeDlg);

    /// The store's result. A completed purchase goes to the server even when no shop is open any more.
    static void Bill_cb(int code, const std::string& productID, const std::string& transactionID,
                        const std::string& extra);

    PopupShop2(int page, PopupMessageDlg* closeDlg);

    void chagePage(int page);
    void rec_BuyItem(const GM_Store* reply) override;
    void finalEnd(flash::MySpriteBatchNode* timeline) override;

    // The three outcomes of a purchase in the store.
    void doCompleteTrans(const std::string& productID, const std::string& transactionID,
                         const std::string& extra);
    void doFailedTrans(const std::string& productID, const std::string& transactionID);
    void doRestoreTrans(const std::string& productID, const std::string& transactionID);

private:
    /// One row of the list.
    struct Item {
        void load(flash::SymbolItem* symbol);
        void setData(const ShopInfo* pack);

        const ShopInfo* info = nullptr;
        flash::SymbolItem* row = nullptr;
        flash::SymbolItem* button = nullptr;
        NumberLabel* amount = nullptr;
    };

    static constexpr std::size_t kRows = 5;

    void loadInterface();
    void showPage();
    void onTap(flash::MySpriteBatchNode& part) override;
    const ShopInfo* getPickBuyData(const Node* button) const;
    void buyWithPCoins(const ShopInfo& pack);
    void buyInStore(const ShopInfo& pack);
    void setBusy(bool busy);

    // What its pop-ups report.
    void PopupLoad_Start(void* indicator) { lock(indicator); }
    void PopupLoad_Close(void* indicator) { unLock(indicator); }
    void PopupBuyDone_Crose(void* popup);
    void popDlgFunNoMoney_OK(void* popup) { PopupBuyDone_Crose(popup); }
    void popDlgFunNoMoney_Cancel(void* popup) { unLock(popup); }
    void popDlgFunCommonClose(void* popup) { unLock(popup); }

    /// The shop that hears the store's result.
    static inline engine::WeakRef<PopupShop2> m_popup;

    std::array<Item, kRows> items_;
    zqLib::ZQPtr<PopupMessageDlg> closeDlg_;
    PopupLoading* loading_;
    Page page_;
};
