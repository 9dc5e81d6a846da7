/*
 * Lets the player pick props for the coming race and shows the day's mission. A touch runs from
 * onTouchBegan to touchItem, which settles the price and has setSelectIndex update the slot, the
 * chosen list and the details; the start button copies the choice to PlaySetting. Prices of picks
 * the player does not own are kept in pendingChange_, which leaves the stored money alone, and
 * shownChange_ follows it frame by frame so that the star count in the top bar runs up or down.
 * The interface must be loaded before the tutorial is set up, since that points at the slots.
 */
#include "Screens/Props/PropsScene.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Text/Label.h"
#include "FrontEnd/GotoScene.h"
#include "Game/GameScene/PlaySetting.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Common/MissionLine.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Screens/Shop/PopupShop2.h"
#include "Server/Messages/ItemMessages.h"
#include "Server/Records/PlayerData.h"
#include "Toolkit/Labels/StripLabel.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

constexpr int kTouchPriority = -2;
constexpr float kStarsPerSecond = 900;
constexpr float kPromptFontSize = 30;
constexpr float kDetailFontSize = 24;
constexpr engine::Size kDetailBox{350, 60};

// The frames of a slot's symbol, as passed to gotoAndStop, so the numbers must match the document.
enum SlotFrame : int { Plain = 0, Chosen = 1, Empty = 2 };

constexpr int kPickPropsStep = 27;
constexpr int kStartStep = 41;
constexpr int kFreeProps = 3;
constexpr float kFocusMargin = 10;
constexpr engine::Point kFirstHandOffset{40, 0};

/// How many of the prop the player can take without paying.
int getPropsCount(const SpecialInfo& prop) {
    const DataBase* store = DataBase::share();
    // A tutorial gift counts as one on top of what is owned: a gift and 2 in the record make 3.
    // Without a player record the gift alone counts.
    int count = store->tutorial->isInTutorialTools(prop.uid) ? 1 : 0;
    if (const PlayerData* player = store->getPlayerData(); player && player->ToolData.contains(prop.uid))
        count += player->ToolData.at(prop.uid);
    return count;
}

flash::FlashItem* pictureOf(const SpecialInfo& prop) {
    // Makes a new picture for each call, because a slot and the detail area can show the same prop
    // at once and a node has one parent.
    auto* picture =
        flash::FlashItem::createItemFromApp("donut", CommonFunc::getStrWithInt("donut_", prop.uid, ".fl"));
    picture->stop();
    return picture;
}

engine::Label* descriptionOf(const SpecialInfo* prop) {
    if (!prop)
        return engine::Label::create(GameDefine::getInfoStr(GameDefine::InfoPickProps), "Arial",
                                     kPromptFontSize);
    return engine::Label::create(LanguageTextReader::share()->getSpecialInfo(prop->uid), "Marker Felt",
                                 kDetailFontSize, kDetailBox, engine::TextAlignment::Center);
}

}  // namespace

// If info is set, then symbol and label are set too; the other methods rely on this and test info
// or symbol alone. A missing slot leaves all three unset.
void PropsScene::Item::set(flash::SymbolItem* slot, const SpecialInfo* prop) {
    if (!slot) return;
    symbol = slot;
    info = prop;
    symbol->gotoAndStop(prop ? Plain : Empty);
    if (!prop) return;
    parts::put(symbol, "pos", pictureOf(*prop));
    parts::setText(symbol, "money", std::to_string(prop->money));
    label = parts::digits("", "timenum.png");
    parts::put(symbol, "num", label);
    setCount(getPropsCount(*prop));
}

void PropsScene::Item::setCount(int owned) {
    count = owned;
    // The number shown leaves out the one that is picked: with 3 owned it reads 2, and with 1
    // owned it disappears. A picked prop that is not owned would give -1, hence the floor of zero.
    const int left = std::max(count - (selected ? 1 : 0), 0);
    label->setNumber(std::to_string(left));
    parts::setShown(symbol, "num", left > 0);
}

void PropsScene::Item::addCount(int more) {
    setCount(std::max(count + more, 0));
}

void PropsScene::Item::setSelect(bool on) {
    selected = on;
    symbol->gotoAndStop(on ? Chosen : Plain);
    // The count is unchanged, but the number shown depends on selected and has to be worked out
    // again.
    setCount(count);
}

