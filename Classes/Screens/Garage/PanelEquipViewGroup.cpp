/*
 * Keeps one PanelEquipView for each of the three part types and shows one at a time. The part type
 * doubles as the index into the views, the tabs and the titles, so these must stay in the same
 * order. changeView empties the old list, trims the picture cache, then builds the new list and
 * lights its tab; load has to bind the document before that.
 */
#include "Screens/Garage/PanelEquipViewGroup.h"

#include "DataBase/GameDefine.h"
#include "Engine/Nodes/Sprite.h"
#include "Game/GameScene/Cars/CarPart.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Garage/EquipScene.h"
#include "Server/Records/PlayerDressData.h"
#include "flash/FlashItem.h"

namespace {

constexpr int kCachedPictures = 72;

struct TabTitle {
    const char* place;
    const char* words;
};

constexpr std::array<TabTitle, 3> kTitles{{{"baseframe/tire_title_pos", "equip/wheel"},
                                           {"baseframe/body_title_pos", "equip/car_body"},
                                           {"baseframe/head_title_pos", "equip/roof"}}};

}  // namespace

PanelEquipViewGroup::PanelEquipViewGroup(EquipScene* garage)
    : views_{PanelEquipView(carPart::Tire), PanelEquipView(carPart::Body), PanelEquipView(carPart::Head)} {
    setScene(garage);
}

void PanelEquipViewGroup::setScene(EquipScene* garage) {
    garage_ = garage;
    for (PanelEquipView& view : views_)
        view.setScene(garage);
}

void PanelEquipViewGroup::load(flash::FlashItem* document) {
    document_ = document;
    for (std::size_t type = 0; type < tabs_.size(); ++type) {
        // Yields null if the place or the sprite is missing; lightTab then skips that title.
        const auto add = [&](const std::string& suffix) -> engine::Node* {
            engine::Node* place = document->findSymbol(kTitles[type].place);
            engine::Node* words = GameDefine::getWordSprite(kTitles[type].words + suffix);
            if (!place || !words) return nullptr;
            place->addChild(words);
            return words;
        };
        // Both versions of a title sit in the same place, and lightTab shows one of them.
        tabs_[type] = {add("_dark.png"), add("_bright.png")};
    }
    lightTab(carPart::Tire);
}

PanelEquipView* PanelEquipViewGroup::getViewByType(int type) {
    return &views_[type >= 0 && type < std::ssize(views_) ? type : carPart::Tire];
}

void PanelEquipViewGroup::changeView(int type) {
    PanelEquipView* view = getViewByType(type);
    if (view == selected_) return;
    if (selected_) {
        // The pictures are given back before the trim, since those still held by items are in use.
        selected_->clearAllRes();
        trimCache(selected_->getType());
    }
    // Must be set before update, which works on the selected view.
    selected_ = view;
    update();
    lightTab(view->getType());
}

void PanelEquipViewGroup::update() {
    if (selected_) selected_->update();
}

void PanelEquipViewGroup::reflash() {
    if (selected_) selected_->reflash();
}

void PanelEquipViewGroup::trimCache(int leftType) {
    // The flag for the type being left is false here, and the second call deals with that type. It
    // gets what remains of the figure: if this call returns 30, it is passed 72 - 30 = 42.
    const int deleted = garage_->clearOverResources(leftType != carPart::Head, leftType != carPart::Body,
                                                    true, leftType != carPart::Tire, kCachedPictures);
    garage_->clearOverResources(leftType, kCachedPictures - deleted);
}

void PanelEquipViewGroup::lightTab(int type) {
    for (int index = 0; index < std::ssize(tabs_); ++index) {
        // Symbols are numbered from one, so index 0 is "tab1".
        const bool lit = index == type;
        parts::showFrame(document_, "tab" + std::to_string(index + 1), lit ? 1 : 0);
        if (tabs_[index].bright) tabs_[index].bright->setVisible(lit);
        if (tabs_[index].dark) tabs_[index].dark->setVisible(!lit);
    }
}
