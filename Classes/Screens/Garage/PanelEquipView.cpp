/*
 * Shows the car parts of one type in a paged table and turns taps into equip requests. The garage
 * builds the table when update asks for it, then updateCell maps each page's slots to records in
 * list_ and hands them to an Item that stays in its slot and is refilled. An Item borrows its
 * picture from the garage's cache at once if it is there, or else queues with loader_ to fetch it
 * later. Since items copy the garage pointer when they are made, setScene has to come before the
 * first fill.
 */
#include "Screens/Garage/PanelEquipView.h"

#include <algorithm>
#include <utility>

#include "DataBase/DataBase.h"
#include "Game/GameScene/Cars/CarPart.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Garage/EquipScene.h"
#include "Server/Records/PlayerDressData.h"
#include "Toolkit/Labels/StripLabel.h"
#include "Toolkit/Pools/AnimateManager.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

constexpr int kBackgrounds = 5;  // one for each star grade
// Marks the Item inside a slot, so that setItemView finds it again instead of adding a second one.
constexpr int kItemTag = 99999;
constexpr int kCountTag = 100000;
constexpr int kDigitCells = 10;
constexpr float kCountX = 40;
constexpr float kPictureScale = 0.5F;

constexpr const char* kTableName = "tableview";

// Accepts null, so callers can pass the result of a failed cast straight in.
bool isPartsTable(const flash::MyTableView* table) {
    return table && table->getName() == kTableName;
}

bool isUsable(const PlayerDressData& record) {
    return record.getCount > 0 || record.limitTime > 0;
}

}  // namespace

// The item takes the garage the view has at this moment; a later setScene on the view does not
// reach it.
PanelEquipView::Item* PanelEquipView::Item::create(PanelEquipView* view) {
    auto* item = engine::make<Item>(view);
    item->setScene(view->getScene());
    return item;
}

PanelEquipView::Item::Item(PanelEquipView* view) : view_(view) {}

// Gives up the hold on the picture without touching garage_, unlike clearCar, which moves nodes.
PanelEquipView::Item::~Item() {
    if (picture_) picture_->releaseInstace();
}

// Serves the first fill, a refill after scrolling and a plain redraw alike, so it first returns
// the old picture. A record whose part is not in the tables hides the slot just as null does.
void PanelEquipView::Item::setData(PlayerDressData* record) {
    record_ = record;
    clearCar();
    const DressInfo* part =
        record ? DataBase::share()->getDressInfo(record->dressType, record->dressUID) : nullptr;
    slot_->setShow(part != nullptr);
    if (!part) return;

    const bool isChosen = garage_->getChosenID(record->dressType) == record->dressUID;
    // Frames count from zero while stars count from one: a part with 3 stars stops at frame 2.
    slot_->gotoAndStop(part->star - 1);
    for (int grade = 1; grade <= kBackgrounds; ++grade)
        parts::showFrame(slot_, "bg" + std::to_string(grade), isChosen ? 1 : 0);
    parts::showFrame(slot_, "star", part->star - 1);
    parts::setShown(slot_, "newon", record->isNew == 1);
    parts::setShown(slot_, "locked", !isUsable(*record));
    showCount();
    if (isChosen) garage_->updateSelectEquip(record->dressType, record->dressUID);
    // A queued item reads record_ when its turn comes, so if it is refilled while waiting it loads
    // the new record's picture.
    if (!loadCar(false)) view_->addLoadItem(this);
}

void PanelEquipView::Item::showCount() {
    flash::SymbolItem* badge = slot_->findSymbolItem("count");
    if (!badge) return;
    // The old number goes before the count is tested, so a drop to zero leaves none behind.
    if (Node* before = badge->getChildByTag(kCountTag)) before->removeFromParent();
    badge->setShow(record_->getCount > 0);
    if (!badge->isShow()) return;
    auto* label =
        NumberLabel::create(std::to_string(record_->getCount), "image", "equipped_number.png", kDigitCells);
    label->setPositionX(kCountX);
    badge->addChild(label, kCountTag, kCountTag);
}

// Clearing first means a repeated call cannot hold two pictures. False means that nothing is shown
// yet.
bool PanelEquipView::Item::loadCar(bool load) {
    clearCar();
    if (!record_) return false;
    picture_ = garage_->getCarPartByID(record_->dressType, record_->dressUID, load);
    if (!picture_) return false;

    flash::FlashItem* document = picture_->getFlash();
    document->setScale(kPictureScale);
    CommonFunc::safeAddChild(slot_->findSymbolItem("pos"), document, 0);
    document->setFrame(isUsable(*record_) ? carPart::kShopFrame : carPart::kLockedFrame);
    return true;
}

