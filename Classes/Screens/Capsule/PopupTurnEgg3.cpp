// The pop-up, its carousel and its touches. A draw's course is in CapsuleDraw.cpp.
#include "Screens/Capsule/PopupTurnEgg3.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Log.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Stage.h"
#include "Platform/Social/CrossFacebook.h"
#include "Screens/Capsule/CapsuleCard.h"
#include "Screens/Capsule/CapsuleEgg.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Shop/PopupShop2.h"
#include "Toolkit/Scenes/GameUISetting.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/Lookup.h"

namespace {

constexpr int kAdvancedCapsule = 1;
constexpr int kGeneralCapsule = 2;
constexpr engine::Point kHandOffset{40, 0};

// In the order of Egg::Place: front, right, left. With a stage 1000 high, the front egg lies at
// (0, -350) and the others at 204.8 to either side, at -300.
std::array<engine::Point, 3> carouselPoints() {
    constexpr float kSideX = 204.8F;
    constexpr float kFrontDepth = 0.35F;
    constexpr float kSideDepth = 0.3F;
    const float height = engine::Stage::shared().size().height;
    return {{{0, -kFrontDepth * height}, {kSideX, -kSideDepth * height}, {-kSideX, -kSideDepth * height}}};
}

// The result lies between 0 and 1e9, which fits an int. An unknown capsule, a negative rate or one
// that is not a number gives 0, because the comparison with 0 then fails. The fraction is dropped:
// 25 at a rate of 0.5 costs 12.
int priceOf(int capsuleID, float rate) {
    constexpr float kHighestPrice = 1e9F;
    const GachaInfo* capsule = DataBase::share()->getGachaInfo(capsuleID);
    const float price = capsule ? static_cast<float>(capsule->money) * rate : 0;
    // The rate comes from the server, and may be anything.
    return price > 0 ? static_cast<int>(std::min(price, kHighestPrice)) : 0;
}

}  // namespace

engine::Node* PopupTurnEgg3::scene() {
    return GameUISetting::sceneOf(engine::make<PopupTurnEgg3>());
}

PopupTurnEgg3::PopupTurnEgg3() {
    initPopupDlg();
    loadInterface();
    CrossFacebook::setDelegate(this);
    Layer::setTouchEnabled(true);
}

PopupTurnEgg3::~PopupTurnEgg3() {
    // It was opened on a scene that never came to be shown.
    if (Node::isVisible()) DataBase::share()->isTurnEggOpen = false;
}

// The shop and both answers of the no-money box end in the same handler, which brings the frame
// back and releases the lock.
void PopupTurnEgg3::initPopupDlg() {
    priceAccepted_ = PopupMessageDlg::create(this, &PopupTurnEgg3::popupTurnYes);
    priceDeclined_ = PopupMessageDlg::create(this, &PopupTurnEgg3::popupTurnNo);
    shopClosed_ = PopupMessageDlg::create(this, &PopupTurnEgg3::PopNoMoney_Crose);
    noMoneyClosed_ =
        PopupConfirmDlg::create(this, &PopupTurnEgg3::PopNoMoney_Crose, &PopupTurnEgg3::PopNoMoney_Crose);
}

void PopupTurnEgg3::loadInterface() {
    // Must be filled before the eggs are made, since each egg reads its position from it in its
    // constructor.
    m_eggPos = carouselPoints();
    frame_ = flash::FlashItem::createItemFromApp("gui", "turn_eggs.fl");
    addChild(frame_);
    // A frame drawn with stand-ins for the eggs would show them behind the real ones.
    const flash::OptionalLookup withoutStandIns;
    for (const char* standIn : {"pkg_tire", "pkg_head", "pkg_body", "egg"}) {
        if (flash::SymbolItem* symbol = frame_->findSymbol(standIn)) symbol->removeFromParent();
    }
    parts::putWords(frame_, "egg_title", "title/t_egg_shop.png");
    // The index is both the part type and the first place, so type 0 starts in front.
    for (int type = 0; type < std::ssize(eggs_); ++type)
        eggs_[type] = engine::make<Egg>(*this, type);

    drawTutorial_ = engine::make<TutorialLayer>();
    CommonFunc::addToParentTop(drawTutorial_, this);
    // Stays hidden until open. onEnter, onExit and update take visibility as the sign that the
    // pop-up is open.
    Node::setVisible(false);
}

