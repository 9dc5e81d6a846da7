/*
 * Runs a slot machine whose state_ is moved on by a tick each second. Three digit reels build
 * amount_, three multiplier reels fill reelValues_, and finishSpin turns both into total_. The
 * machine waits for a tap in two states: before the rod is pulled, and when the player chooses
 * between collecting and one paid second pull. That pull takes the total as its new amount and
 * runs only the multiplier reels again. Collecting reports the result to the server, adds the
 * stars and closes the pop-up.
 */
#include "Screens/Slot/PopupDailyMission.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "DataBase/Tutorial/VontrelTutorial.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Base/Log.h"
#include "Engine/Nodes/Sprite.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Shop/PopupNoMoney.h"
#include "Screens/Slot/SlotOdds.h"
#include "Server/Messages/ProgressMessages.h"
#include "Toolkit/Labels/StripLabel.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

namespace act = engine::act;

namespace {

/// The machine takes one step a second. In those without a name the reels run on, or the player reads them.
enum State {
    // The values count ticks, and the gaps between them are pauses. Digits start in 1 to 3 and
    // stop in 5, multipliers start in 11 to 13 and stop in 15. State 9 jumps to 11, so a first
    // pull shows its result on the 18th tick and a second pull, which starts at 11, on its 9th.
    kWaitingForRod = 0,
    kFirstDigit = 1,
    kDigitsStopped = 5,
    kShowAmount = 8,
    kAmountShown = 9,
    kFirstMultiplier = 11,
    kMultipliersStopped = 15,
    kShowResult = 19,
    kWaitingForChoice = 20,
};

enum Step {
    kStepEnter = 46,
    kStepPull = 47,
    kStepWatch = 48,
    kStepAdvancedPull = 49,
    kStepWatchAgain = 50,
    kStepCollect = 51,
};

enum ButtonFrame { kActive = 0, kInactive = 1 };

constexpr int kReels = 3;
constexpr int kDigitCells = 10;
constexpr float kTickSeconds = 1;
constexpr float kGrowSeconds = 0.4F;
constexpr float kGrowFromScale = 0.5F;
constexpr float kOfferFadeInSeconds = 0.35F;
constexpr float kOfferFadeOutSeconds = 0.2F;
constexpr float kSlideSeconds = 1;
constexpr engine::Point kSlideToMiddle{150, 0};
constexpr engine::Point kCollectWordsPlace{15, -10};
constexpr const char* kNumberMark = "<#number>";

NumberLabel* smallNumber(int number) {
    return NumberLabel::create(std::to_string(number), "image", "Snum_small.png", kDigitCells);
}

NumberLabel* growingNumber(int number, float scale) {
    auto* label = NumberLabel::create(std::to_string(number), "image", "Snum_big.png", kDigitCells);
    // Starts at half size and bounces up to the wanted scale, so the scale passed in is the final
    // one.
    label->setScale(kGrowFromScale);
    label->runAction(act::easeBounceOut(act::scaleTo(kGrowSeconds, scale)));
    return label;
}

float amountScale(int amount) {
    // The longer the number, the smaller it is drawn: 999 keeps full size, 1250 gets 0.85, 12500
    // gets 0.7 and 125000 gets 0.6.
    if (amount > 99999) return 0.6F;
    if (amount > 9999) return 0.7F;
    return amount > 999 ? 0.85F : 1;
}

void playOnce(flash::MySpriteBatchNode* owner, const std::string& name) {
    if (auto* symbol = owner->findSymbolItem(name)) symbol->playWithCount(1);
}

void run(flash::FlashItem* document, const std::string& name, engine::Action* action) {
    if (auto* symbol = document->findSymbol(name)) symbol->runAction(action);
}

std::string reelName(int reel) {
    return "digital_running" + std::to_string(reel);
}

}  // namespace