void PanelEquipView::Item::clearCar() {
    if (!picture_) return;
    // The document is moved out of the slot before the hold ends, or the slot would go on showing
    // a picture it no longer holds.
    CommonFunc::safeAddChild(garage_, picture_->getFlash(), 0);
    picture_->releaseInstace();
    picture_ = nullptr;
}

bool PanelEquipView::Item::isTouchedItem(engine::Point point) const {
    const engine::Size size = slot_->getContentSize();
    // The slot's position is its centre: a 100 by 80 slot at (300, 200) covers x 250 to 350 and y
    // 160 to 240.
    return record_ && slot_->isVisible() &&
           engine::Rect(slot_->getWorldPosition() - size.center(), size).contains(point);
}

void PanelEquipView::setScene(EquipScene* garage) {
    // Setting the same garage again keeps the loader and whatever is queued in it.
    if (std::exchange(garage_, garage) != garage) loader_ = garage ? ItemLoader::create(garage) : nullptr;
}

bool PanelEquipView::addLoadItem(Item* item) {
    if (loader_) loader_->addCoexistItem(item);
    return loader_ != nullptr;
}

void PanelEquipView::clearAllLoadItem() {
    if (loader_) loader_->clearAllCoexistItems();
}

PlayerDressData* PanelEquipView::getDressDataAtIndex(int index) const {
    return index >= 0 && index < std::ssize(list_) ? list_[index].get() : nullptr;
}

void PanelEquipView::setSelectIndex(int index) {
    if (const auto* record = getDressDataAtIndex(index)) garage_->updateSelectEquip(type_, record->dressUID);
}

void PanelEquipView::update() {
    // Has to run before items_ is emptied, because it finds the pictures to return through that
    // list.
    clearAllRes();
    items_.clear();
    garage_->initDressTableView(this);
}

void PanelEquipView::reflash() {
    for (Item* item : items_) {
        if (item) item->updateView();
    }
}

void PanelEquipView::clearAllRes() {
    // The queue is emptied first, so that no waiting item fetches a picture after the clearing.
    clearAllLoadItem();
    for (Item* item : items_) {
        if (item) item->clearCar();
    }
}

void PanelEquipView::updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) {
    if (!isPartsTable(table)) return;
    // Filling the page in view is what moves the dots, both on a rebuild and after a scroll.
    garage_->setPage(table->getPage());
    // Place 3 on page 2 is record 2 * 8 + 3 = 19, shown in "item4". Places past the end of the
    // list get null and are hidden.
    for (int place = 0; place < kPartsPerPage; ++place) {
        if (auto* slot = cell->findSymbolItem("item" + std::to_string(place + 1)))
            setItemView(getDressDataAtIndex(index * kPartsPerPage + place), *slot);
    }
}

void PanelEquipView::setItemView(PlayerDressData* record, flash::SymbolItem& slot) {
    auto* item = dynamic_cast<Item*>(slot.getChildByTag(kItemTag));
    if (!item) {
        item = Item::create(this);
        // The slot must be bound before setData, which draws into it.
        item->load(&slot);
        slot.addChild(item, 0, kItemTag);
        items_.emplace_back(item);
    }
    item->setData(record);
}

void PanelEquipView::tableCellTouched(flash::MyTableView* /*table*/, engine::TableViewCell* cell,
                                      int /*index*/, engine::Point point) {
    if (!garage_->flashTouchedBeginWithLocation(cell, point)) return;
    garage_->setFinishIfOnTutorial(EquipScene::kStepPickTire);

    // Pages that have been put by keep their items, and may lie under the finger too.
    const flash::SymbolItem* page = flash::MyTableView::symbolOf(cell);
    const auto touched = std::ranges::find_if(items_, [&](const Item* item) {
        // An item's parent is its slot, and the slot's parent is the page.
        return item && item->getParent()->getParent() == page && item->isTouchedItem(point);
    });
    if (touched == items_.end()) return;
    // Not null here, because isTouchedItem rejects an item without a record.
    const PlayerDressData& record = *(*touched)->getData();
    if (!isUsable(record) && record.isBuy == 0) return;
    garage_->equipCar(type_, record.dressUID);
    // Both the part just equipped and the one it replaces change their highlight, so the items are
    // redrawn together.
    reflash();
}

void PanelEquipView::scrollViewDidScroll(engine::ScrollView* view) {
    // The page in view is filled anew, which also brings its dots up to date.
    auto* table = dynamic_cast<flash::MyTableView*>(view);
    if (isPartsTable(table)) table->updateCellAtIndex(table->getPage());
}