// May be called again after close, so it restores what that took away: the lock, the visibility of
// the frame and the eggs, the listeners and the flag. beginSelectDlg leads back into this class
// and sends the request, while endSelectDlg belongs to the opener and may be null.
void PopupTurnEgg3::open(Node* parent, LockClass* openerLock, PopupSelectDlg* delegate) {
    CommonFunc::addToParentTop(this, parent);
    openerLock_ = openerLock;
    if (openerLock_) openerLock_->lock(this);
    beginSelectDlg = PopupSelectDlg::create(this, &PopupTurnEgg3::thisTurnEggBegin);
    endSelectDlg = delegate;

    setVisible(true);
    frame_->setVisible(true);
    frame_->playWithCount(1);
    for (const Egg* egg : eggs_)
        egg->getDocument()->setVisible(true);
    showPrices();
    // If the pop-up is not running yet, onEnter does this later, when it finds it visible. If it
    // entered during the adding above, it was still hidden and onEnter did nothing, so it is done
    // here.
    if (isRunning()) listenToTouches();
    setUpDrawTutorial();
    DataBase::share()->isTurnEggOpen = true;
}

// The general draw costs stars at rate 2, the advanced one coins at rate 1. Both prices are fixed
// here until the next opening, so the money check and the question use the number on the button.
void PopupTurnEgg3::showPrices() {
    const DataBase& store = *DataBase::share();
    generalOffer_ = {kGeneralCapsule, GameDefine::ItemStars, priceOf(kGeneralCapsule, store.gachaPriceRate2)};
    advancedOffer_ = {kAdvancedCapsule, GameDefine::ItemPCoins,
                      priceOf(kAdvancedCapsule, store.gachaPriceRate1)};
    parts::setText(frame_, "num_money4", std::to_string(generalOffer_.price));
    parts::setText(frame_, "num_money5", std::to_string(advancedOffer_.price));
}

void PopupTurnEgg3::setUpDrawTutorial() {
    // runTurnEgg hides this layer during a draw, so each opening has to show it again.
    drawTutorial_->setVisible(true);
    drawTutorial_->addTutorialNoFocusMask(kStepIntroduction, _FocusMaskRange::DefaultMaskColor);
    drawTutorial_->addTutorialFocus(kStepFreeDraw, _FocusMaskRange::Rectangle, frame_->findSymbol("General"),
                                    true, kHandOffset, _FocusMaskRange::DefaultMaskColor);
    drawTutorial_->TutorialInitWithLayerID(VontrelTutorial::LayerCapsule);
}

void PopupTurnEgg3::onEnter() {
    PopupTemplateIO::onEnter();
    scheduleUpdate();
    if (!isVisible()) return;
    listenToTouches();
    DataBase::share()->isTurnEggOpen = true;
}

// Leaving the scene does not hide the pop-up, so a later onEnter finds it visible and sets the
// flag and the listeners again. The shaking sound is a loop and would go on playing without the
// stop here.
void PopupTurnEgg3::onExit() {
    if (isVisible()) DataBase::share()->isTurnEggOpen = false;
    stopShakeSound();
    unscheduleUpdate();
    PopupTemplateIO::onExit();
}

void PopupTurnEgg3::listenToTouches() {
    frame_->setSymbolActionListener(this);
    matchEggListeners();
    // When the next frame switches the top bar on again, it comes before this layer, which swallows the rest.
    if (auto* menu = HideCoverLayer::getNearAncestorHideColverLayer(this))
        menu->setMyDataPanelTouchedEnable(false);
}

// The eggs' documents are siblings of the frame, not parts of it, and need the listener
// separately. Run from update, this also passes on a listener that was changed or removed on the
// frame.
void PopupTurnEgg3::matchEggListeners() {
    for (const Egg* egg : eggs_) {
        if (egg->getDocument()->getSymbolActionListener() != frame_->getSymbolActionListener())
            egg->getDocument()->setSymbolActionListener(frame_->getSymbolActionListener());
    }
}

void PopupTurnEgg3::update(float /*dt*/) {
    if (!isVisible()) return;
    matchEggListeners();
    updateTopBar();
    // Closing waits for this point, so it does not happen inside the touch or tutorial callback
    // that asked for it. The request is cleared before close runs, so it is carried out once.
    if (std::exchange(closeRequested_, false)) close();
}

void PopupTurnEgg3::updateTopBar() {
    auto* menu = HideCoverLayer::getNearAncestorHideColverLayer(this);
    // The top bar is free only with no lock, draw, glide or tutorial step under way. It is told
    // only of a change, not in every frame.
    const bool isFree = !isLock() && !isBusy() && !drawTutorial_->isCurrentTutorialOnThisLayer();
    if (menu && menu->getIsCanToucnMyDataPanel() != isFree) menu->setMyDataPanelTouchedEnable(isFree);
}

void PopupTurnEgg3::close() {
    // The reports and the unlocking below may make the opener drop its last reference, so the
    // pop-up holds itself until the end.
    const engine::KeepAlive self(this);
    DataBase::share()->isTurnEggOpen = false;
    state_ = State::Idle;
    setVisible(false);
    // Taken out before the reports, so that an opener which opens the pop-up again on hearing
    // Closed can store a new lock without having it cleared here.
    LockClass* openerLock = std::exchange(openerLock_, nullptr);
    beginInputWithSelect(Closed);
    endInputAndClosePopupWithSelect(Closed);
    // The opener may have destroyed its lock while handling Closed, so its existence is checked
    // first.
    if (isLockClassInstanceExist(openerLock)) openerLock->unLock(this);
}

