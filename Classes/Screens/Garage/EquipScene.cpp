/*
 * Runs the garage from loading to leaving. The document stays hidden under a cover until the
 * store's part lists are loaded, either earlier or by the reply to the request sent here. Then the
 * opening animation plays, and its end brings up the tire list and the car. Taps in the lists
 * change only the chosen set, which feeds the car, the comparison rows and the selected-part
 * panel. Closing sends a changed set to the server and leaves when the answer arrives; an
 * unchanged set leaves at once.
 */
#include "Screens/Garage/EquipScene.h"

#include <algorithm>
#include <cmath>

#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Scene/Stage.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/TransationLoadindLayer.h"
#include "Game/GameScene/Cars/Car.h"
#include "Game/GameScene/Cars/CarPart.h"
#include "Screens/Capsule/PopupTurnEgg3.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/TopBar/PanelMyBaseData.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "flash/FlashItem.h"

namespace {

using enum carPart::Type;

// The part types also index the chosen and equipped sets, whose order is tire, body, head.
constexpr std::array kPartTypes{Tire, Body, Head};
constexpr int kCoverZOrder = 100;
constexpr float kCarScale = 0.5F;
constexpr engine::Point kSecondSlot{217.5F, 240};  // from the pager's lower left corner

flash::FlashItem* loadDocument() {
    auto* document = flash::FlashItem::createItemFromApp("gui", "iq_equipment.fl");
    document->stopAll(false);
    return document;
}

}  // namespace

engine::Node* EquipScene::scene() {
    return GameUISetting::sceneOf(engine::make<EquipScene>());
}

EquipScene::EquipScene()
    : document_(loadDocument()),
      partCache_(this),
      lists_(this),
      comparison_(*document_),
      selectedPart_(*document_),
      cover_(TransationLoadindLayer::createAddToNode(this, kCoverZOrder)),
      capsuleDraw_(engine::make<PopupTurnEgg3>()),
      loading_(PopupLoading::create(this)),
      chosen_(ownedParts::equipped()) {
    addChild(capsuleDraw_);
    loadInterface();

    // Both services need this scene as listener before the request below, or its reply would have
    // nowhere to go. They are released again in onExit.
    PlayerDressServerClass::singleton()->setDelegate(this);
    PlayerServerClass::singleton()->setDelegate(this);
    if (!DataBase::share()->isMyDressLoaded)
        PlayerDressServerClass::singleton()->send_GetPlayerAllDressData();
}

EquipScene::~EquipScene() = default;

void EquipScene::loadInterface() {
    document_->setVisible(false);
    document_->setPosition(engine::Stage::shared().size().center());
    addChild(document_, 0);
    addLockSymbleItemAction(document_, this);

    for (const char* decoration : {"country", "backlit", "brilliant"}) {
        if (auto* symbol = document_->findSymbol(decoration)) symbol->playAll();
    }
    parts::putWords(document_, "but_title_pos", "btn/egg_push.png");
    parts::putWords(document_, "info_title", "title/t_trsenal.png");
    // The cell serves as the pattern for the table's pages, so the copy placed in the document is
    // hidden.
    parts::setShown(document_, "cell", false);
    lists_.load(document_);

    for (std::size_t i = 0; i < pageDots_.size(); ++i)
        pageDots_[i] = document_->findSymbol("page" + std::to_string(i + 1));
    // The second dot marks the middle of the row, and its distance from the first gives the
    // spacing. Both are measured once here, before setPage starts moving the dots.
    if (pageDots_[0] && pageDots_[1]) {
        dotsCentre_ = pageDots_[1]->getPosition();
        dotSpacing_ = std::abs(dotsCentre_.x - pageDots_[0]->getPositionX());
    }
    // No table exists yet, so this hides all the dots.
    setPage(0);
}

void EquipScene::onEnter() {
    HideCoverLayer::onEnter();
    document_->setSymbolActionListener(this);
    scheduleUpdate();
}

void EquipScene::onExit() {
    PlayerDressServerClass::singleton()->removeDelegate(this);
    PlayerServerClass::singleton()->removeDelegate(this);
    HideCoverLayer::onExit();
}

void EquipScene::rec_GetPlayerAllDressData(const std::vector<PlayerDressData>& dresses) {
    // A reply that arrives when the lists are already loaded is ignored, which keeps the records
    // that other objects may be pointing at.
    if (!DataBase::share()->isMyDressLoaded) ownedParts::load(dresses);
}

void EquipScene::update(float /*dt*/) {
    // Polling the flag covers both cases, lists loaded before the scene opened and lists filled by
    // the reply. shown_ makes the step happen once.
    if (!shown_ && DataBase::share()->isMyDressLoaded) showInterface();
}

