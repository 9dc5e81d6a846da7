// The course of one draw: the price question, the request, the shaking egg and the card.
#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Audio/Audio.h"
#include "Screens/Capsule/CapsuleCard.h"
#include "Screens/Capsule/CapsuleEgg.h"
#include "Screens/Capsule/PopupTurnEgg3.h"
#include "Screens/Garage/OwnedParts.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Server/Messages/ItemMessages.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

constexpr int kFreeTire = 2;
constexpr int kFirstShakes = 2;
constexpr float kDismissDelay = 0.1F;

}  // namespace

bool PopupTurnEgg3::isFreeDraw() const {
    return drawTutorial_->getCurrentOnThisLayerTutorialID() == kStepFreeDraw;
}

// True means that no box was made and the draw may go on. Otherwise the box locks the pop-up until
// PopNoMoney_Crose releases it. The price is read through offer(), so advanced_ must already name
// the draw that is meant.
bool PopupTurnEgg3::checkMoney() {
    auto* box = PopupNoMoney::isEnoughMoneyAndCreate(this, noMoneyClosed_, offer().moneyType, offer().price);
    if (box) lock(box);
    return box == nullptr;
}

// The kind of draw is stored first, because checkMoney and the question both read it through
// offer(). A free draw skips the money and the question. A repeated draw comes with ask false and
// skips only the question, so it still stops here when the money is short.
void PopupTurnEgg3::startTurn(bool advanced, bool ask) {
    advanced_ = advanced;
    if (!isFreeDraw() && !checkMoney()) return;
    if (isFreeDraw() || !ask) {
        runTurnEgg();
        return;
    }

    // The question's number is the base for this kind of draw plus the part type of the front egg,
    // 0 to 2, so the three InfoType values of each kind must stay consecutive and in the order of
    // the part types.
    const int tireQuestion = advanced ? GameDefine::InfoAdvancedTireDraw : GameDefine::InfoGeneralTireDraw;
    lock(PopupConfirm::createTurnEggInfo(
        this, offer().price, static_cast<GameDefine::InfoType>(tireQuestion + getSelectDressType()),
        priceAccepted_, priceDeclined_));
}

// The draw starts before the lock is released, so the state is already Waiting and isBusy keeps
// touches out when isLock stops doing so.
void PopupTurnEgg3::popupTurnYes(void* question) {
    runTurnEgg();
    unLock(question);
}

void PopupTurnEgg3::runTurnEgg() {
    // The tutorial's step lasts until the result is known, but its mask would hide the show.
    drawTutorial_->setVisible(false);
    frontEgg()->shake(kFirstShakes, this);
    shakeSound_ = engine::Audio::shared().playEffect("sound/eggdance.wav", true);
    // Set before the report below, which can lead through thisTurnEggBegin to giveUpDraw. Set
    // afterwards, Waiting could overwrite the Idle of a draw already given up, and the pop-up
    // would stay busy.
    state_ = State::Waiting;
    beginSelectDlg->exeSelect(this, advanced_ ? AdvancedDrawn : GeneralDrawn);
}

// Only the two draw reports, 0 and 1, may send a request; higher values such as Closed (3) end
// here. A free draw sends nothing, since finalEnd supplies its result.
void PopupTurnEgg3::thisTurnEggBegin(void* /*sender*/, int selection) {
    if (selection > AdvancedDrawn || isFreeDraw()) return;
    if (checkMoney())
        TurnEggServerClass::singleton()->send_TurnEgg(this, GM_TurnEgg::kDraw, offer().capsuleID,
                                                      getSelectDressType(), 1);
    else
        giveUpDraw();
}

void PopupTurnEgg3::rec_TurnEgg(int mode, int partType, const std::vector<std::int16_t>& partIDs,
                                const std::vector<float>& attrValues, std::int8_t moneyType, int cost,
                                int level, float /*rate1*/, float /*rate2*/) {
    // Once an answer has moved the state on, a repeated one is dropped here, before it could
    // charge the money again.
    if (mode != GM_TurnEgg::kDraw || state_ != State::Waiting) return;
    DataBase& store = *DataBase::share();
    itemLevel_ = level;
    store.addMyMoney(moneyType, -cost);

    int first = kNone;
    // Values belong to parts by index, and the shorter list sets the end. With IDs 7, 9, 12 and
    // two values, where 7 is unknown, 9 is stored and becomes the card's part, while 12 is never
    // reached.
    for (std::size_t i = 0; i < std::min(partIDs.size(), attrValues.size()); ++i) {
        if (!store.getDressInfo(partType, partIDs[i])) continue;
        store.updateMyDressAttValue(partType, partIDs[i], attrValues[i], level);
        if (first == kNone) first = partIDs[i];
    }
    // Another copy of a part that is on the car makes the car better at once.
    ownedParts::refreshEquippedValues();

    if (first == kNone)
        giveUpDraw();
    else
        recTurnResult(partType, first);
}