void PopupTurnEgg3::endInputAndClosePopupWithSelect(int index) {
    for (const Egg* egg : eggs_) {
        egg->getDocument()->setSymbolActionListener(nullptr);
        egg->getDocument()->setVisible(false);
    }
    PopupTemplateIO::endInputAndClosePopupWithSelect(index);
}

// Front is 0, the lowest place. place_ changes on arrival, so during a glide this is still the egg
// that is leaving the front.
PopupTurnEgg3::Egg* PopupTurnEgg3::frontEgg() const {
    // The eggs move together, so one of them always holds the front place.
    return *std::ranges::min_element(eggs_, {}, [](const Egg* egg) { return egg->getPlace(); });
}

int PopupTurnEgg3::getSelectDressType() const {
    return frontEgg()->getPartType();
}

bool PopupTurnEgg3::isMoveEgg() const {
    return std::ranges::any_of(eggs_, [](const Egg* egg) { return egg->isMoving(); });
}

bool PopupTurnEgg3::isBusy() const {
    // A draw counts as busy from the request until the card is put away, not just while the egg
    // shakes.
    return state_ != State::Idle || isMoveEgg();
}

void PopupTurnEgg3::leftPage() {
    // The left egg goes from 2 to 3, which wraps to the front, the front one goes to the right and
    // the right one to the left.
    for (Egg* egg : eggs_)
        egg->left();
}

void PopupTurnEgg3::rightPage() {
    for (Egg* egg : eggs_)
        egg->right();
}

bool PopupTurnEgg3::onTouchBegan(const engine::Touch& /*touch*/) {
    return isVisibleInTree();
}

bool PopupTurnEgg3::touchedBegin(Node* node, const engine::Touch& touch) {
    return drawTutorial_->touchedBegin(node, touch);
}

// Nothing is accepted during a draw, a glide, a lock or a pending close, and the tutorial may then
// refuse the touch. A touch on an egg ends in the loop; only parts of other documents reach the
// names below.
void PopupTurnEgg3::touchedBegin(flash::MySpriteBatchNode* part) {
    if (isBusy() || isLock() || closeRequested_) return;
    if (!drawTutorial_->flashTouchedBeginWithLocation(part, part->getWorldPosition())) return;

    for (const Egg* egg : eggs_) {
        if (part->getFlashItem() != egg->getDocument()) continue;
        if (egg->getPlace() == Egg::Front) return;
        engine::Audio::shared().playEffect("sound/changeegg.wav");
        // leftPage changes the eggs' targets but not yet their places, so the second test cannot
        // also hold.
        if (egg->getPlace() == Egg::Left) leftPage();
        if (egg->getPlace() == Egg::Right) rightPage();
        return;
    }

    const std::string& name = part->getName();
    if (name == "general" || name == "advanced") startTurn(name == "advanced", true);
    // This button closes the pop-up; the shop is opened by "buy1" and "buy2".
    if (name == "btn_shop") closeRequested_ = true;
    // The free draw's hole also uncovers the price's "+". The tutorial's mask would hold a shop opened there,
    // and with it the player, who could neither close it nor reach the draw beneath.
    if (isFreeDraw()) return;
    if (name == "buy1") openShop(PopupShop2::PCoinPage);
    if (name == "buy2") openShop(PopupShop2::StarPage);
}

// Handles the card's three buttons. Sharing works as soon as the tutorial allows it, while "ok"
// and "again" also need the opening to have ended.
void PopupTurnEgg3::touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) {
    const std::string& name = part->getName();
    if (name != "ok" && name != "again" && name != "share") return;
    engine::logInfo("name = %s", name.c_str());
    if (cardTutorial_ && !cardTutorial_->flashTouchedBeginWithLocation(part, point)) return;

    if (name == "share")
        capsuleCard::share();
    else if (cardIsReady_)
        dismissCard(name == "again");
}

void PopupTurnEgg3::openShop(int page) {
    lock(PopupShop2::create(page, this, shopClosed_));
    // Hidden while the shop is open; PopNoMoney_Crose shows it again, so the shop must report its
    // closing through shopClosed_.
    frame_->setVisible(false);
}

// Also runs for the no-money box, which leaves the frame visible, so showing it changes nothing
// there. The money shown is refreshed because the shop may have changed it.
void PopupTurnEgg3::PopNoMoney_Crose(void* popup) {
    frame_->setVisible(true);
    unLock(popup);
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(this);
}
