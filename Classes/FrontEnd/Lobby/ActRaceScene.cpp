/*
 * Runs the event lobby from its first requests to the start of a race. While the layer is
 * off-screen, the replies go into `featured_`; once that is complete, `finishPrexSendPackage`
 * loads the document. `onShown` then builds the pages, turns to the race handed over by the
 * previous scene, and opens the store, a notice or the tutorial. The start button checks the
 * ticket and then the key before it opens the props store. `requestRace` later asks for the
 * opponents and takes the ticket.
 */
#include "FrontEnd/Lobby/ActRaceScene.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Nodes/Sprite.h"
#include "FrontEnd/GotoScene.h"
#include "FrontEnd/Lobby/EventRankItem.h"
#include "FrontEnd/Lobby/RaceCard.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Common/Unlocking.h"
#include "Screens/Events/EventName.h"
#include "Screens/Events/PopupPVPInfo.h"
#include "Screens/Props/PropsScene.h"
#include "Screens/TopBar/PanelKeyData.h"
#include "Server/Messages/PlayerMessages.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

constexpr float kCarLoadInterval = 0.4F;
constexpr int kRacers = 2;
constexpr int kMostTicketsShown = 5;

// The tutorial's step numbers. The same values register a step's focus and finish it from a
// button, so both uses must agree.
constexpr int kRankingStep = 34;
constexpr int kStartStep = 35;
constexpr int kPagerStep = 37;
constexpr int kTicketsStep = 38;
constexpr int kLeaveStep = 39;

}  // namespace

engine::Scene* ActRaceScene::scene() {
    auto* lobby = engine::make<ActRaceScene>();
    lobby->startUpatePrexSendPackage();
    return GameUISetting::sceneOf(lobby);
}

ActRaceScene::ActRaceScene()
    : RaceLobby(PlaySetting::EventRace, kCarLoadInterval), keyPanel_(engine::make<PanelKeyData>()) {}

// Defined here, where `PanelKeyData` is a complete type, because the header just declares it and
// the member must be able to release it.
ActRaceScene::~ActRaceScene() = default;

void ActRaceScene::initPrexSendPackage() {
    // Listening comes first, so that a reply to the request finds its listener.
    listenToServices();
    featured_.request();
}

void ActRaceScene::rec_FeaturedRace(const std::vector<FeaturedRaceData>& races) {
    featured_.takeList(races);
}

void ActRaceScene::rec_GetPlayerRaceData(int raceID, const PlayerRaceData* record) {
    featured_.takeRecord(raceID, record);
}

void ActRaceScene::rec_GetRaceRankWithMyID(int raceID, const std::vector<RaceRankData>& ranks,
                                           const PlayerData* /*ownRecord*/) {
    featured_.takeRanking(raceID, ranks);
}

void ActRaceScene::finishPrexSendPackage() {
    loadDocument("iq_pvp.fl");
    markers_.load(*document_);
    keyPanel_->load(document_);
    // The answer arrives in `rec_GetplayerAct`, possibly before the lobby is shown.
    PlayerServerClass::singleton()->send_updateAct(GM_updateAct::kAskState, 0, 0, 0, 0);
}

void ActRaceScene::update(float dt) {
    RaceLobby::update(dt);
    if (isShown()) keyPanel_->updateKeyWithServer(PlayerServerClass::singleton(), dt);
}

void ActRaceScene::onShown() {
    keyPanel_->updateKey();
    // The pages must exist before `turnToHandedOverRace` can look for one.
    initRaceTableView(FeaturedRaces::open());
    parts::setShown(document_, "no_races", raceIDs().empty());
    turnToHandedOverRace();

    PropsScene* propsStore = nullptr;
    // A missing ticket or key takes precedence: once it is reported, the store stays shut even if
    // the last screen asked for it.
    if (!reportLack(GotoScene::PVPError) && GotoScene::isDirectShowTool) propsStore = openPropsStore();
    initTeachUIDataSetting();
    // The tutorial is set up just before this test, and while one runs here the event notice is
    // left out.
    if (!isCurrentTutorialOnThisLayer()) openEventInfo(propsStore);
}