void EquipScene::showInterface() {
    shown_ = true;
    document_->setVisible(true);
    document_->playWithCount(1, this);
    if (auto* base = document_->findSymbol("baseframe")) base->playWithCount(1);
    initMyBaseData();
    // The lists get their data here, ahead of finalEnd, which opens the first of them.
    for (const int type : kPartTypes)
        lists_.setViewData(type, *getDressDataVecByType(type));
    cover_->close();
    setMyDataPanelTouchedEnable(true);
    setUpTutorial();
}

void EquipScene::popDlgFunNoMoney_OK(void* popup) {
    unLock(popup);
    updateMoney();
}

void EquipScene::initMyBaseData() {
    getMyDataPanel()->updateAll();
    parts::setText(document_, "name", DataBase::share()->getMyName());
}

PanelEquipView::List* EquipScene::getDressDataVecByType(int type) {
    return DataBase::share()->getMyDressVecByType(type);
}

PlayerDressData* EquipScene::getDressData(int type, int id) {
    return DataBase::share()->getPlayerDressData(type, id);
}

const DressInfo* EquipScene::getCarByID(int type, int id) {
    return DataBase::share()->getDressInfo(type, id);
}

void EquipScene::finalEnd(flash::MySpriteBatchNode* /*timeline*/) {
    showList(Tire);
    updateCar();
}

void EquipScene::showList(int type) {
    lists_.changeView(type);
    // The chosen part may be on a page that is not in view.
    updateSelectEquip(type, chosen_.at(type));
}

void EquipScene::initDressTableView(PanelEquipView* view) {
    // The old table leaves the lock's care before the document drops it; the new one is added to
    // it below.
    removeLockTableView(table_);
    document_->removeTable("tableview");

    const auto count = static_cast<int>(view->getViewData().size());
    // Rounds up, so a part-filled last page still counts. If a page held 6 parts, 13 parts would
    // give (13 + 5) / 6 = 3 pages, and an empty list gives 0.
    const int pages = (count + PanelEquipView::kPartsPerPage - 1) / PanelEquipView::kPartsPerPage;
    table_ = document_->initTable("tableview", "cell", pages, view, view, engine::ScrollDirection::Horizontal,
                                  flash::DragType::Pager);
    if (!table_) return;
    // A table built during a tutorial step must not scroll, because dlgFuncOfOpenTutorial froze
    // only the table that existed then. The lock state is carried over for the same reason.
    table_->setCanDrag(!isCurrentTutorialOnThisLayer());
    table_->setTouchEnabled(!isLock());
    addLockTableView(table_);
    setPage(0);
}

void EquipScene::setPage(int page) {
    // There are at most as many dots as symbols in the document, even when the list has more
    // pages.
    const int dots = table_ ? std::min(table_->getPageCount(), static_cast<int>(pageDots_.size())) : 0;
    for (int i = 0; i < std::ssize(pageDots_); ++i) {
        flash::SymbolItem* dot = pageDots_[i];
        if (!dot) continue;
        dot->setShow(i < dots);
        // Keeps the visible dots centred. With 3 dots the offsets are -1, 0 and +1 spacings; with
        // 2 they are -0.5 and +0.5.
        dot->setPositionX(dotsCentre_.x + dotSpacing_ * static_cast<float>(2 * i - (dots - 1)) / 2);
        // Pages past the last dot keep the last dot lit: with 3 dots, page 4 gives min(4, 2) = 2.
        dot->gotoAndStop(i == std::min(page, dots - 1) ? 0 : 1);
    }
}

void EquipScene::equipCar(int type, int id) {
    // The lists also hold records of parts with a count of 0, so ownership has to be checked
    // before the choice is taken.
    if (!ownedParts::owns(type, id)) return;
    chosen_.at(type) = id;
    updateCar();
}

void EquipScene::updateSelectEquip(int type, int id) {
    if (const PlayerDressData* record = getDressData(type, id)) selectedPart_.show(*record);
}

void EquipScene::updateCar() {
    // The car is built on first use and then re-dressed, so its drawing is attached to the
    // document just once.
    if (!car_) {
        car_ = engine::make<Car>(chosen_[Head], chosen_[Body], chosen_[Tire]);
        engine::Node* drawing = car_->createFlash();
        if (auto* place = document_->findSymbol("car_pos"); place && drawing) place->addChild(drawing);
    }
    car_->changeBody(chosen_[Body]);
    car_->changeHead(chosen_[Head]);
    car_->changeTire(chosen_[Tire]);
    car_->setMode(Car::Normal);
    car_->setScale(kCarScale);
    car_->stop();

    const ownedParts::Set equipped = ownedParts::equipped();
    // With the equipped set chosen there is nothing to compare, and all three rows show Same. Once
    // any part differs, each type is held against its equipped counterpart, so unchanged types
    // still come out as Same.
    const auto before = [&](int type) {
        return chosen_ == equipped ? std::nullopt : std::optional(ownedParts::valueOf(type, equipped[type]));
    };
    const auto after = [&](int type) { return ownedParts::valueOf(type, chosen_[type]); };
    comparison_.updateMaxAccInfo(before(Tire), after(Tire));
    comparison_.updateMaxSpeedInfo(before(Body), after(Body));
    comparison_.updateMaxOilInfo(before(Head), after(Head));
}