bool PropsScene::Item::contains(engine::Point point) const {
    return symbol && symbol->isVisible() && parts::rectangleOf(*symbol).contains(point);
}

// As a layer the screen lies over another one: close tells the delegate and removes the layer,
// where the standalone scene goes back to the previous scene.
PropsScene* PropsScene::createLayer(PopupSelectDlg* delegate) {
    return engine::make<PropsScene>(true, delegate);
}

engine::Scene* PropsScene::scene() {
    // A bare menu layer gives it the background and the top bar that a lobby would.
    auto* menu = engine::make<HideCoverLayer>();
    menu->addChild(engine::make<PropsScene>(false, nullptr), HideCoverLayer::kTopBarZOrder + 1);
    return GameUISetting::sceneOf(menu);
}

PropsScene::PropsScene(bool isLayer, PopupSelectDlg* delegate)
    : document_(flash::FlashItem::createItemFromApp("gui", "iq_props.fl")),
      isLayer_(isLayer),
      delegate_(delegate),
      loading_(PopupLoading::create(this)) {
    // The order matters, as the tutorial setup reads the slots that this binds.
    loadInterface();
    initTeachUIDataSetting();
    setTouchPriority(kTouchPriority);
    Layer::setTouchEnabled(true);
    // Set before the request, so that the mission data comes back to this screen.
    DailyServerClass::singleton()->setDelegate(this);
    DailyServerClass::singleton()->send_DailyState(0, 0);
}

void PropsScene::loadInterface() {
    addChild(document_);
    addLockSymbleItemAction(document_, this);
    // A layer is left where its parent puts it; a scene of its own is centred on the stage.
    if (!isLayer_) document_->setPosition(engine::Stage::shared().size().center());
    document_->stopAll(false);
    document_->playWithCount(1);
    parts::play(document_, "carts_icon");
    parts::putWords(document_, "info_title", "title/props_store.png");
    parts::putWords(document_, "btn_title_pos", "btn/determine_push.png");
    showDetail(nullptr);

    std::vector<const SpecialInfo*> offered;
    for (const auto& [id, prop] : DataBase::share()->specialTable) {
        // Slots and chosen_ keep these pointers into the table, so its entries must stay in place
        // while the screen lives.
        if (prop.type == SpecialInfo::kInPropsStore) offered.push_back(&prop);
    }
    // Pads a short list with null, which draws empty slots, and cuts off props beyond the last
    // slot.
    offered.resize(kSlots);
    for (std::size_t i = 0; i < kSlots; ++i)
        items_[i].set(document_->findSymbol("item" + std::to_string(i + 1)), offered[i]);

    parts::setText(document_, "misson_name", GameDefine::getInfoStr(GameDefine::InfoMissionLoading));
}

void PropsScene::initTeachUIDataSetting() {
    if (flash::SymbolItem* middle = items_[1].symbol) {
        const engine::Size slot = middle->getContentSize();
        // The hole is tied to the second slot and is three slots wide, so it takes in its
        // neighbours: slots 100 wide give 3 * 100 + 10 = 310.
        addTutorialFocus(kPickPropsStep, _FocusMaskRange::Rectangle, middle, {},
                         kFreeProps * slot.width + kFocusMargin, slot.height, true, kFirstHandOffset,
                         _FocusMaskRange::DefaultMaskColor);
    }
    addTutorialFocus(kStartStep, _FocusMaskRange::Rectangle, document_->findSymbol("btn_start"), true, {},
                     _FocusMaskRange::DefaultMaskColor);
    setTutorialLayerDelegate(this);

    GameTutorial* tutorial = DataBase::share()->tutorial->getGameTutorial();
    const TutorialData* current = tutorial->getTutorialData(tutorial->getCurrentStepID());
    // A player who left partway through this group starts again at picking, because the new screen
    // has nothing chosen.
    if (current && current->groupID == VontrelTutorial::GroupProps)
        tutorial->setCurrentStepID(kPickPropsStep);
    TutorialInitWithLayerID(VontrelTutorial::LayerProps);
}

