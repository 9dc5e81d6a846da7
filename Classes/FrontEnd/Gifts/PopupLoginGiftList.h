#pragma once

#include <array>
#include <string>

#include "FrontEnd/Gifts/ListView.h"
#include "Server/Records/FriendGiftData.h"
#include "Toolkit/Popups/PopupTemplateIO.h"

/// The gifts that friends have sent, four to a page, each with a button to receive it. No screen opens it.
///
/// On `Receive` the host asks the server for `getSelectData`, and reports the outcome with `recGift`.
class PopupLoginGiftList : public PopupTemplateIO, public flash::PlayListener {
public:
    enum Selection { Receive = 0, Close = 1 };

    PopupLoginGiftList();

    /// The list must outlive the pop-up, which takes received gifts out of it.
    void setData(std::vector<FriendGiftData>* gifts) { panel_.setData(gifts); }
    /// Call it once the pop-up has its parent.
    void open();

    void pressGetGift() { beginInputWithSelect(Receive); }
    void pressClose();
    const FriendGiftData* getSelectData() const { return panel_.getSelectData(); }
    /// A result of 0 is success.
    void recGift(const std::string& objectName, const std::string& userName, int result);

    using SymbolActionListener::touchedEnd;
    void touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) override;
    void finalEnd(flash::MySpriteBatchNode* /*table*/) override { panel_.refresh(); }

private:
    static constexpr int kRows = 4;

    struct Item : ListCell<FriendGiftData> {
        void update(const FriendGiftData* record) override;

        flash::SymbolItem* row = nullptr;
    };

    /// The page of four rows.
    struct ContentPanel : ListView<FriendGiftData> {
        explicit ContentPanel(std::array<Item, kRows>& items);
    };

    void loadInterface();
    void receiveRowOf(const flash::MySpriteBatchNode* button);
    void PopupCommon_Close(void* sender) { unLock(sender); }

    std::array<Item, kRows> items_;
    ContentPanel panel_{items_};
};