// Only records the result; the egg opens in finalEnd, when the current round of shaking is over.
// The type and ID are stored before the report, so the opener can read them when it hears it.
void PopupTurnEgg3::recTurnResult(int type, int id) {
    itemType_ = type;
    itemID_ = id;
    state_ = State::ResultKnown;
    drawTutorial_->setFinishIfOnTutorial(kStepFreeDraw);
    if (endSelectDlg) endSelectDlg->exeSelect(this, advanced_ ? AdvancedDrawn : GeneralDrawn);
}

void PopupTurnEgg3::giveUpDraw() {
    stopShakeSound();
    frontEgg()->reset(this);
    state_ = State::Idle;
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(this);
}

void PopupTurnEgg3::stopShakeSound() {
    // The handle is cleared as it is used, so this may be called again at any time, as onExit
    // does.
    if (shakeSound_ != engine::kNoEffect)
        engine::Audio::shared().stopEffect(std::exchange(shakeSound_, engine::kNoEffect));
}

// Hears the end of both timelines. The opening's end makes the card usable. A shaking's end opens
// the egg if the result is known, or else adds one more round, so the egg shakes as long as the
// answer takes. A free draw gets its result at the end of the first two rounds, shakes a third
// time and then opens.
void PopupTurnEgg3::finalEnd(flash::MySpriteBatchNode* timeline) {
    if (!frontEgg()->isShake(timeline)) {
        cardIsReady_ = true;
        setUpCardTutorial();
    } else if (state_ == State::ResultKnown) {
        playShowEgg();
    } else {
        if (isFreeDraw()) {
            itemLevel_ = 1;
            recTurnResult(GameDefine::ItemTire, kFreeTire);
        }
        frontEgg()->shake(1, this);
    }
}

void PopupTurnEgg3::playShowEgg() {
    const DressInfo* part = DataBase::share()->getDressInfo(itemType_, itemID_);
    if (!part) {
        giveUpDraw();
        return;
    }
    card_ =
        capsuleCard::getShowItemInfo(*part, itemLevel_ > 1 && !drawTutorial_->isCurrentTutorialOnThisLayer());
    // The card goes in before the opening starts, so that it is there from the first frame.
    frontEgg()->setItem(card_);
    frontEgg()->open(this);
    card_->setSymbolActionListener(this);
    stopShakeSound();
    engine::Audio::shared().stopAllEffects();
    engine::Audio::shared().resumeAllEffects();
    // Started last, because stopAllEffects would cut it off.
    engine::Audio::shared().playEffect("sound/getegg.wav");
}

void PopupTurnEgg3::setUpCardTutorial() {
    cardTutorial_ = engine::make<TutorialLayer>();
    CommonFunc::addToParentTop(cardTutorial_, this);
    cardTutorial_->setTutorialLayerDelegate(this);
    cardTutorial_->addTutorialFocus(kStepCloseCard, _FocusMaskRange::Rectangle, card_->findSymbol("ok"), true,
                                    {}, _FocusMaskRange::DefaultMaskColor);
    cardTutorial_->TutorialInitWithLayerID(VontrelTutorial::LayerCapsuleResult);
}

void PopupTurnEgg3::dismissCard(bool again) {
    // Cleared at once, so that a second touch during the delay cannot dismiss the card twice.
    cardIsReady_ = false;
    scheduleOnce("dismissCard", kDismissDelay, [this, again](float) { ccFuncCallEndShowItem(again); });
}

void PopupTurnEgg3::ccFuncCallEndShowItem(bool again) {
    frontEgg()->reset(this);
    closeLoading();
    if (endSelectDlg) endSelectDlg->exeSelect(this, CardClosed);

    // The server grants the tutorial's tire with the step, and says nothing of it.
    if (cardTutorial_->isCurrentTutorialOnThisLayer() && !ownedParts::owns(itemType_, itemID_)) {
        DataBase& store = *DataBase::share();
        store.updateMyDressAttValue(itemType_, itemID_,
                                    ownedParts::baseValueOf(*store.getDressInfo(itemType_, itemID_)), 1);
    }
    // Must follow the check above, which asks whether this step is still open. Finishing it sets
    // closeRequested_ through dlgFuncOfFinishTutorial.
    cardTutorial_->setFinishIfOnTutorial(kStepCloseCard);
    cardTutorial_->removeFromParent();
    cardTutorial_ = nullptr;

    // Until here isBusy has kept touches out. A repeated draw starts from Idle, with the old card
    // and its tutorial gone.
    state_ = State::Idle;
    if (again) startTurn(advanced_, false);
}

void PopupTurnEgg3::dlgFuncOfFinishTutorial(int step) {
    // Only a request, which update carries out, because ccFuncCallEndShowItem still works with the
    // tutorial layer and the state after finishing the step.
    if (step == kStepCloseCard) closeRequested_ = true;
}
