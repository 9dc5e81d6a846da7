/*
 * Drives a result screen through a fixed sequence. `open` plays the document once with this object
 * as its listener, `finalEnd` hands over to the subclass's `beginCount`, and `settleInTurn` stops
 * the digits and then runs a callback. `openIfUpgrade` opens one follow-up at a time, and the
 * closing callback calls it again until the result's flags are used up. While a pop-up holds the
 * lock, taps do not reach the buttons.
 */
#include "Screens/Results/ResultPopup.h"

#include <utility>

#include "DataBase/DataBase.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Audio/Audio.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Results/PopupNewRecord.h"
#include "Screens/Results/PopupRankUp.h"
#include "Screens/Results/PopupUpgrade.h"
#include "Screens/Results/RaceClock.h"
#include "Toolkit/Boxes/PopupConfirm.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace act = engine::act;

namespace {

constexpr float kSecondsPerDigit = 0.6F;
constexpr float kSecondsAfterCount = 0.3F;
constexpr int kSettledFrame = 1;
constexpr engine::Color kUntinted{255, 255, 255};

}  // namespace

ResultPopup::ResultPopup(const std::string& file, const GameResultData& result)
    : result_(result), document_(flash::FlashItem::createItemFromApp("gui", file)) {
    engine::Audio::shared().playMusic("sound/gamefinal.mp3", true);
    engine::Audio::shared().playEffect("sound/gamesettlement.wav");

    addChild(document_);
    addLockSymbleItemAction(document_, this);
    parts::setText(document_, "money", std::to_string(result_.money));
    parts::setText(document_, "exp", std::to_string(result_.exp));
    parts::putWords(document_->findSymbol("btn_again"), "btn_title_pos", "btn/again_push.png");
}

void ResultPopup::open(Node* parent, PopupSelectDlg* delegate, bool hasNotice) {
    delegate_ = delegate;
    CommonFunc::addToParentTop(this, parent);
    document_->playWithCount(1, this);
    if (!hasNotice) return;
    auto* closed = PopupMessageDlg::create(this, &ResultPopup::popDlgFunCommonClose);
    // Both answers of the box share one callback, which does no more than lift the lock.
    lock(PopupConfirm::createInfo(this, GameDefine::InfoBonusNotice, closed, closed));
}

void ResultPopup::onEnter() {
    TutorialLayer::onEnter();
    if (!isLock()) document_->setSymbolActionListener(this);
}

void ResultPopup::finalEnd(flash::MySpriteBatchNode* timeline) {
    // The end of another timeline is passed over, so only the document's own run starts the count.
    if (timeline == document_) beginCount();
}

void ResultPopup::touchedEnd(flash::MySpriteBatchNode* part, engine::Point /*point*/) {
    if (buttonsWork_ && !isLock()) onButton(part->getName());
}

// With three digits, they stop after 0.6, 1.2 and 1.8 seconds, and `done` runs at 2.1. With an
// empty list `done` still runs, after 0.3 seconds.
void ResultPopup::settleInTurn(const std::vector<std::string>& digits, std::function<void()> done) {
    std::vector<engine::Action*> steps;
    for (const std::string& digit : digits) {
        steps.push_back(act::delay(kSecondsPerDigit));
        // The name is captured by value, since the caller's vector may be gone when the step runs.
        steps.push_back(act::call([this, digit] { callFuncNDChangePlayNum(digit); }));
    }
    steps.push_back(act::delay(kSecondsAfterCount));
    steps.push_back(act::call(std::move(done)));
    runAction(act::sequence(steps));
}

void ResultPopup::callFuncNDChangePlayNum(const std::string& digit) {
    // A name that the document lacks is skipped, and the sequence goes on with the next digit.
    flash::SymbolItem* rolling = document_->findSymbol(digit);
    if (!rolling) return;
    if (flash::SymbolItem* spinning = rolling->findSymbolItem("order_play")) spinning->stop();
    rolling->gotoAndStop(kSettledFrame);
}

void ResultPopup::openIfUpgrade() {
    Node* popup = openNextFollowUp();
    // No flag is left, so the chain ends here with the document shown and no new lock taken.
    if (!popup) return;
    lock(popup);
    document_->setShow(false);
    // A step that points at one of the hidden buttons comes back with them.
    closeTutorial();
}

engine::Node* ResultPopup::openNextFollowUp() {
    const DataBase& store = *DataBase::share();
    auto* closed = PopupMessageDlg::create(this, &ResultPopup::popupCloseAndIfUpgrade);
    // Reading a flag also clears it in this object's own copy of the result, so each follow-up
    // opens once. With all three flags set, four calls in a row give the level-up, the record, the
    // rank-up and then null.
    if (std::exchange(result_.isLevelUp, false))
        return PopupUpgrade::create(this, store.getMyLV(), result_.levelUpRewardA, result_.levelUpRewardB,
                                    closed);

    if (std::exchange(result_.isNewRecord, false)) {
        const RaceClock best = RaceClock::of(result_.bestTime);
        return PopupNewRecord::create(best.minutes, best.seconds, best.hundredths, this,
                                      PopupSelectDlg::create(this, &ResultPopup::popDlgFunNewRecordResult));
    }
    if (std::exchange(result_.hasRival, false))
        return PopupRankUp::create(this, result_.bestTime, result_.rivalTime, result_.rank,
                                   store.getPlayerData(), result_.rival ? &*result_.rival : nullptr,
                                   rankUpTimeText(), closed);
    return nullptr;
}

void ResultPopup::popupCommonClose(void* popup) {
    unLock(popup);
    document_->setColor(kUntinted);
    document_->setShow(true);
}

// The document is unlocked and shown first, and hidden and locked again only if another follow-up
// opens. The last close therefore leaves it visible.
void ResultPopup::popupCloseAndIfUpgrade(void* popup) {
    popupCommonClose(popup);
    openIfUpgrade();
}