void EquipScene::touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) {
    // The top bar stays in use above the capsule draw, which holds the lock.
    if (leaving_ || loading_->getIsShow() || getMyDataPanel()->panelTouchedEnd(part, point) || isLock())
        return;

    const std::string& name = part->getName();
    for (const int type : kPartTypes) {
        // Tab names count from 1 and types from 0, so "tab1" opens the tire list.
        if (name == "tab" + std::to_string(type + 1)) showList(type);
    }
    if (name == "btn_shop") openCapsuleDraw();
    if (name != "close") return;
    // Without a player record there is no equipped set to update, so the scene is left without a
    // request.
    if (DataBase::share()->getPlayerData() && chosen_ != ownedParts::equipped())
        sendEquipRequest();
    else
        turnScene();
}

void EquipScene::openCapsuleDraw() {
    setFinishIfOnTutorial(kStepOpenCapsules);
    capsuleDraw_->open(this, this, PopupSelectDlg::create(this, &EquipScene::popDlgFunTurnEggResult));
    setTopNode(capsuleDraw_);
}

void EquipScene::popDlgFunTurnEggResult(void* sender, int report) {
    // A draw costs money but leaves the pop-up open, so the top bar is refreshed and the lock
    // stays. Only the two closing reports go on to the steps below.
    if (report == PopupTurnEgg3::GeneralDrawn || report == PopupTurnEgg3::AdvancedDrawn) updateMoney();
    if (report == PopupTurnEgg3::ClosedToEquip)
        equipCar(capsuleDraw_->getItemType(), capsuleDraw_->getItemID());
    else if (report != PopupTurnEgg3::Closed)
        return;
    popDlgFunCommonClose(sender);
    lists_.reflash();
    if (const PanelEquipView* view = lists_.getSelectView()) showList(view->getType());
    updateCar();
}

void EquipScene::sendEquipRequest() {
    PlayerServerClass::singleton()->send_EquipUpdate(chosen_[Head], chosen_[Body], chosen_[Tire]);
    loading_->start(this, this);
}

void EquipScene::rec_EquipUpdate(int headID, int bodyID, int tireID) {
    // The reply names the head first, but a set is indexed by type, so the ids are put back in
    // tire, body, head order.
    const ownedParts::Set granted{tireID, bodyID, headID};
    for (const int type : kPartTypes) {
        // An id that the tables do not know is skipped, and that type keeps the part it had.
        if (DataBase::share()->getDressInfo(type, granted[type]))
            DataBase::share()->updateMyEqip(type, granted[type]);
    }
    // Must follow the updates above, since it reads the newly equipped ids.
    ownedParts::refreshEquippedValues();
    loading_->close();
    turnScene();
}

void EquipScene::turnScene() {
    // The first call sets the flag and goes on; later calls return, so the scene is changed once.
    // touchedEnd reads the same flag to ignore taps.
    if (std::exchange(leaving_, true)) return;
    // The request for the map is cleared as it is read, so it applies to one visit. It takes
    // precedence over the tutorial's way to the lobby.
    if (std::exchange(DataBase::share()->mapAfterEquip, 0) == 1)
        GotoScene::gotoScene(GotoScene::CountryMap);
    else if (lastFinishedStep_ == kStepLeave)
        GotoScene::gotoScene(GotoScene::PointLobby);
    else
        GotoScene::gotoPrexScene();
}

void EquipScene::setUpTutorial() {
    constexpr FocusType kHole = _FocusMaskRange::Rectangle;
    constexpr engine::ColorAlpha kDim = _FocusMaskRange::DefaultMaskColor;

    addTutorialFocus(kStepOpenCapsules, kHole, document_->findSymbol("btn_shop"), true, {}, kDim);
    // The size of the hole comes from the cell's second item, so without that item this step gets
    // no focus.
    if (const Node* slot = document_->findSymbol("cell/item2")) {
        const engine::Size size = slot->getContentSize();
        addTutorialFocus(kStepPickTire, kHole, document_->findSymbol("tableview"), kSecondSlot, size.width,
                         size.height, true, {}, kDim);
    }
    for (const int step : {kStepTerrainSign, kStepLeave})
        addTutorialFocus(step, kHole, document_->findSymbol("item_attr_1"), kDim);
    setTutorialLayerDelegate(this);
    TutorialInitWithLayerID(VontrelTutorial::LayerGarage);
}

void EquipScene::dlgFuncOfOpenTutorial(int /*step*/) {
    if (table_) table_->setCanDrag(false);
}

void EquipScene::dlgFuncOfFinishTutorial(int step) {
    if (table_) table_->setCanDrag(true);
    // Recorded before the request goes out, because turnScene reads it when the reply arrives and
    // then heads for the lobby. The request is sent even if the set is unchanged.
    lastFinishedStep_ = step;
    if (step == kStepLeave) sendEquipRequest();
}