void PropsScene::dlgFuncOfOpenTutorial(int step) {
    if (step != kPickPropsStep) return;
    // The gifts have to exist before the recount below, which includes them in the numbers on the
    // slots.
    DataBase::share()->tutorial->initTutorialProps();
    for (Item& item : items_) {
        if (item.info) item.setCount(getPropsCount(*item.info));
    }
}

void PropsScene::onEnter() {
    TutorialLayer::onEnter();
    if (!isLock()) document_->setSymbolActionListener(this);
    scheduleUpdate();
}

void PropsScene::onExit() {
    unscheduleUpdate();
    TutorialLayer::onExit();
}

void PropsScene::update(float dt) {
    // The hole keeps up with the shelf while that slides in.
    if (_FocusMaskRange* focus = getTutorialFocus(getCurrentOnThisLayerTutorialID()))
        checkFocusOnNode(*focus);

    if (shownChange_ == pendingChange_) return;
    // At least one star a frame, or a very short frame would round down to zero and the count
    // would stand still. A frame of 0.05 seconds moves it by 45.
    const int step = std::max(static_cast<int>(dt * kStarsPerSecond), 1);
    // The clamp makes the last step land exactly: with 20 left and a step of 45 it moves 20.
    shownChange_ += std::clamp(pendingChange_ - shownChange_, -step, step);
    updateMoney();
}

// The stored stars plus the part of the reserved change shown so far: 1000 stored and -300 shown
// read as 700.
int PropsScene::getAnimateMoney() const {
    return DataBase::share()->getMyMoney(GameDefine::ItemStars) + shownChange_;
}

void PropsScene::updateMoney() {
    const PlayerData* player = DataBase::share()->getPlayerData();
    if (!player) return;
    // Goes through the whole chain of parents, as the menu layer with the top bar may be some
    // levels up.
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* menu = dynamic_cast<HideCoverLayer*>(node)) {
            menu->setPCoin(player->pmoney);
            menu->setGameCoin(getAnimateMoney());
        }
    }
}

bool PropsScene::onTouchBegan(const engine::Touch& touch) {
    if (isLock()) return false;
    const auto item =
        std::ranges::find_if(items_, [&](const Item& slot) { return slot.contains(touch.location); });
    // An empty slot takes no touch, so that it reaches whatever lies below.
    if (item == items_.end() || !item->info) return false;
    if (flashTouchedBeginWithLocation(item->symbol, touch.location)) touchItem(item - items_.begin());
    // The touch is taken for a filled slot even when it did not lead to a pick.
    return true;
}

void PropsScene::touchItem(std::size_t index) {
    const Item& item = items_[index];
    // Asks the store afresh, so props gained since the slot was drawn count as owned.
    const bool owned = getPropsCount(*item.info) > 0;
    if (item.selected) {
        // A pick that is not owned had its price reserved, which is given back here; an owned one
        // cost nothing.
        if (!owned) pendingChange_ += item.info->money;
        setSelectIndex(index, false);
    } else if (owned || reservePrice(*item.info)) {
        setSelectIndex(index, true);
    }
    if (getCurrentOnThisLayerTutorialID() == kPickPropsStep) guideToNextFreeProp();
}

// Holds the price back for this screen without spending it. False means that the player is short
// of stars and a popup is up.
bool PropsScene::reservePrice(const SpecialInfo& prop) {
    auto* answered =
        PopupConfirmDlg::create(this, &PropsScene::popDlgFunShopClose, &PropsScene::popDlgFunShopClose);
    // Earlier reservations count towards the sum needed: with -300 pending, a prop for 200 asks
    // for 200 + 300 = 500 stars.
    if (auto* box = PopupNoMoney::isEnoughMoneyAndCreate(this, answered, GameDefine::ItemStars,
                                                         prop.money - pendingChange_)) {
        lock(box);
        return false;
    }
    pendingChange_ -= prop.money;
    return true;
}

void PropsScene::setSelectIndex(std::size_t index, bool on) {
    Item& item = items_[index];
    item.setSelect(on);
    if (on) {
        // Keeps the order of picking, which start passes on to the race.
        chosen_.push_back(item.info);
    } else {
        std::erase(chosen_, item.info);
    }
    updateMoney();
    // Dropping a pick brings back the prompt, even if other props are still chosen.
    showDetail(on ? item.info : nullptr);
    engine::Audio::shared().playEffect("sound/Selectbutten.wav");
}