PopupDailyMission* PopupDailyMission::create(Node* parent, PopupMessageDlg* closeDlg) {
    auto* popup = engine::make<PopupDailyMission>(closeDlg);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupDailyMission::PopupDailyMission(PopupMessageDlg* closeDlg)
    : topBar_(engine::make<PanelMyBaseData>()),
      document_(flash::FlashItem::createItemFromApp("gui", "iq_slot.fl")),
      closeDlg_(closeDlg) {
    addChild(document_);
    addLockSymbleItemAction(document_, this);
    document_->playWithCount(1);

    parts::showFrame(document_, "rod", 0);
    parts::showFrame(document_, "shower", 0);
    parts::setShown(document_, "money_number1", false);
    parts::play(document_, "slot_icon");
    for (int reel = 1; reel <= kReels; ++reel) {
        parts::showFrame(document_, reelName(reel), 0);
        // Frames count from 0, so the last is the total less one. Each reel thus rests on the end
        // of its first symbol's animation.
        if (auto* one = document_->findSymbol(reelName(reel) + "/number1"))
            one->gotoAndStop(one->getTotalFrames() - 1);
    }

    parts::putWords(document_, "info_title", "slot_title.png");
    engine::Sprite* collectWords = GameDefine::getWordSprite("btn/slot_receive.png");
    if (collectWords) collectWords->setPosition(kCollectWordsPlace);
    parts::put(document_, "no_slot", collectWords);
    // Both choice buttons stay hidden until offerAdvancedPull fades them in after the first
    // result.
    for (const char* button : {"no_slot", "advanced"}) {
        parts::showFrame(document_, button, kInactive);
        parts::setShown(document_, button, false);
    }
    parts::setText(document_, "goodluck", GameDefine::getInfoStr(GameDefine::InfoGoodLuck));

    // Paired with removeDelegate in closeAndReport.
    DailyServerClass::singleton()->setDelegate(this);
    Layer::setTouchEnabled(true);
}

void PopupDailyMission::onEnter() {
    TutorialLayer::onEnter();
    // While another pop-up holds the lock, entering again must not take the touches back from it.
    if (!isLock()) document_->setSymbolActionListener(this);
    schedule("tick", kTickSeconds, [this](float) { tick(); });
    // A frame later, when the pop-up has been given its place on the screen.
    scheduleOnce("tutorial", 0, [this](float) { initTeachUIDataSetting(); });
}

void PopupDailyMission::onExit() {
    // The reel sound loops, so it would play on after the pop-up has left the scene. The state is
    // kept, and onEnter schedules the tick again, so a spin goes on where it stopped.
    stopReelSound();
    unschedule("tick");
    TutorialLayer::onExit();
}

void PopupDailyMission::initTeachUIDataSetting() {
    // The steps in which the player only watches get an empty mask; the other three focus on the
    // part to be tapped. They are registered before the tutorial is started below.
    for (const int step : {kStepEnter, kStepWatch, kStepWatchAgain})
        addTutorialNoFocusMask(step, {0, 0, 0, 0});
    for (const auto& [step, name] :
         {std::pair{kStepPull, "rod"}, {kStepAdvancedPull, "advanced"}, {kStepCollect, "no_slot"}})
        addTutorialFocus(step, _FocusMaskRange::Rectangle, document_->findSymbol(name), true, {},
                         _FocusMaskRange::DefaultMaskColor);
    TutorialInitWithLayerID(VontrelTutorial::LayerSlot);
}

void PopupDailyMission::rec_DailyData(int /*dailyState*/, int /*missionID*/, int /*itemType*/, int /*itemID*/,
                                      int /*doneCount*/, int /*wantedCount*/, std::int8_t /*isPass*/) {
    engine::logInfo("state");
}

void PopupDailyMission::setSlot(int reel, int symbol) {
    flash::SymbolItem* drum = document_->findSymbol(reelName(reel));
    if (!drum) return;
    // Symbols count from 1 and frames from 0: symbol 7 shows frame 6 and plays "number7".
    drum->gotoAndStop(symbol - 1);
    playOnce(drum, "number" + std::to_string(symbol));
    // The first reel starts one looping sound for all three, and its id is kept so that
    // stopReelSound can end it.
    if (reel == 1) reelSound_ = engine::Audio::shared().playEffect("sound/slot_2.wav", true);
}

void PopupDailyMission::stopReelSound() {
    // Taking the id out while stopping makes a second call do nothing, which matters as both tick
    // and onExit call this.
    if (reelSound_ != engine::kNoEffect)
        engine::Audio::shared().stopEffect(std::exchange(reelSound_, engine::kNoEffect));
}

void PopupDailyMission::tick() {
    // Only a tap leads out of the two waiting states, through pullRod or pullAdvanced.
    if (state_ == kWaitingForRod || state_ == kWaitingForChoice) return;
    const int state = state_;
    // The state moves on before the step is carried out, so the machine is already waiting for the
    // choice when finishSpin offers it.
    state_ = state == kAmountShown ? kFirstMultiplier : state + 1;

    if (state < kFirstDigit + kReels) {
        // Reels count from 1: state 1 starts reel 1 and state 3 reel 3. The multipliers work the
        // same way from state 11.
        spinDigit(state - kFirstDigit + 1);
    } else if (state >= kFirstMultiplier && state < kFirstMultiplier + kReels) {
        spinMultiplier(state - kFirstMultiplier + 1);
    } else if (state == kDigitsStopped || state == kMultipliersStopped) {
        // Needed besides stopAllEffects, since it also clears the kept id.
        stopReelSound();
        engine::Audio::shared().stopAllEffects();
        engine::Audio::shared().resumeAllEffects();
    } else if (state == kShowAmount) {
        engine::Audio::shared().playEffect("sound/slot_coin.wav");
        MoneyAct(false);
    } else if (state == kShowResult) {
        finishSpin();
    }
}

void PopupDailyMission::spinDigit(int reel) {
    if (reel == 1) parts::showFrame(document_, "prompt", 0);
    const int digit = slot::MoneyRand();
    // Builds the number from left to right: draws of 3, 7 and 5 make 3, then 37, then 375.
    amount_ = amount_ * 10 + digit;
    setSlot(reel, digit);
}

void PopupDailyMission::spinMultiplier(int reel) {
    int& value = reelValues_.at(reel - 1);
    // A paid pull draws once, adds 1 and copies the first reel to the others, so it always ends in
    // a triple: a draw of 2 gives 3, 3, 3. In the first pull each reel draws for itself. The first
    // reel must therefore be spun before the others.
    if (advanced_)
        value = reel == 1 ? slot::MultipleRand() + 1 : reelValues_[0];
    else
        value = slot::MultipleRand();
    setSlot(reel, slot::symbolOfMultiplier(value, advanced_));
}

void PopupDailyMission::MoneyAct(bool fromTotal) {
    // For the second pull the first total becomes the amount to be multiplied: 375 tripled to 1125
    // starts again as 1125.
    if (fromTotal) amount_ = total_;
    NumberLabel* label = smallNumber(amount_);
    label->setScale(amountScale(amount_));
    parts::put(document_, "money_pos", label);
    parts::setShown(document_, "money_number1", true);
    playOnce(document_, "e2");
}

void PopupDailyMission::finishSpin() {
    // Only three equal reels multiply: 2, 2, 2 turns 375 into 750, while 2, 2, 5 counts as 1 and
    // leaves 375.
    const bool isTriple = std::ranges::count(reelValues_, reelValues_[0]) == kReels;
    MultipleAct(isTriple ? reelValues_[0] : 1);
    engine::Audio::shared().playEffect("sound/slot_OK.wav");
    playOnce(document_, "shower");
    if (auto* button = document_->findSymbol("no_slot")) button->setFrame(kActive);
    // After the paid pull there is no further offer, and collecting is all that remains.
    if (!advanced_) offerAdvancedPull();
}

void PopupDailyMission::MultipleAct(int multiplier) {
    total_ = multiplier * amount_;
    parts::put(document_, "multiple", growingNumber(multiplier, 1));
    parts::put(document_, "total", growingNumber(total_, total_ > 99999 ? 0.9F : 1));
}

void PopupDailyMission::offerAdvancedPull() {
    std::string bet = GameDefine::getInfoStr(GameDefine::InfoSlotBet);
    for (const int number : {total_, slot::kHighestMultiplier})
        bet = GameDefine::replaceString(bet, kNumberMark, std::to_string(number));
    parts::setText(document_, "bet", bet);
    // Kept in a field so that the money check, the charge and the report to the server all use the
    // same price.
    advancedPrice_ = slot::advancedPrice(total_);
    parts::put(document_, "num_money", smallNumber(advancedPrice_));

    if (auto* wish = document_->findTextItem("goodluck")) wish->setShow(false);
    for (const char* name : {"no_slot", "advanced"}) {
        flash::SymbolItem* button = document_->findSymbol(name);
        if (!button) continue;
        button->setFrame(kActive);
        button->setShow(true);
        // Made transparent first, or the button would show at full strength before its fade
        // begins.
        button->setOpacity(0);
        button->runAction(act::fadeIn(kOfferFadeInSeconds));
    }
}

void PopupDailyMission::touchedEnd(flash::MySpriteBatchNode* part, engine::Point point) {
    if (isLock() || !getParent()) return;
    // Collecting removes the pop-up in the middle of this call, so it is held until the call
    // returns.
    const engine::KeepAlive self(this);
    // The top bar sees the touch first, and what it handles goes no further.
    if (topBar_->panelTouchedEnd(part, point)) return;
    const std::string& name = part->getName();
    // A pull leaves the waiting state, so the check below ends the call. Further taps on the rod
    // do nothing while the reels run.
    if (name == "rod" && state_ == kWaitingForRod) pullRod();
    if (state_ != kWaitingForChoice) return;
    // The flag limits the player to one paid pull, as the machine returns to this same state after
    // it.
    if (name == "advanced_bright" && !advanced_) pullAdvanced();
    if (name == "no_slot") collect();
}

void PopupDailyMission::pullRod() {
    engine::Audio::shared().playEffect("sound/slot_1.wav");
    playOnce(document_, "rod");
    // The pull is reported only once the tutorial's collect step has been passed.
    if (isTutorialPass(kStepCollect))
        DailyServerClass::singleton()->send_DailyState(GM_DailyMission::kSlotPulled, 0);
    setFinishIfOnTutorial(kStepPull);
    // The first digit starts on the next tick, up to a second after the tap.
    state_ = kFirstDigit;
}

void PopupDailyMission::pullAdvanced() {
    auto* delegate = PopupConfirmDlg::create(this, &PopupDailyMission::popDlgFunNoMoney_OK,
                                             &PopupDailyMission::popDlgFunNoMoney_Cancel);
    // When the P-coins fall short, this returns before anything has changed, so the offer still
    // stands once the box has closed.
    if (auto* box =
            PopupNoMoney::isEnoughMoneyAndCreate(this, delegate, GameDefine::ItemPCoins, advancedPrice_)) {
        lock(box);
        return;
    }

    engine::Audio::shared().playEffect("sound/slot_1.wav");
    playOnce(document_, "rod");
    // Reads total_, so it has to run before the reels work out a new one.
    MoneyAct(true);
    advanced_ = true;
    // Skips the digit states, since the amount is already known.
    state_ = kFirstMultiplier;

    // Null empties these places, so the old result does not stand beside the running reels.
    for (const char* place : {"multiple", "total", "num_money"})
        parts::put(document_, place, nullptr);
    parts::setText(document_, "bet", "");
    for (const char* name : {"no_slot", "advanced"}) {
        if (auto* button = document_->findSymbol(name)) button->setFrame(kInactive);
    }
    run(document_, "advanced", act::fadeOut(kOfferFadeOutSeconds));
    // The collect button slides 150 to the right while the other fades out, as it is now the only
    // choice.
    run(document_, "no_slot", act::moveBy(kSlideSeconds, kSlideToMiddle));
    setFinishIfOnTutorial(kStepAdvancedPull);
    // Charges the local record at once; the server is given the price later, together with the
    // total, in collect.
    DataBase::share()->useMyMoney(GameDefine::ItemPCoins, advancedPrice_);
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(this);
}

void PopupDailyMission::collect() {
    // The second value is the price of the paid pull, or 0 if there was none.
    DailyServerClass::singleton()->send_DailyState(total_, advanced_ ? advancedPrice_ : 0);
    DataBase::share()->addMyMoney(GameDefine::ItemStars, total_);
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(this);
    setFinishIfOnTutorial(kStepCollect);
    closeAndReport();
}

void PopupDailyMission::closeAndReport() {
    // Taken off first, so that a later reply does not reach a pop-up that is going away. Removal
    // may release the pop-up, so callers hold it alive around this.
    DailyServerClass::singleton()->removeDelegate(this);
    if (closeDlg_) closeDlg_->exeClose(this);
    removeFromParent();
}

void PopupDailyMission::popDlgFunUnfinishedSlotOK(void* /*popup*/) {
    // Closes without collecting: no total is sent and no stars are added. The delegate could let
    // go of the pop-up before its removal, so it is held here.
    const engine::KeepAlive self(this);
    closeAndReport();
}

void PopupDailyMission::popDlgFunNoMoney_OK(void* popup) {
    // The machine still waits for the choice, so after a visit to the shop the player has to tap
    // the paid pull again.
    unLock(popup);
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(this);
}
