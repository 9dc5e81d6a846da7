/*
 * Drives a lobby from its cover to its buttons, with the derived class supplying the data. update
 * polls isReady on each frame and calls show once, which lifts the cover and hands over to
 * onShown. The derived class then passes its races to initRaceTableView, and from then on
 * updateRankView rebuilds the ranking whenever the pager's page differs from the one last ranked.
 * Touches go to the top bar first, then to onButton, then to the actions shared by all lobbies.
 */
#include "FrontEnd/Lobby/RaceLobby.h"

#include "DataBase/DataBase.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Stage.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Lobby/RankRow.h"
#include "FrontEnd/TransationLoadindLayer.h"
#include "Platform/Social/GetFBPhotoShow.h"
#include "Screens/Capsule/PopupTurnEgg3.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Server/Messages/FriendMessages.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "flash/FlashItem.h"

namespace {

constexpr const char* kPager = "tableview1";
constexpr const char* kPagerCell = "cell1";
constexpr const char* kRanking = "tableview2";
constexpr const char* kRankingCell = "cell2";

}  // namespace

RaceLobby::RaceLobby(std::int8_t raceType, float rowLoadInterval)
    : cover_(TransationLoadindLayer::createAddToNode(this, TransationLoadindLayer::kZOrder)),
      rowLoader_(ItemLoader::create(this)),
      busy_(PopupLoading::create(this)),
      raceType_(raceType),
      photos_(std::make_unique<GetFBPhotoShow>(this)) {
    rowLoader_->interval = rowLoadInterval;
    cover_->play();
}

// Defined here because the header just declares GetFBPhotoShow, and the unique_ptr needs the full
// type to delete it.
RaceLobby::~RaceLobby() = default;

void RaceLobby::listenToServices() {
    PlayerRaceServerClass::singleton()->setDelegate(this);
    PlayerServerClass::singleton()->setDelegate(this);
    FriendServerClass::singleton()->setDelegate(this);
    BattleServerClass::singleton()->setDelegate(this);
}

void RaceLobby::loadDocument(const std::string& file) {
    document_ = flash::FlashItem::createItemFromApp("gui", file);
    document_->setPosition(engine::Stage::shared().size().center());
    document_->stopAll(false);
    document_->setVisible(false);
    addChild(document_);
    addLockSymbleItemAction(document_, this);

    parts::play(document_, "backlit");
    parts::play(document_, "brilliant");
    // These two symbols are the patterns for the cells of the tables that rebuildTable makes, so
    // they are not shown themselves.
    parts::setShown(document_, kPagerCell, false);
    parts::setShown(document_, kRankingCell, false);
    parts::putWords(document_->findSymbol("btn_car"), "btn_title_name", "btn/arsenal_push.png");
    parts::putWords(document_->findSymbol("btn_start"), "btn_title_pos", "btn/determine_push.png");
    parts::putWords(document_->findSymbol("btn_shop"), "but_title_pos", "btn/egg_push.png");
}

void RaceLobby::onEnter() {
    HideCoverLayer::onEnter();
    scheduleUpdate();
}

void RaceLobby::onExit() {
    unscheduleUpdate();
    HideCoverLayer::onExit();
}

void RaceLobby::update(float /*dt*/) {
    // Replies merely store their data, and the next frame notices that the lobby is ready.
    // document_ is null until loadDocument has run, and shown_ keeps show from running twice.
    if (!shown_ && document_ && isReady()) show();
    updateRankView();
}

void RaceLobby::show() {
    shown_ = true;
    cover_->close();
    setMyDataPanelTouchedEnable(true);
    getMyDataPanel()->updateAll();
    document_->setVisible(true);
    // The document reports touches from here on, so its buttons do nothing while the cover is up.
    document_->setSymbolActionListener(this);
    document_->playWithCount(1);
    onShown();
}

flash::MyTableView* RaceLobby::rebuildTable(const std::string& container, const std::string& cell,
                                            std::size_t count, flash::DragType type) {
    // The lock has to let go of the old table before it is removed, or it would keep a pointer to
    // a table that is gone.
    removeLockTableView(document_->getTable(container));
    document_->removeTable(container);
    const auto direction = type == flash::DragType::Pager ? engine::ScrollDirection::Horizontal
                                                          : engine::ScrollDirection::Vertical;
    auto* table = document_->initTable(container, cell, static_cast<int>(count), this, this, direction, type);
    addLockTableView(table);
    // A table built during a lock was not there when the lock was set, so its touches are switched
    // off here.
    if (table && isLock()) table->setTouchEnabled(false);
    return table;
}

