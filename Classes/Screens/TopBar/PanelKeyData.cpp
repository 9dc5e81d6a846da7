/*
 * Draws the key count of the data store, and runs a local countdown between server replies. Each
 * frame lowers a running timer; when it runs out, a key is added locally if there are fewer than
 * five, the service is asked for the state, and the display is redrawn from the store. load must
 * come first, since it finds the parts; a part that is missing is passed over.
 */
#include "Screens/TopBar/PanelKeyData.h"

#include "DataBase/DataBase.h"
#include "Server/Messages/PlayerMessages.h"
#include "Server/Services/PlayerServerClass.h"
#include "Toolkit/Labels/StripLabel.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"
#include "flash/TextItem.h"

namespace {

constexpr int kUnlitFrame = 0;
constexpr int kLitFrame = 1;
constexpr int kDigits = 10;

NumberLabel* addLabel(flash::FlashItem& document, const std::string& place) {
    engine::Node* symbol = document.findSymbol(place);
    if (!symbol) return nullptr;
    auto* label = NumberLabel::create("", "image", "keynum.png", kDigits);
    symbol->addChild(label);
    return label;
}

void showClockField(NumberLabel* label, CommonFunc::TimeType field, float seconds) {
    const auto milliseconds = static_cast<std::int64_t>(seconds * 1000);
    if (label)
        label->setNumber(CommonFunc::getTimeFormatStr(CommonFunc::getTimeWithType(field, milliseconds)));
}

}  // namespace

void PanelKeyData::load(flash::FlashItem* item) {
    if (!item) return;
    for (int i = 0; i < kFullKeys; ++i)
        keys_[i] = item->findSymbol("key" + std::to_string(i + 1));
    dot_ = item->findTextItem("dot");
    count_ = addLabel(*item, "key_count");
    minutes_ = addLabel(*item, "key_time_min");
    seconds_ = addLabel(*item, "key_time_sec");
    if (dot_) dot_->setString(":");
    setKey(0);
    showCountdown(false);
}

void PanelKeyData::setKey(int count) {
    for (int i = 0; i < kFullKeys; ++i) {
        if (keys_[i]) keys_[i]->gotoAndStop(i < count ? kLitFrame : kUnlitFrame);
    }
}

void PanelKeyData::setOverKeyNum(int count) {
    showCountdown(false);
    // With 7 keys this writes 2, with 5 it writes 0, and with 3 it writes 3; a negative count
    // leaves the old text.
    if (count_ && count >= 0)
        count_->setNumber(std::to_string(count >= kFullKeys ? count - kFullKeys : count));
}

void PanelKeyData::setKeyTime(float seconds) {
    showCountdown(true);
    showClockField(minutes_, CommonFunc::Minutes, seconds);
    showClockField(seconds_, CommonFunc::Seconds, seconds);
}

// The countdown and the count are never visible together: each call shows one and hides the other.
void PanelKeyData::showCountdown(bool shown) {
    if (minutes_) minutes_->setVisible(shown);
    if (seconds_) seconds_->setVisible(shown);
    if (dot_) dot_->setShow(shown);
    if (count_) count_->setVisible(!shown);
}

void PanelKeyData::updateKey() {
    const DataBase* store = DataBase::share();
    if (!store->getPlayerData()) return;
    const int keys = store->getActValue();
    setKey(keys);
    if (keys < kFullKeys && refillTimer > 0)
        setKeyTime(refillTimer);
    else
        setOverKeyNum(keys);
}

void PanelKeyData::updateKeyWithServer(PlayerServerClass* service, float dt) {
    if (refillTimer > 0) {
        refillTimer -= dt;
        if (refillTimer <= 0) {
            // kStopped is below zero, so later frames skip this block and one expiry sends one
            // request, until the owner sets a new time.
            refillTimer = kStopped;
            // The key shows at once; the reply corrects the count and restarts the timer.
            if (DataBase::share()->getActValue() < kFullKeys) DataBase::share()->addMyKey(1);
            if (service) service->send_updateAct(GM_updateAct::kAskState, 0, 0, 0, 0);
        }
    }
    // Runs after the local key was added, so that key shows in the same frame.
    updateKey();
}
