#pragma once

#include <vector>

#include "Screens/Common/ModalPopup.h"
#include "Screens/Treasure/CollectionSystem.h"
#include "Server/Services/TreasureServerClass.h"
#include "Toolkit/Popups/PopupDelegates.h"
#include "flash/MyTableView.h"

/// The album of treasures, a page for each. No screen opens it yet.
///
/// A treasure that waits to be opened lies in a box, which opens once the album rests on its page.
class PopupTreasure : public ModalPopup,
                      public flash::MyTableViewDelegate,
                      public flash::CellUpdate,
                      public flash::PlayListener,
                      public TreasureHandleDelegate {
public:
    /// The id of a box that opens moves from the first list to the second. Both must outlive the album.
    static PopupTreasure* create(Node* parent, PopupMessageDlg* delegate, std::vector<int>& toOpen,
                                 std::vector<int>& opened);

    PopupTreasure(PopupMessageDlg* delegate, std::vector<int>& toOpen, std::vector<int>& opened);

    void onEnter() override;
    void update(float dt) override;
    void updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) override;
    using MyTableViewDelegate::tableCellTouched;
    /// A page has nothing to tap.
    void tableCellTouched(flash::MyTableView*, engine::TableViewCell*, int, engine::Point) override {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void finalEnd(flash::MySpriteBatchNode* timeline) override;

private:
    struct TreasureItem : FetchTreasureData {
        int bonusPercent = 0;
    };

    void onTap(flash::MySpriteBatchNode& part) override;
    void loadTreasures();
    void showDetails(const TreasureItem& item);
    void openBoxOfPage();

    zqLib::ZQPtr<PopupMessageDlg> delegate_;
    std::vector<int>& toOpen_;
    std::vector<int>& opened_;
    std::vector<TreasureItem> items_;
    flash::MyTableView* table_ = nullptr;
    bool isIntroOver_ = false;
    bool isOpenCheckDue_ = true;
    bool hasScrolled_ = false;  // since the last frame
    bool wasDragged_ = false;   // in the last frame
    bool isBoxOpening_ = false;
};