void RaceLobby::initRaceTableView(std::vector<int> raceIDs) {
    raceIDs_ = std::move(raceIDs);
    pager_ = rebuildTable(kPager, kPagerCell, raceIDs_.size(), flash::DragType::Pager);
    // Forces a new ranking. Without this, a new list that opens on page 0 after an old one left on
    // page 0 would keep the old ranking.
    rankedPage_ = kNoPage;
    updateRankView();
}

void RaceLobby::updateRankView() {
    if (!pager_ || pager_->getPage() == rankedPage_) return;
    // Noted before the tables change, so a scroll callback during the rebuild returns at the check
    // above.
    rankedPage_ = pager_->getPage();
    const PointInfo* stage = shownStage();
    initRankTableView(stage ? rankingOf(stage->getID()) : std::vector<RaceRankData>());
    onPageShown();
}

void RaceLobby::initRankTableView(std::vector<RaceRankData> rows) {
    // Stored before the table is built, because updateCell reads its rows from ranking_.
    ranking_ = std::move(rows);
    rankTable_ = rebuildTable(kRanking, kRankingCell, ranking_.size(), flash::DragType::FreeList);
    parts::setShown(document_, "no_times", ranking_.empty());
}

void RaceLobby::scrollViewDidScroll(engine::ScrollView* view) {
    if (view == pager_) updateRankView();
}

// With three races, pages 0 to 2 give a stage, and any other page gives null, as does a lobby
// whose pager is not built yet.
const PointInfo* RaceLobby::shownStage() const {
    const int page = pager_ ? pager_->getPage() : kNoPage;
    return page >= 0 && page < std::ssize(raceIDs_) ? DataBase::share()->getPointInfo(raceIDs_[page])
                                                    : nullptr;
}

void RaceLobby::updateCell(flash::MyTableView* table, flash::SymbolItem* cell, int index) {
    // Tables are told apart by name, because pager_ and rankTable_ are assigned after initTable
    // returns and would not yet match a cell filled during that call.
    if (table->getName() == kPager) {
        if (index < std::ssize(raceIDs_))
            fillRaceCard(*cell, DataBase::share()->getPointInfo(raceIDs_[index]));
        return;
    }
    if (index >= std::ssize(ranking_)) return;
    // A cell that has been filled before still has its row, which just gets new data. A row is
    // created for a cell's first use alone.
    RankRow* row = RankRow::of(*cell);
    if (!row) {
        row = createRankRow();
        row->attachTo(*cell);
    }
    row->setData(ranking_[index]);
    photos_->setPhotoToShow(&row->photo());
}

void RaceLobby::tableCellTouched(flash::MyTableView* table, engine::TableViewCell* cell, int /*index*/,
                                 engine::Point point) {
    if (table != rankTable_ || isCurrentTutorialOnThisLayer()) return;
    RankRow* row = RankRow::of(*flash::MyTableView::symbolOf(cell));
    if (!row || !row->isKeyButtonAt(point)) return;

    const int friendID = row->data().player_uid;
    // The friend leaves this list as soon as the request is sent, without waiting for a reply, so
    // a second touch ends here.
    if (!DataBase::share()->isCanSendKey(friendID)) return;
    row->showKeyButton(false);
    FriendServerClass::singleton()->send_GiftList(GM_GiftList::kSendKey, friendID);
    DataBase::share()->removeCanSendKey(friendID);
}

void RaceLobby::touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) {
    // The lock does not reach the top bar, whose shop must not open over a start that is under way. The
    // capsule draw switches the bar itself.
    const bool topBarIsFree = !isLock() || isLock(capsuleDraw_);
    // Three cases: without a lock, the bar may take the touch and the lobby gets what is left.
    // Under the capsule draw the bar may still take it, but the lobby's buttons stay dead. Under
    // any other lock, such as the props store's, neither reacts.
    if ((topBarIsFree && getMyDataPanel()->panelTouchedEnd(part, point)) || isLock()) return;

    const std::string& name = part->getName();
    // Comes before the scene changes below, so the derived class can still finish a tutorial step
    // for the button.
    onButton(name);
    if (name == "btn_car") {
        GotoScene::gotoScene(GotoScene::Garage);
    } else if (name == "close") {
        GotoScene::gotoScene(GotoScene::CountryMap);
    } else if (name == "btn_shop") {
        openCapsuleDraw();
    } else if (name == "sendkey") {
        engine::logInfo("Send Key");
    }
}

void RaceLobby::openCapsuleDraw() {
    // Made on first use and kept for later openings. The callback brings the money on display up
    // to date after a draw.
    if (!capsuleDraw_) capsuleDraw_ = engine::make<PopupTurnEgg3>();
    capsuleDraw_->open(this, this, PopupSelectDlg::create(this, [this](void*, int) { updateMoney(); }));
    setTopNode(capsuleDraw_);
}
