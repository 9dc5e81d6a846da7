#pragma once

#include <vector>

#include "Toolkit/Loader/ItemLoader.h"
#include "ZQLib/ZQPtr.h"
#include "flash/MyTableView.h"

class AnimationInfo;
class EquipScene;
class PlayerDressData;

/// Fills the garage's pager with the parts of one type, owned or not, and passes taps on to the garage.
class PanelEquipView : public flash::MyTableViewDelegate, public flash::CellUpdate {
public:
    using List = std::vector<zqLib::ZQPtr<PlayerDressData>>;

    static constexpr int kPartsPerPage = 8;

    /// Shows one part in a slot of a page, whose child it is.
    class Item : public engine::Node, public BaseLoadItem {
    public:
        Item(EquipScene* garage, ItemLoader* loader, flash::SymbolItem* slot);
        ~Item() override;

        /// Null hides the slot.
        void setData(PlayerDressData* record);
        PlayerDressData* getData() const { return record_; }
        void updateView() { setData(record_); }
        /// Without `load` only a picture that the cache has at hand is taken.
        bool loadCar(bool load);
        void clearCar();
        /// For a point in world space.
        bool isTouchedItem(engine::Point point) const;
        void exeLoad() override { loadCar(true); }

    private:
        void showCount();

        EquipScene* garage_;
        ItemLoader* loader_;
        flash::SymbolItem* slot_;
        zqLib::ZQPtr<PlayerDressData> record_;
        engine::Ref<AnimationInfo> picture_;
    };

    PanelEquipView(EquipScene* garage, int type);

    EquipScene* getScene() const { return garage_; }
    int getType() const { return type_; }
    void setViewData(const List& list) { list_ = list; }
    const List& getViewData() const { return list_; }
    /// Null outside the list.
    PlayerDressData* getDressDataAtIndex(int index) const;
    /// Has the garage describe that record.
    void setSelectIndex(int index);

    /// Has the garage build the pager for this view.
    void update();
    void reflash();
    /// Gives every picture back to the cache, and loads no more.
    void clearAllRes();

    void updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) override;
    using MyTableViewDelegate::tableCellTouched;
    void tableCellTouched(flash::MyTableView* table, engine::TableViewCell* cell, int index,
                          engine::Point point) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    void setItemView(PlayerDressData* record, flash::SymbolItem& slot);

    EquipScene* garage_;
    int type_;
    ItemLoader* loader_;
    std::vector<engine::WeakRef<Item>> items_;
    List list_;
};