void ActRaceScene::turnToHandedOverRace() {
    // Reading the value also resets it, so a later visit does not turn to the same race again.
    int wanted = std::exchange(GotoScene::prePVPRaceID, GotoScene::kNone);
    for (const int id : FeaturedRaces::listed()) {
        const int ticket = DataBase::share()->getNeedPVPTicket(id);
        // A ticket kind overrides the race number, and if several listed races take that kind, the
        // last one wins. Races without a ticket cannot match.
        if (ticket != DataBase::kNoTicket && ticket == GotoScene::DefualtPVPType) wanted = id;
    }
    // A race that is not found gives the end position: with three races that is 3, which equals
    // the size, so no turn is made. Page 0 needs none either.
    const auto page = static_cast<int>(std::ranges::find(raceIDs(), wanted) - raceIDs().begin());
    if (!pager_ || page == 0 || page == std::ssize(raceIDs())) return;
    pager_->scrollToPage(page);
    updateRankView();
}

void ActRaceScene::openEventInfo(PropsScene* propsStore) {
    // The store takes the touches on its shelf before any pop-up, so it has to be locked as well.
    auto* closed = PopupMessageDlg::create(this, [this, store = engine::WeakRef(propsStore)](void* popup) {
        unLock(popup);
        if (store) store->unLock(popup);
    });
    PopupPVPInfo* info = PopupPVPInfo::create(this, closed, "act/featured_events.png");
    lock(info);
    // Both locks are taken with the same pop-up, and the delegate above undoes both with that
    // pointer. It holds the store weakly, since the store may be gone by then.
    if (propsStore) propsStore->lock(info);
}

void ActRaceScene::fillRaceCard(flash::SymbolItem& card, const PointInfo* stage) {
    showStageOnCard(card, stage, stage ? nameOfEvent(stage->getID()) : "");
}

std::vector<RaceRankData> ActRaceScene::rankingOf(int raceID) const {
    std::vector<RaceRankData> rows;
    // Without a cached ranking the result is empty. The rows are copied, so the caller does not
    // depend on the cache.
    if (const auto* cache = DataBase::share()->getPVPRank(raceID)) {
        for (const auto& row : cache->datas)
            rows.push_back(*row);
    }
    return rows;
}

RankRow* ActRaceScene::createRankRow() {
    return engine::make<RankItem>(this, rowLoader_);
}

void ActRaceScene::onPageShown() {
    markers_.show(pager_->getPage(), pager_->getPageCount());
    const PointInfo* stage = shownStage();
    // A page without a stage is treated like a race that takes no ticket.
    showTicket(stage ? DataBase::share()->getNeedPVPTicket(stage->getID()) : DataBase::kNoTicket);
}

void ActRaceScene::showTicket(int kind) {
    engine::Node* icon = nullptr;
    engine::Node* count = nullptr;
    if (kind != DataBase::kNoTicket) {
        // The count picks a picture by name, so it is held within 0 to 5: eight tickets show
        // `image/x5.png`.
        const int held = std::clamp(DataBase::share()->getPVPTicketCount(kind), 0, kMostTicketsShown);
        icon = engine::Sprite::create(kind == GameDefine::ItemAreaTicket ? "image/area_icon.png"
                                                                         : "image/nationwide_icon.png");
        count = engine::Sprite::create(CommonFunc::getStrWithInt("image/x", held, ".png"));
    }
    // With no ticket kind both nodes are null, which empties the two places, and the `no_ticket`
    // part appears instead.
    parts::put(document_, "pvp_icon_pos", icon);
    parts::put(document_, "pvp_num_pos", count);
    parts::setShown(document_, "no_ticket", !icon);
}

void ActRaceScene::onButton(const std::string& name) {
    if (name == "btn_start") {
        setFinishIfOnTutorial(kStartStep);
        startShownRace();
    } else if (name == "close") {
        setFinishIfOnTutorial(kLeaveStep);
    } else if (name == "buy3") {
        keyPurchase_.openShop();
    } else if (name == "btn_l" && pager_) {
        pager_->prePage();
    } else if (name == "btn_r" && pager_) {
        pager_->nextPage();
    }
}

