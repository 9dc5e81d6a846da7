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
        static Item* create(PanelEquipView* view);

        explicit Item(PanelEquipView* view);
        ~Item() override;

        void setScene(EquipScene* garage) { garage_ = garage; }
        /// Binds the slot, which every other operation needs.
        void load(flash::SymbolItem* slot) { slot_ = slot; }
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

        PanelEquipView* view_;
        EquipScene* garage_ = nullptr;
        flash::SymbolItem* slot_ = nullptr;
        zqLib::ZQPtr<PlayerDressData> record_;
        engine::Ref<AnimationInfo> picture_;
    };

    explicit PanelEquipView(int type) : type_(type) {}

    /// Before anything is shown. The loader of pictures joins the garage.
    void setScene(EquipScene* garage);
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
    /// Has the item load its picture in a later frame. False without a garage.
    bool addLoadItem(Item* item);
    void clearAllLoadItem();
    /// Gives every picture back to the cache, and loads no more.
    void clearAllRes();

    void updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) override;
    using MyTableViewDelegate::tableCellTouched;
    void tableCellTouched(flash::MyTableView* table, engine::TableViewCell* cell, int index,
                          engine::Point point) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

private:
    void setItemView(PlayerDressData* record, flash::SymbolItem& slot);

    EquipScene* garage_ = nullptr;
    int type_;
    ItemLoader* loader_ = nullptr;
    std::vector<engine::WeakRef<Item>> items_;
    List list_;
};
