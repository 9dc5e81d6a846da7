#pragma once

#include <array>

#include "Screens/Garage/PanelEquipView.h"

/// The garage's three part lists, and the tabs that switch between them.
class PanelEquipViewGroup {
public:
    explicit PanelEquipViewGroup(EquipScene* garage);

    void setScene(EquipScene* garage);
    /// Binds the tabs, with that of the tires lit.
    void load(flash::FlashItem* document);

    /// The tires for anything that is no part type.
    PanelEquipView* getViewByType(int type);
    /// Null until the first `changeView`.
    PanelEquipView* getSelectView() const { return selected_; }
    void setViewData(int type, const PanelEquipView::List& list) { getViewByType(type)->setViewData(list); }
    void changeView(int type);

    /// Builds the shown list anew, at its first page.
    void update();
    /// Redraws the shown list's items where they are.
    void reflash();

private:
    struct Tab {
        engine::Node* dark = nullptr;
        engine::Node* bright = nullptr;
    };

    void trimCache(int leftType);
    void lightTab(int type);

    EquipScene* garage_ = nullptr;
    std::array<PanelEquipView, 3> views_;
    std::array<Tab, 3> tabs_;
    PanelEquipView* selected_ = nullptr;
    flash::FlashItem* document_ = nullptr;
};
