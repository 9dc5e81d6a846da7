/*
 * Shows the reward tiers of one invitation counter at a time. The constructor fills the slots with
 * pictures and amounts from the store's `inviteList` just once, because they are the same on every
 * tab. `showTab` then reads the chosen counter, and `setType` renews what depends on it: the
 * progress text, the frames and the stamps on tiers already reached. Tags on a slot's children
 * keep the stamps apart from the lasting pictures and amounts.
 */
#include "Screens/Friends/PopupFriendInvite.h"

#include <algorithm>
#include <array>
#include <utility>

#include "DataBase/DataBase.h"
#include "DataBase/Language/LanguageTextReader.h"
#include "Engine/Nodes/Sprite.h"
#include "Game/GameScene/Cars/CarPart.h"
#include "Screens/Common/DocumentParts.h"
#include "Screens/Common/RewardText.h"
#include "Screens/Friends/InviteCounters.h"
#include "Server/Records/GameSetData.h"
#include "Toolkit/Labels/StripLabel.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

using engine::Node;
using std::to_string;

namespace {

using enum GameDefine::ITEM_TYPE;

// Indexed by tab number less one. The order is that of the tabs, not of the enum: tab 2 is
// `MessengerShares`, which the enum puts last.
constexpr std::array kTabCounters{invites::Counter::FriendsAdded, invites::Counter::MessengerShares,
                                  invites::Counter::SocialNetwork};
constexpr int kTabs = kTabCounters.size();
constexpr int kSlots = invites::kTierSteps.size();
constexpr int kDaysInMailbox = 7;

constexpr engine::Point kPicturePlace{5, -10};
constexpr float kCarPartScale = 0.45F;
constexpr float kIconScale = 0.65F;
constexpr float kScaleInSlot = 0.75F;
constexpr float kAmountScale = 0.6F;
constexpr int kAmountStripCells = 12;
// Added to the slot's number, these are both tag and z order.
constexpr int kAmountTag = 9;
// In slot 6 the picture has 6, the amount 15 and the stamp 1005, so no tags clash and the stamp is
// drawn over both.
constexpr int kStampTag = 999;

Node* carPartPicture(int type, int id) {
    // An id that the tables do not know ends here, before a file name is made from it.
    if (!DataBase::share()->getDressInfo(type, id)) return nullptr;
    auto* part = flash::FlashItem::createItemFromApp(carPart::folder(type), carPart::file(type, id));
    part->gotoAndStop(0);
    return part;
}

Node* propPicture(int id) {
    if (!DataBase::share()->getSpecialInfo(id)) return nullptr;
    auto* prop = flash::FlashItem::createItemFromApp("donut", "donut_" + to_string(id) + ".fl");
    prop->play();
    return prop;
}

// Lets null through, so `getItemImage` can wrap a maker that may find nothing.
Node* placed(Node* picture, float scale) {
    if (picture) {
        picture->setScale(scale);
        picture->setPosition(kPicturePlace);
    }
    return picture;
}

/// Longer amounts start further left, so that all end near the slot's right edge.
engine::Point amountPlace(std::int64_t amount) {
    // So 500 starts at 45, 2500 at 25 and 10000 at 15.
    constexpr float kY = -75;
    if (amount >= 10000) return {15, kY};
    return {amount >= 1000 ? 25.0F : 45.0F, kY};
}

std::string progressText(int count) {
    const std::optional<int> step = invites::nextStep(count);
    // Both numbers go in as one replacement, so the text must hold the pair unbroken. A count of 7
    // gives "7/15"; from 100 on there is no next step and the pair becomes "Finish".
    return GameDefine::replaceString(GameDefine::getInfoStr(GameDefine::InfoInviteProgress),
                                     "<#number>/<#number>",
                                     step ? to_string(count) + "/" + to_string(*step) : "Finish");
}

}  // namespace