void PropsScene::showDetail(const SpecialInfo* prop) {
    parts::setText(document_, "name", prop ? prop->getName() : "");
    parts::put(document_, "car_pos", prop ? pictureOf(*prop) : nullptr);
    parts::put(document_, "detail_pos", descriptionOf(prop));
}

// Runs after each touch in the picking step, where the props are gifts, so any reserved price is
// dropped.
void PropsScene::guideToNextFreeProp() {
    pendingChange_ = 0;
    int next = 0;
    // Finds the first slot not yet picked: with the first and third chosen, next is 1 and the hand
    // moves to the second. All three chosen ends the step.
    while (next < kFreeProps && items_[next].selected)
        ++next;
    if (next == kFreeProps) {
        setFinishIfOnTutorial(kPickPropsStep);
    } else if (_FocusMaskRange* focus = getTutorialFocus(kPickPropsStep); focus && getTutorialMask()) {
        // With slots 100 wide, the third prop (next is 2) puts the hand at an offset of 200.
        focus->handOffset.x = static_cast<float>(next) * items_[1].symbol->getContentSize().width;
        getTutorialMask()->setFocus(*focus);
    }
}

void PropsScene::touchedEnd(flash::MySpriteBatchNode* part, engine::Point /*point*/) {
    if (isLock()) return;
    // The close button can remove the screen from its parent, and this method has to outlive that.
    const engine::KeepAlive self(this);
    const std::string& name = part->getName();
    if (name == "btn_start") {
        start();
    } else if (name == "close") {
        close();
    } else if (name == "buy1" || name == "buy2") {
        lock(PopupShop2::create(name == "buy1" ? PopupShop2::PCoinPage : PopupShop2::StarPage, this,
                                PopupMessageDlg::create(this, &PropsScene::popDlgFunShopClose)));
    }
}

void PropsScene::start() {
    // The list is shared and outlives the screen, so the last race's choice must go first.
    PlaySetting::MyUseToolIDs.clear();
    // The tutorial's props are a gift that the race hands out, and the server never hears of.
    if (DataBase::share()->tutorial->getTutorialProps().empty()) {
        for (const SpecialInfo* prop : chosen_)
            PlaySetting::MyUseToolIDs.push_back(prop->uid);
    }
    loading_->start(this, this);
    if (delegate_) delegate_->exeSelect(this, Start);
    setFinishIfOnTutorial(kStartStep);
}

void PropsScene::close() {
    // Drops the reservations, so that the top bar goes back to the stored stars before the screen
    // leaves.
    pendingChange_ = shownChange_ = 0;
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(this);
    if (!isLayer_) {
        GotoScene::gotoPrexScene();
        return;
    }
    if (delegate_) delegate_->exeSelect(this, Cancel);
    removeFromParent();
}

// Also answers the popup about missing stars. The balance may have changed in the meantime, so the
// top bar is drawn again.
void PropsScene::popDlgFunShopClose(void* popup) {
    popDlgFunCommonClose(popup);
    updateMoney();
}

std::string PropsScene::getDailyContent(int missionID, int /*itemType*/, int itemID, int doneCount,
                                        int wantedCount) {
    return missionLine(missionID, itemID, doneCount, wantedCount);
}

void PropsScene::rec_DailyData(int /*dailyState*/, int missionID, int itemType, int itemID, int doneCount,
                               int wantedCount, std::int8_t /*isPass*/) {
    parts::setText(document_, "misson_name",
                   getDailyContent(missionID, itemType, itemID, doneCount, wantedCount));
    showMissionProgress(*document_, doneCount, wantedCount);
}

void PropsScene::rec_BuyItem(const GM_Store* reply) {
    // A refused purchase changes nothing here; money and props move only on the server's word.
    if (!reply->isBuy) return;
    DataBase::share()->useMyMoney(GameDefine::ItemStars, reply->cost_money);
    if (reply->get_type == GameDefine::ItemTool) {
        DataBase::share()->addMyTool(reply->get_uid, 1);
        for (Item& item : items_) {
            // Updates the slot's number in place, so a pick already made on it is kept.
            if (item.info && item.info->uid == reply->get_uid) item.addCount(1);
        }
    }
    updateMoney();
}
