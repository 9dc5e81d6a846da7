/*
 * Lists the player's mails and lets them be taken singly or together. open asks for the list, the
 * first answer fills mails_, and the rows are drawn from that copy. Both buttons end in receive,
 * which applies rewards, drops the rows and sends one delete request. The ids sent wait in
 * unansweredIDs_ until rec_DeleteMailByID strikes them off, and a close asked for in the meantime
 * is carried out there.
 */
#include "Screens/Mail/PopupMail.h"

#include <algorithm>

#include "DataBase/DataBase.h"
#include "Screens/Common/DocumentParts.h"
#include "Toolkit/Popups/PopupLoading.h"
#include "Toolkit/Scenes/HideCoverLayer.h"
#include "ZQLib/CommonFunc.h"
#include "flash/FlashItem.h"

namespace {

using enum GameDefine::ITEM_TYPE;

constexpr std::int8_t kFromTheGame = 0;

/// Empty for a reward that the tables do not know.
std::string describe(const MailData& mail) {
    const DataBase* store = DataBase::share();
    const std::string amount = std::to_string(mail.itemCount);
    // Gives "You Got Donut * 3" for an item named Donut and a count of 3, and an empty text when
    // the lookup found nothing.
    const auto named = [&](const auto* item) {
        return item ? "You Got " + item->getName(GameDefine::OnUseLanguage) + " * " + amount : std::string();
    };
    switch (mail.itemType) {
        case ItemTire:
        case ItemBody:
        case ItemHead: return named(store->getDressInfo(mail.itemType, mail.itemID));
        case ItemStars: return "You Got " + amount + " Star";
        case ItemPCoins: return "You Got " + amount + " Pcoin";
        case ItemKey:
            return GameDefine::replaceString(GameDefine::getMessageStr(GameDefine::MessageKeyFromFriend),
                                             "<#name>", mail.senderName);
        case ItemTool: return named(store->getSpecialInfo(mail.itemID));
        default: return {};
    }
}

// Changes the local record without checking whether the mail was applied before, so it must run
// once for a mail; removeMail sees to that by erasing the mail straight after.
void applyReward(const MailData& mail) {
    DataBase* store = DataBase::share();
    switch (mail.itemType) {
        case ItemTire:
        case ItemBody:
        case ItemHead: store->isMyDressLoaded = false; break;  // the garage asks for the parts again
        case ItemStars:
        case ItemPCoins: store->addMyMoney(mail.itemType, mail.itemCount); break;
        case ItemKey: store->addMyKey(1); break;
        case ItemTool:
            // A tool missing from the tables adds nothing, in line with the empty text that
            // describe gives it.
            if (store->getSpecialInfo(mail.itemID)) store->addMyTool(mail.itemID, mail.itemCount);
            break;
        default: break;
    }
}

}  // namespace

PopupMail* PopupMail::create(Node* parent, LockClass* opener, MailServerClass* service) {
    auto* popup = engine::make<PopupMail>(opener, service);
    CommonFunc::addToParentTop(popup, parent);
    return popup;
}

PopupMail::PopupMail(LockClass* opener, MailServerClass* service)
    : PlayerListPopup("iq_mail.fl", opener), service_(service) {
    parts::play(document(), "mail_icon");
    parts::putWords(document(), "info_title", "title/t_mailbox.png");
    parts::putWords(document()->findSymbol("btn_recieve_all"), "btn_title_pos", "btn/all_push.png");
}

void PopupMail::open() {
    // Set before the request goes out, so that the answer has somewhere to arrive.
    service_->setDelegate(this);
    service_->send_GetMailList();
    busyIndicator()->start(this, this);
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(this);
}

void PopupMail::rec_GetMailList(const std::vector<MailData>& mails) {
    // The shared cache takes in every list that arrives, while the rows below are filled from the
    // first one alone.
    DataBase::share()->mailCache.updateDatas(mails);
    // A later list could bring back mails whose rewards have been applied.
    if (std::exchange(isListShown_, true)) return;
    mails_ = mails;
    initMailTable();
    busyIndicator()->close();
}

void PopupMail::rec_DeleteMailByID(const std::vector<std::int64_t>& mailIDs) {
    for (const std::int64_t id : mailIDs) {
        DataBase::share()->deleteMail(id);
        // Strikes off one entry for each id answered; an id that was not waited for is passed
        // over.
        if (const auto asked = std::ranges::find(unansweredIDs_, id); asked != unansweredIDs_.end())
            unansweredIDs_.erase(asked);
    }
    HideCoverLayer::updateMoneyAncestorIsHideColverLayer(this);
    if (isCloseRequested_ && unansweredIDs_.empty()) {
        // Closing can drop the last reference to the popup while this method is still running.
        const engine::KeepAlive self(this);
        closeUI();
    }
}

const MailData* PopupMail::getMailDataAtIndex(int index) const {
    return index >= 0 && index < rowCount() ? &mails_[index] : nullptr;
}

PopupMail::Row PopupMail::rowAt(int index) const {
    // The index must be below rowCount, as the result is used without a null test.
    const MailData& mail = *getMailDataAtIndex(index);
    return {.userID = mail.senderUID,
            .accountType = mail.accountType,
            .socialID = mail.fbID,
            .message = describe(mail),
            .icon = "image/gift_icon.png",
            .word = "receive.png",
            .isFromGame = mail.mailState == kFromTheGame};
}

void PopupMail::onRowButton(int index) {
    // The id is copied into a list of its own, because receive erases the mail it was read from.
    receive({mails_[index].mailID});
}

void PopupMail::onTap(flash::MySpriteBatchNode& part) {
    if (part.getName() == "btn_recieve_all") {
        std::vector<std::int64_t> all(mails_.size());
        // Written from the back, so mails 5, 6, 7 are taken as 7, 6, 5.
        std::ranges::transform(mails_, all.rbegin(), &MailData::mailID);
        receive(all);
    } else if (part.getName() == "close") {
        isCloseRequested_ = true;
        // With requests still open the popup stays up behind the busy indicator, and the last
        // answer closes it.
        if (unansweredIDs_.empty())
            closeUI();
        else
            busyIndicator()->start(this, this);
    }
}

// The rows go at once, without waiting for the server, so the same mail cannot be tapped a second
// time.
void PopupMail::receive(const std::vector<std::int64_t>& mailIDs) {
    for (const std::int64_t id : mailIDs)
        removeMail(id);
    sendDeleteMail(mailIDs);
    initMailTable();
}

void PopupMail::removeMail(std::int64_t mailID) {
    // With duplicates in the list the first entry is applied and the others are erased with it. An
    // id that is no longer listed does nothing.
    const auto mail = std::ranges::find(mails_, mailID, &MailData::mailID);
    if (mail == mails_.end()) return;
    applyReward(*mail);
    // The server pays an id once, however often it has listed it.
    std::erase_if(mails_, [mailID](const MailData& one) { return one.mailID == mailID; });
}

void PopupMail::removeAllMail() {
    mails_.clear();
    initMailTable();
}

void PopupMail::sendDeleteMail(const std::vector<std::int64_t>& mailIDs) {
    // Noted before sending, so that even an immediate answer finds its ids here.
    unansweredIDs_.insert(unansweredIDs_.end(), mailIDs.begin(), mailIDs.end());
    service_->send_DeleteMailByID(mailIDs);
}