PopupFriendInvite* PopupFriendInvite::create(Node* parent, PopupMessageDlg* delegate) {
    auto* popup = engine::make<PopupFriendInvite>(delegate);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

Node* PopupFriendInvite::getItemImage(int type, int id) {
    switch (type) {
        case ItemTire:
        case ItemBody:
        case ItemHead: return placed(carPartPicture(type, id), kCarPartScale);
        case ItemStars: return placed(engine::Sprite::create("image/star_icon.png"), kIconScale);
        case ItemPCoins: return placed(engine::Sprite::create("image/pcoin_icon.png"), kIconScale);
        case ItemKey: return placed(engine::Sprite::create("image/key_icon.png"), kIconScale);
        case ItemTool: return placed(propPicture(id), kIconScale);
        default: return nullptr;
    }
}

std::string PopupFriendInvite::getGetText(int type, int id, std::int64_t amount) {
    return rewardText(type, id, amount);
}

PopupFriendInvite::PopupFriendInvite(PopupMessageDlg* delegate)
    : ModalPopup("girft_friend.fl", "country"), delegate_(delegate) {
    document()->playWithCount(1);
    parts::putWords(document(), "info_title", "title/t_invite.png");
    parts::play(document(), "girft");

    const auto& rewards = DataBase::share()->inviteList;
    // Slots count from 1 and rewards from 0. A list shorter than the slots leaves the remaining
    // ones bare.
    for (int slot = 1; slot <= kSlots && slot <= std::ssize(rewards); ++slot)
        showReward(slot, rewards[slot - 1]);
    showTab(1);
}

void PopupFriendInvite::showReward(int slot, const GameSetData& reward) {
    flash::SymbolItem* holder = document()->findSymbol("girf_" + to_string(slot));
    if (!holder) return;
    // A value that does not fit an `int` becomes 0 instead of being cut down to the id of some
    // other item.
    const int id = std::in_range<int>(reward.info_value) ? static_cast<int>(reward.info_value) : 0;
    if (Node* picture = getItemImage(reward.type, id)) {
        // Replaces the scale that `getItemImage` has set, and does not multiply it: car parts and
        // icons alike end at 0.75.
        picture->setScale(kScaleInSlot);
        holder->addChild(picture, slot, slot);
    }
    auto* amount = NumberLabel::create("X" + to_string(reward.info_value2), "image", "awards_word.png",
                                       kAmountStripCells);
    amount->setScale(kAmountScale);
    amount->setPosition(amountPlace(reward.info_value2));
    holder->addChild(amount, kAmountTag + slot, kAmountTag + slot);
}

void PopupFriendInvite::showTab(int tab) {
    // Tabs run from 1 to 3; `at` throws for any other number.
    const invites::Counter counter = kTabCounters.at(tab - 1);
    setType(tab, invites::count(counter), invites::tier(counter));
}

void PopupFriendInvite::setType(int tab, int count, int tier) {
    tab_ = tab;
    parts::setText(document(), "txt_1", progressText(count));
    parts::setText(document(), "txt_2",
                   GameDefine::replaceString(GameDefine::getInfoStr(GameDefine::InfoInviteRewardDays),
                                             "<#number>", to_string(kDaysInMailbox)));
    for (int one = 1; one <= kTabs; ++one)
        parts::showFrame(document(), "tab" + to_string(one), one == tab ? 1 : 0);

    for (int slot = 1; slot <= kSlots; ++slot) {
        // Each tab has its own frame for the slots, from 0 for tab 1 to 2 for tab 3.
        parts::showFrame(document(), "allfillet" + to_string(slot), tab - 1);
        flash::SymbolItem* holder = document()->findSymbol("girf_" + to_string(slot));
        if (!holder) continue;
        const int tag = kStampTag + slot;
        // The old stamp goes first, whatever the new tier: going from tier 4 to tier 2 must clear
        // slots 3 and 4, and slots 1 and 2 must not collect a second stamp.
        if (Node* stamp = holder->getChildByTag(tag)) stamp->removeFromParent();
        if (slot <= tier) holder->addChild(engine::Sprite::create("image/got_it.png"), tag, tag);
    }
}

void PopupFriendInvite::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() == "close") {
        if (delegate_) delegate_->exeClose(this);
        removeFromParent();
        return;
    }
    for (int tab = 1; tab <= kTabs; ++tab) {
        // `showTab` changes `tab_` while the loop runs on, which does no harm because a part's
        // name matches one number at most.
        if (tab != tab_ && part.getName() == "tab" + to_string(tab)) showTab(tab);
    }
}
