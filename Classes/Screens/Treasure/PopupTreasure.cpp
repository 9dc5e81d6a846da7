/*
 * Shows the treasures as pages of a pager, with the details of the current one below, and opens
 * waiting boxes one at a time. The records are built once from the data store in the constructor;
 * cells and details are drawn from them on demand. Scrolling marks a check as due, and update
 * opens the box of the page once the drag, the scrolling and the document's own animation are
 * over. Opening moves the id from one list to the other and blocks dragging until finalEnd redraws
 * the page.
 */
#include "Screens/Treasure/PopupTreasure.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Base/Log.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Treasure/TreasureParts.h"
#include "Server/Records/PlayerData.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

using std::to_string;
using treasure::kStarsPerPart;

namespace {

constexpr int kRequestKind = 1;
constexpr int kTotalMarks = 9;  // the parts' own marks follow these
constexpr const char* kCell = "can";
constexpr const char* kCollectedPicture = "treasures_1";
constexpr const char* kUncollectedPicture = "treasures_0";
constexpr const char* kUncollectedTitle = "神祕禮物盒";

}  // namespace

PopupTreasure* PopupTreasure::create(Node* parent, PopupMessageDlg* delegate, std::vector<int>& toOpen,
                                     std::vector<int>& opened) {
    auto* popup = engine::make<PopupTreasure>(delegate, toOpen, opened);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupTreasure::PopupTreasure(PopupMessageDlg* delegate, std::vector<int>& toOpen, std::vector<int>& opened)
    : ModalPopup("iq_treasure.fl"), delegate_(delegate), toOpen_(toOpen), opened_(opened) {
    // The table takes its size from items_, so the records come first.
    loadTreasures();
    parts::setShown(document(), "ts_all", !items_.empty());
    table_ = document()->initTable("tableview", kCell, static_cast<int>(items_.size()), this, this,
                                   engine::ScrollDirection::Horizontal, flash::DragType::Pager);
}

void PopupTreasure::loadTreasures() {
    const PlayerData* player = DataBase::share()->getPlayerData();
    for (const auto& [id, row] : DataBase::share()->treasureTable) {
        TreasureItem& item = items_.emplace_back();
        item.treasureID = id;
        item.bonusPercent = player ? static_cast<int>(player->getTreasureAttr(id)) : 0;
        std::ranges::transform(row.partIDs, item.parts.begin(), [player](int partID) {
            return FetchTreasureData::Part{
                partID, player ? player->getPartStar(static_cast<std::int16_t>(partID)) : 0};
        });
    }
}

void PopupTreasure::onEnter() {
    ModalPopup::onEnter();
    scheduleUpdate();
    // Set before the request goes out, so that a reply finds this pop-up as its listener.
    TreasureServerClass::singleton()->setDelegate(this);
    TreasureServerClass::singleton()->send_treasureUnpackage(kRequestKind, {});
    document()->playWithCount(1, this);
}

void PopupTreasure::updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) {
    if (index < 0 || index >= std::ssize(items_)) return;
    const TreasureItem& item = items_[index];
    // A cell is in exactly one of three states: boxed, collected or missing. A waiting box hides
    // even a complete treasure until it has been opened.
    const bool isBoxed = std::ranges::count(toOpen_, item.treasureID) > 0;
    const bool isCollected = !isBoxed && item.isCollectOK();
    const bool isMissing = !isBoxed && !isCollected;

    if (flash::SymbolItem* box = cell->findSymbolItem("box_open")) {
        box->setShow(isBoxed);
        box->gotoAndStop(0);
        parts::put(box, "obj", treasure::picture(kCollectedPicture));
        parts::setShown(box, "obj", false);
    }
    parts::put(cell, "can_pos1", isMissing ? treasure::picture(kUncollectedPicture) : nullptr);
    parts::put(cell, "can_pos2", isCollected ? treasure::picture(kCollectedPicture) : nullptr);
    if (isCollected) {
        parts::setText(cell, "txt_1", LanguageTextReader::share()->getTreasureName(item.treasureID));
        parts::setText(cell, "txt_2", LanguageTextReader::share()->getTreasureInfo(item.treasureID));
    } else {
        parts::setText(cell, "txt_1", isMissing ? kUncollectedTitle : "");
        parts::setText(cell, "txt_2", "");
    }
    // The details below the pager are not its neighbours' to change.
    if (index == table->getPage()) showDetails(item);
}