void ActRaceScene::startShownRace() {
    const PointInfo* stage = shownStage();
    // Despite its name, `isPVPTicketEnough` yields the item that is lacking, which `reportLack`
    // turns into a message. The ticket is tested before the key, so a player with neither hears
    // about the ticket.
    if (!stage || reportLack(DataBase::share()->isPVPTicketEnough(stage->getID()))) return;
    if (DataBase::share()->getActValue() < 1) {
        reportLack(GameDefine::ItemKey);
    } else {
        // Nothing is spent yet; the ticket goes in `requestRace`.
        openPropsStore();
    }
}

bool ActRaceScene::reportLack(int item) {
    switch (item) {
        case GameDefine::ItemAreaTicket:
            lock(PopupConfirm::createAreaTicketNotEnough(this, unlocking(this), unlocking(this)));
            return true;
        case GameDefine::ItemNationTicket:
            lock(PopupConfirm::createNationTicketNotEnough(this, unlocking(this), unlocking(this)));
            return true;
        case GameDefine::ItemKey: keyPurchase_.offerShop(); return true;
        // False means that nothing was shown, and the callers take it as leave to go on.
        default: return false;
    }
}

void ActRaceScene::requestRace() {
    const int raceID = PlaySetting::GameDataInfoID;
    BattleServerClass::singleton()->send_RequestPKPlayers(PlaySetting::EventRace, raceID, kRacers, {});
    // The ticket comes off the local count as soon as the request is sent, without waiting for the
    // opponents.
    DataBase::share()->addPVPTicket(DataBase::share()->getNeedPVPTicket(raceID), -1);
}

void ActRaceScene::rec_GetplayerAct(int kind, int keys, int pCoins, int secondsToNextKey) {
    RaceLobby::rec_GetplayerAct(kind, keys, pCoins, secondsToNextKey);
    keyPanel_->refillTimer = static_cast<float>(secondsToNextKey);
    // Before the lobby is shown, just the timer is kept here; `onShown` brings the key display up
    // to date.
    if (!isShown()) return;
    keyPanel_->updateKey();
    // Other replies, such as the one to `kAskState`, must not confirm a purchase.
    if (kind == GM_updateAct::kBuyKeys) keyPurchase_.confirm();
}

void ActRaceScene::initTeachUIDataSetting() {
    constexpr auto kShape = _FocusMaskRange::Rectangle;
    constexpr auto kDim = _FocusMaskRange::DefaultMaskColor;
    const auto focusTable = [&](int step, const std::string& container) {
        Node* table = document_->findSymbol(container);
        // If the document lacks the table, its step is simply not registered.
        if (!table) return;
        const engine::Size size = table->getContentSize();
        addTutorialFocus(step, kShape, table, size.center(), size.width, size.height, kDim);
    };
    focusTable(kRankingStep, "tableview2");
    addTutorialFocus(kStartStep, kShape, document_->findSymbol("btn_start"), true, {}, kDim);
    focusTable(kPagerStep, "tableview1");
    addTutorialNoFocusMask(kTicketsStep, kDim);
    addTutorialFocus(kLeaveStep, kShape, document_->findSymbol("close"), true, {}, kDim);
    setTutorialLayerDelegate(this);
    // This comes last, so that the steps and the delegate are in place when the tutorial begins.
    TutorialInitWithLayerID(VontrelTutorial::LayerEventLobby);
}

// Tables take their touches past the tutorial's mask.
void ActRaceScene::dlgFuncOfOpenTutorial(int step) {
    if (pager_) pager_->setCanDrag(false);
    // The ranking can be dragged just in its own step, 34; the pager stays fixed in any open step,
    // even the one about it.
    if (rankTable_) rankTable_->setCanDrag(step == kRankingStep);
}

void ActRaceScene::dlgFuncOfFinishTutorial(int /*step*/) {
    for (flash::MyTableView* table : {pager_, rankTable_}) {
        // Either table may be missing.
        if (table) table->setCanDrag(true);
    }
}