void PopupTreasure::showDetails(const TreasureItem& item) {
    flash::SymbolItem* panel = document()->findSymbol("ts_all");
    parts::setText(panel, "pe", to_string(item.bonusPercent) + "%");
    int totalStars = 0;
    for (int place = 0; place < std::ssize(item.parts); ++place) {
        const FetchTreasureData::Part& part = item.parts.at(place);
        const std::string number = to_string(place + 1);
        parts::put(panel, "obj_0" + number,
                   part.isOwned() ? treasure::partPicture(part.id) : treasure::picture("secret"));
        parts::setText(panel, "txt_0" + number,
                       part.id > 0 ? LanguageTextReader::share()->getPart(part.id) : "");

        // Each part has three marks after the nine of the total: 10 to 12, 13 to 15 and 16 to 18.
        const int firstMark = kTotalMarks + 1 + place * kStarsPerPart;
        treasure::showStars(panel, firstMark, kStarsPerPart, part.stars);
        for (int mark = firstMark; mark < firstMark + kStarsPerPart; ++mark)
            parts::setShown(panel, treasure::markName(mark), part.isOwned());
        totalStars += part.stars;
    }
    treasure::showStars(panel, 1, kTotalMarks, totalStars);
}

void PopupTreasure::scrollViewDidScroll(engine::ScrollView* /*view*/) {
    // While a box opens, scrolling neither refreshes the table nor asks for another check;
    // finalEnd does the refresh afterwards.
    if (!table_ || isBoxOpening_) return;
    hasScrolled_ = isOpenCheckDue_ = true;
    table_->updateUse(table_->getPage());
}

void PopupTreasure::update(float /*dt*/) {
    if (!table_) return;
    const bool isDragged = table_->isDragAction();
    if (std::exchange(wasDragged_, isDragged) && !isDragged) engine::logInfo("Drag Stop");
    // hasScrolled_ is cleared by the first frame without a drag, so a box opens only once nothing
    // has scrolled since the frame before. isOpenCheckDue_ is kept until the intro is over,
    // because its exchange runs only then.
    if (isDragged || std::exchange(hasScrolled_, false)) return;
    if (isIntroOver_ && std::exchange(isOpenCheckDue_, false)) openBoxOfPage();
}

void PopupTreasure::openBoxOfPage() {
    const int page = table_->getPage();
    flash::SymbolItem* cell = table_->getCell(kCell + to_string(page));
    if (!cell) return;
    const int id = items_.at(page).treasureID;
    flash::SymbolItem* box = cell->findSymbolItem("box_open");
    // The box is looked up before the erase, so an id leaves the waiting list only if there is an
    // animation to play. An erase count of 0 means that the page's treasure was not waiting.
    if (!box || std::erase(toOpen_, id) == 0) return;

    opened_.push_back(id);
    isBoxOpening_ = true;
    table_->setCanDrag(false);
    parts::setShown(box, "obj", true);
    box->playWithCount(1, this);
}

void PopupTreasure::finalEnd(flash::MySpriteBatchNode* timeline) {
    // The document and the boxes both report here, and the pointer tells them apart.
    if (timeline == document()) {
        isIntroOver_ = true;
        return;
    }
    isBoxOpening_ = false;
    // The id has left toOpen_ by now, so the refreshed cell is drawn as collected or missing
    // instead of boxed.
    table_->updateUse(table_->getPage());
    table_->setCanDrag(true);
}

void PopupTreasure::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() != "close") return;
    if (delegate_) delegate_->exeClose(this);
    removeFromParent();
}
